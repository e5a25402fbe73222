#include "world/boss/boss_member_data_list_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 120;

}  // namespace

BossMemberDataListLayer::BossMemberDataListLayer(Rect viewport) : RefreshedList(viewport, RowHeight) {}

void BossMemberDataListLayer::setMayKick(bool mayKick) {
    if (std::exchange(mayKick_, mayKick) != mayKick) redraw();
}

void BossMemberDataListLayer::drawRow(View& row, const BossMemberDataSimpleData& member) {
    constexpr float middle = RowHeight / 2;
    const TextStyle style{.size = 24, .color = Parchment, .anchor = Anchor::Left, .maxWidth = 340};
    row.addPicture("BossFight/team2.png", {size().width / 2, middle});
    row.addAt<HeadPicture>({62, middle}, 84.f, member.roleId, member.headKey);
    row.addLabel("队员:" + member.name, {122, middle + 30}, style);
    row.addLabel(fmt::format("攻击:{}", member.attack), {122, middle}, style);
    row.addLabel(fmt::format("能量:{}", member.energy), {122, middle - 30}, style);

    if (!mayKick_ || member.roleId == g_Player.roleId) return;
    const pt_CarbonTeam_OutTeam_REQ kick{.roleId = g_Player.roleId, .teamId = member.teamId, .memberId = member.roleId};
    row.addTextButton(
        "踢出", {550, middle}, [kick] { send(kick); }, 0.8f);
}

}  // namespace bxxl
