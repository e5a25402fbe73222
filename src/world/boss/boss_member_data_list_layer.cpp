/*
 * Draws a row for each member of the team, with a kick button where the player may use one.
 */
#include "world/boss/boss_member_data_list_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 150;
constexpr float HeadScale = 0.7f;
constexpr float OriginBelowTop = 30;  // of a row's own origin, from which its parts are placed
constexpr float HighestEnd = 78;      // of the rows, pushed up

}  // namespace

// The limit counts from the window's lower edge, so that edge's height on the screen is taken off:
// with a window at 28, 78 becomes 50.
BossMemberDataListLayer::BossMemberDataListLayer(Rect viewport)
    : RefreshedList(viewport, RowHeight, HighestEnd - viewport.y) {}

void BossMemberDataListLayer::setMayKick(bool mayKick) {
    // Rows get their buttons while they are drawn, so a changed right needs a redraw; an unchanged
    // one costs none.
    if (std::exchange(mayKick_, mayKick) != mayKick) redraw();
}

void BossMemberDataListLayer::drawRow(View& row, const BossMemberDataSimpleData& member) {
    const Point origin{0, RowHeight - OriginBelowTop};
    const TextStyle style{.size = 24, .color = Parchment, .anchor = Anchor::Left};
    const auto background = row.addPicture("BossFight/team2.png", {});
    // Half the width is added once the picture is there, so that its left edge stands at 61
    // whatever its size.
    background->setPosition(origin + Point{61 + background->size().width / 2, -20});
    addHead(row, origin + Point{112, -20}, HeadScale, member);
    row.addLabel(fmt::sprintf("%s:%s", "队员", member.name), origin + Point{240, 10}, style);
    row.addLabel(fmt::sprintf("%s:%d", "攻击", member.attack), origin + Point{240, -20}, style);
    row.addLabel(fmt::sprintf("%s:%d", "能量", member.energy), origin + Point{240, -50}, style);

    if (!mayKick_ || member.roleId == g_Player.roleId) return;
    // The request is copied into the button, which outlives this call.
    const pt_CarbonTeam_OutTeam_REQ kick{.roleId = g_Player.roleId, .teamId = member.teamId, .memberId = member.roleId};
    // The caption keeps its own size on the squeezed button.
    row.addButton(Pictures::standard(), origin + Point{440, -35}, [kick] { send(kick); }, {.scale = 0.8f});
    row.addLabel("踢出", origin + Point{440, -35}, {.size = 24, .z = 1});
}

}  // namespace bxxl
