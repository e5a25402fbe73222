#include "world/bounty/hit_list_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/display/player_data.h"
#include "ui/boxes/loading_layer.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 122;
constexpr float HeadSide = 80;
constexpr float TextWidth = 165;
constexpr float SpinnerSeconds = 3.2f;

}  // namespace

void HitListLayer::showEntries(const std::vector<CriminalData>& entries) {
    clear();
    entries_.clear();
    for (const CriminalData& entry : entries) {
        addEntry(entry);
        send(pt_ROLE_FightGetDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = entry.roleId});
    }
}

void HitListLayer::addEntry(const CriminalData& entry) {
    View& row = addRow(RowHeight);
    const auto addText = [&](std::string text, float y, float size, Color color) {
        return row.addLabel(std::move(text), {118, y},
                            {.size = size, .color = color, .anchor = Anchor::Left, .maxWidth = TextWidth});
    };
    const auto fight = [this, index = entries_.size(), id = entry.entryId] { menuEnterFight(entries_[index], id); };

    HitData& data = entries_.emplace_back();
    data.roleId = entry.roleId;
    row.addPanel("Hit/line_bg.png", {0, 2, size().width, RowHeight - 4});
    data.head = row.addAt<HeadPicture>({64, RowHeight / 2}, HeadSide, entry.roleId, "0");
    row.addTapArea(data.head->bounds(), [this, id = entry.roleId] { menuEnterPlayerInfo(id); });
    addText(entry.name, 90, 25, Colors::White);
    data.level = addText("", 60, 20, Parchment);
    addText(fmt::format("赏金{}两", entry.bounty), 32, 20, Colors::Red);
    if (entry.roleId == g_Player.roleId) return;

    data.fight = row.addButton({"Friend/button_fight.png", "Friend/button_fight_BW.png", "Friend/button_fight_BW.png"},
                               {332, RowHeight / 2}, fight);
    data.fight->setEnabled(g_Player.blood >= 1);
}

void HitListLayer::setPlayerSimpleData(const PlayerSimpleData& summary) {
    for (const HitData& row : entries_) {
        if (row.roleId != summary.roleId) continue;
        row.level->setText(fmt::format("{}级{}", summary.level, summary.name));
        row.head->showRole(summary.roleId, summary.headKey);
    }
}

void HitListLayer::menuEnterPlayerInfo(int32_t roleId) {
    if (roleId == g_Player.roleId) return;
    send(pt_ROLE_GetOtherRoleDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = roleId});
    const std::string head = session().get_head_Path_By_id(roleId);
    screens().hitToDetail();
    if (Screen* detail = screens().built(ScreenId::FriendInfo)) detail->setHeadPath(head.empty() ? DefaultHead : head);
}

void HitListLayer::menuEnterFight(HitData& row, int32_t entryId) {
    row.fight->setVisible(false);
    row.spinner = makeSpinner(SpinnerSeconds);
    row.spinner->setScale(0.5f);
    row.spinner->setPosition(row.fight->position());
    row.fight->parent()->addChild(row.spinner);
    send(pt_ROLE_CriminalKill_REQ{.roleId = g_Player.roleId, .entryId = entryId});
}

void HitListLayer::clearLoading() {
    for (HitData& row : entries_) {
        if (row.spinner) std::exchange(row.spinner, nullptr)->removeFromParent();
    }
}

}  // namespace bxxl
