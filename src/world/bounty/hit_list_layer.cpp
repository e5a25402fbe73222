/*
 * Lists the wanted players and fills their rows in stages. showEntries() builds the rows and asks
 * for each player's details; setPlayerSimpleData() then writes the level line and sees to the head
 * picture. Arriving pictures wait in arrivedHeads_ until a timer paints them once a second.
 * entries_ holds one record per row in the same order, and the fight buttons reach their record by
 * its index, so rows and records must be cleared and added together.
 */
#include "world/bounty/hit_list_layer.h"

#include <algorithm>

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "protocol/display/player_data.h"
#include "ui/boxes/loading_layer.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 122;
constexpr float HeadScale = 0.8f;
constexpr float HeadLeft = 30;
constexpr float TextLeft = 150;
constexpr float FightLeft = 300;
constexpr float SpinnerSeconds = 3.2f;

}  // namespace

HitListLayer::HitListLayer(Rect viewport) : RectLayer(viewport), window_(viewport) {
    schedule("updateHandPathTime", 1, [this] { updateHandPathTime(); });
}

// The list follows only a finger that stays inside the window. Going down it stops at the top; going up it moves only
// while it stays short of its end, so a long pull that would carry it past the end leaves it where it is.
void HitListLayer::onDrag(const Touch& touch) {
    // How far the rows can go up. Four rows are 4 * 122 = 488 high, just the window's height, so
    // they do not move; five are 610 high and leave 122.
    const float end = totalHeight() - size().height;
    if (end <= 0 || !window_.contains(touch.previous) || !window_.contains(touch.location)) return;
    const float moved = offset() + touch.delta().y;
    if (touch.delta().y < 0) {
        setOffset(std::max(moved, 0.f));
    } else if (moved < end) {
        setOffset(moved);
    }
}

void HitListLayer::showEntries(const std::vector<CriminalData>& entries) {
    clear();
    // Goes together with clear(), as the old records point to heads, buttons and spinners of rows
    // that are gone.
    entries_.clear();
    for (const CriminalData& entry : entries) {
        addEntry(entry);
        send(pt_ROLE_FightGetDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = entry.roleId});
    }
}

void HitListLayer::addEntry(const CriminalData& entry) {
    View& row = addRow(RowHeight);
    const auto addText = [&](std::string text, float y, float size, Color color, int z) {
        return row.addLabel(
            std::move(text), {TextLeft, y},
            {.size = size, .face = "Verdana-Bold", .color = color, .anchor = Anchor::BottomLeft, .z = z});
    };
    // The index is read before the record is added, so it is that of the new row. The callback
    // keeps the index and not a reference, because entries_ may move its records as it grows.
    const auto fight = [this, index = entries_.size(), id = entry.entryId] { menuEnterFight(entries_[index], id); };

    HitData& data = entries_.emplace_back();
    data.roleId = entry.roleId;
    row.addPicture("Hit/line_bg.png", {}, {.anchor = Anchor::BottomLeft});
    const float headWidth = headPictureSize().width * HeadScale;
    // The head is placed by its centre, so half its scaled width is added to keep the left edge at
    // 30.
    data.head = row.addAt<HeadPicture>(Point{HeadLeft + headWidth / 2, RowHeight / 2}, HeadScale);
    row.addTapArea(data.head->bounds(), [this, id = entry.roleId] { menuEnterPlayerInfo(id); });
    addText(entry.name, 50, 25, Colors::Black, 2);
    // The level line stands 10 above the bounty's 20-high line, which it would otherwise cover.
    data.level = addText("", 30, 20, Colors::Black, 0);
    addText(fmt::format("赏金{}两", entry.bounty), 10, 20, Colors::Red, 2);
    // The player's own row ends here without a button, so its `fight` stays null. menuEnterFight()
    // relies on being reached only through a button.
    if (entry.roleId == g_Player.roleId) return;

    data.fight = row.addButton({"Friend/button_fight.png", "Friend/button_fight_BW.png", "Friend/button_fight_BW.png"},
                               {FightLeft, RowHeight / 2}, fight, {.anchor = Anchor::Left});
    // Judged once, when the row is built: a player with less than 1 blood sees the button disabled
    // until the list is shown anew.
    data.fight->setEnabled(g_Player.blood >= 1);
}

void HitListLayer::setPlayerSimpleData(const PlayerSimpleData& summary) {
    const auto row = std::ranges::find(entries_, summary.roleId, &HitData::roleId);
    if (row == entries_.end()) return;
    row->level->setText(fmt::sprintf("%d级%s", summary.level, summary.name));
    // A picture the session knows is used at once. Otherwise one is requested, unless the head key
    // is "0", in which case the row keeps the picture it was made with.
    if (const std::string known = session().get_head_Path_By_id(summary.roleId); !known.empty()) {
        updateHandPath(summary.roleId, known);
    } else if (summary.headKey != "0") {
        getUseHead(summary.roleId, HeadTarget::PlayerRow);
    }
}

void HitListLayer::updateHandPath(int32_t roleId, const std::string& path) {
    // try_emplace() keeps a path that the session already has, while the rows still get the one
    // passed in.
    session().headPaths.try_emplace(roleId, path);
    arrivedHeads_.emplace_back(roleId, path);
}

void HitListLayer::updateHandPathTime() {
    // The queue is emptied before the loop, so a path that arrives during it waits for the next
    // tick and does not disturb the iteration.
    for (const auto& [roleId, path] : std::exchange(arrivedHeads_, {})) {
        if (path.empty()) continue;
        // The search goes on after a match, since one player may be wanted in several rows.
        for (const HitData& row : entries_) {
            if (row.roleId == roleId) row.head->showPath(path);
        }
    }
}

// The player's own head does nothing. For others the details are requested before the switch, and
// the head path follows once the detail screen can be found.
void HitListLayer::menuEnterPlayerInfo(int32_t roleId) {
    if (roleId == g_Player.roleId) return;
    send(pt_ROLE_GetOtherRoleDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = roleId});
    const std::string head = session().get_head_Path_By_id(roleId);
    screens().hitToDetail();
    if (Screen* detail = screens().built(ScreenId::FriendInfo)) detail->setHeadPath(head.empty() ? DefaultHead : head);
}

void HitListLayer::menuEnterFight(HitData& row, int32_t entryId) {
    // Hiding the button makes room for the spinner and stops a second request for the same bounty.
    // clearLoading() does not bring it back; the new list requested along with it builds fresh
    // rows.
    row.fight->setVisible(false);
    row.spinner = makeSpinner(SpinnerSeconds);
    row.spinner->setScale(0.5f);
    row.spinner->setPosition(row.fight->position());
    row.fight->parent()->addChild(row.spinner);
    send(pt_ROLE_CriminalKill_REQ{.roleId = g_Player.roleId, .entryId = entryId});
}

void HitListLayer::clearLoading() {
    for (HitData& row : entries_) {
        // The pointer is nulled as the spinner is removed, so calling this again, or for rows
        // without a fight under way, does nothing.
        if (row.spinner) std::exchange(row.spinner, nullptr)->removeFromParent();
    }
}

}  // namespace bxxl
