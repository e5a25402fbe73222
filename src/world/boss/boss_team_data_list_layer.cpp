#include "world/boss/boss_team_data_list_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 120;

void showLeader(int32_t leaderId) {
    if (leaderId == g_Player.roleId) return;
    send(pt_ROLE_GetOtherRoleDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = leaderId});
    screens().SwitchLayerWithId(ScreenId::BossTeamList, ScreenId::FriendInfo);
    const std::string head = session().get_head_Path_By_id(leaderId);
    if (Screen* detail = screens().built(ScreenId::FriendInfo)) detail->setHeadPath(head.empty() ? DefaultHead : head);
}

void join(int32_t teamId) {
    send(pt_CarbonTeam_JoinTeam_REQ{.roleId = g_Player.roleId, .teamId = teamId});
    screens().showLoading();
}

}  // namespace

BossTeamDataListLayer::BossTeamDataListLayer(Rect viewport) : RefreshedList(viewport, RowHeight) {}

void BossTeamDataListLayer::addData(const BossTeamDataSimpleData& team) {
    if (std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.record.npcId == team.npcId; })) return;
    entries_.insert(entries_.begin(), {team});
    redraw();
}

void BossTeamDataListLayer::drawRow(View& row, const BossTeamDataSimpleData& team) {
    using ButtonMode = BossTeamDataSimpleData::ButtonMode;
    constexpr float middle = RowHeight / 2;
    row.addPicture("BossFight/team2.png", {size().width / 2, middle});
    const auto head = row.addAt<HeadPicture>({62, middle}, 84.f, team.leaderId, team.leaderHeadKey);
    row.addTapArea(head->bounds(), [id = team.leaderId] { showLeader(id); });

    const auto addText = [&](std::string text, Point position, float width) {
        row.addLabel(std::move(text), position, {.color = Parchment, .anchor = Anchor::Left, .maxWidth = width});
    };
    addText("队长:" + team.leaderName, {122, middle + 30}, 340);
    addText("创建:" + team.createdText, {122, middle}, 340);
    addText(fmt::format("总攻:{}", team.totalAttack), {122, middle - 30}, 170);
    addText(fmt::format("人数:{:2}/{:2}", team.memberCount, team.maxMembers), {305, middle - 30}, 160);

    if (team.buttonMode == ButtonMode::Hidden) return;
    row.addTextButton(
        team.buttonMode == ButtonMode::Join ? "加入" : "退出", {540, middle}, [id = team.teamId] { join(id); }, 1,
        KeptCaption);
}

}  // namespace bxxl
