/*
 * Draws one row for each formed team and turns taps on it into requests. The base list keeps the
 * records and calls drawRow() on every redraw, so a row holds no state of its own. Tap callbacks
 * copy the ids they need, because records may move or be dropped while a row is still shown.
 * Answers to the requests are not handled here.
 */
#include "world/boss/boss_team_data_list_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 150;
constexpr float HeadScale = 0.7f;
// Of a row's own origin, from which its parts are placed: a refresh lays the rows out 50 below the list's origin.
constexpr float OriginBelowTop = 78;
// Pushed up, the rows stop once the last of them ends here, clear of the buttons along the screen's bottom.
constexpr float HighestEnd = 96;

// Does nothing for the player's own role. The head path is handed over after the switch, since it
// needs the detail screen to be built, and the default picture stands in for one the session
// lacks.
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

// The base counts the end's rise from the window's bottom, while HighestEnd is a height on the
// screen. For a window that starts at y 28 the rise is 96 - 28 = 68.
BossTeamDataListLayer::BossTeamDataListLayer(Rect viewport)
    : RefreshedList(viewport, RowHeight, HighestEnd - viewport.y) {}

void BossTeamDataListLayer::addData(const BossTeamDataSimpleData& team) {
    if (std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.record.npcId == team.npcId; })) return;
    // Inserted directly because setData() would append. The entry starts as refreshed, so it
    // survives clearNotRefreshData() unless another refresh has begun since.
    entries_.insert(entries_.begin(), {team});
    redraw();
}

void BossTeamDataListLayer::drawRow(View& row, const BossTeamDataSimpleData& team) {
    using ButtonMode = BossTeamDataSimpleData::ButtonMode;
    // 150 - 78 puts the origin at y 72 of the row, so the button at -42 stands at 30.
    const Point origin{0, RowHeight - OriginBelowTop};
    const auto background = row.addPicture("BossFight/team2.png", {});
    background->setPosition(origin + Point{61 + background->size().width / 2, -20});
    const auto head = addHead(row, origin + Point{102, -20}, HeadScale, team);
    row.addTapArea(head->bounds(), [id = team.leaderId] { showLeader(id); });

    const auto addText = [&](std::string text, Point position) {
        row.addLabel(std::move(text), origin + position, {.color = Parchment, .anchor = Anchor::Left});
    };
    addText(fmt::sprintf("%s:%s", "队长", team.leaderName), {170, 12});
    addText(fmt::sprintf("%s:%s", "创建", team.createdText), {170, -18});
    addText(fmt::sprintf("%s:%d", "总攻", team.totalAttack), {170, -48});
    addText(fmt::sprintf("%s:%2d/%2d", "人数", team.memberCount, team.maxMembers), {310, -48});

    if (team.buttonMode == ButtonMode::Hidden) return;
    row.addButton(Pictures::standard(), origin + Point{580, -42}, [id = team.teamId] { join(id); },
                  {.caption = team.buttonMode == ButtonMode::Join ? "加入" : "退出", .size = 24});
}

}  // namespace bxxl
