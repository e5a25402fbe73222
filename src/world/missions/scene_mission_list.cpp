/*
 * Turns the session's bonus mission table into display rows and keeps them as the player's items
 * and mission states change. The rows are built once from the session; later updates alter the
 * held copies and then redraw the whole list through the subclass's layout. That layout calls back
 * into the shared helpers here for the needed items and the start button. Starting a mission only
 * sends a request, and the row changes when the update methods are called.
 */
#include "world/missions/scene_mission_list.h"

#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "world/missions/drop_text.h"

namespace bxxl {
namespace {

constexpr int32_t Open = 0, Done = 1;

// Any type other than an item is looked up as a weapon. An id that the catalogue does not know
// gives an empty line.
std::string dropLine(const BonusMissionData& mission) {
    if (mission.dropType == DropsItem) {
        const auto item = findItem(mission.dropId);
        return item ? dropText(item->name, mission.dropRate) : "";
    }
    const auto weapon = findWeapon(mission.dropId);
    return weapon ? dropText(weapon->name, mission.dropRate) : "";
}

BonusMissionData missionOf(const BonusMissionData_NET& row, int32_t index) {
    // Null when the player has no record of this mission, which then counts as open.
    const auto* own = lookUp(session().bonusMissions, row.missionId);
    BonusMissionData mission{.index = index,
                             .missionId = row.missionId,
                             .name = row.name,
                             .value3 = row.value3,
                             .dropType = row.value4,
                             .dropId = row.text5,
                             .dropRate = row.rate,
                             .state = own ? own->state : Open};
    // Has to come after the mission is filled in, since the line is made from its drop type, id
    // and rate.
    mission.dropText = dropLine(mission);
    for (const ID_Num& needed : row.neededItems) {
        auto item = findItem(needed.id);
        if (!item) continue;
        // The place counts only the items found so far: if the second of three is unknown, the
        // third gets place 1 and no gap is left.
        item->place = static_cast<int32_t>(mission.neededItems.size());
        item->needed = needed.count;
        mission.neededItems.push_back(*item);
    }
    return mission;
}

// Owning exactly the needed number is enough.
bool isSufficient(const ItemData& item) {
    return item.count >= item.needed;
}

void menuStartMissionCallBack(int32_t missionId) {
    send(pt_ROLE_BonusDealMission_REQ{.roleId = g_Player.roleId, .missionId = missionId});
}

}  // namespace

SceneMissionList::SceneMissionList(std::shared_ptr<MyRectLayer> list, float rowHeight)
    : list_(std::move(list)), rowHeight_(rowHeight) {}

void SceneMissionList::init() {
    addChild(list_);
    initData();
}

void SceneMissionList::initData() {
    std::vector<BonusMissionData> missions;
    for (const auto& [missionId, row] : session().bonusMissionTable) {
        // The size before the push is the row's index, so the first mission gets 0.
        missions.push_back(missionOf(row, static_cast<int32_t>(missions.size())));
    }
    setData(std::move(missions));
}

void SceneMissionList::setData(std::vector<BonusMissionData> missions) {
    // The rows read this vector by index, so it must be replaced before they are rebuilt.
    missions_ = std::move(missions);
    showRows();
}

void SceneMissionList::updateData() {
    for (BonusMissionData& mission : missions_) {
        // Only the owned counts are read again; states and needed numbers stay as they were.
        for (ItemData& item : mission.neededItems) item.count = ownedItems(item.itemId);
    }
    showRows();
}

// The button shows the new state once the items that the answer spent are counted.
void SceneMissionList::changeBtnLabel(int32_t missionId, int32_t state) {
    // Finds nothing if the mission is unknown or already has this state. The list is not redrawn
    // here: that is left to the next count update.
    const auto mission = std::ranges::find_if(
        missions_, [=](const BonusMissionData& row) { return row.missionId == missionId && row.state != state; });
    if (mission != missions_.end()) mission->state = state;
}

// One item may be needed by several missions, so the search does not stop at the first match.
void SceneMissionList::changeItem(int32_t itemId, int32_t count) {
    for (BonusMissionData& mission : missions_) {
        for (ItemData& item : mission.neededItems) {
            if (item.itemId == itemId) item.count = count;
        }
    }
    showRows();
}

void SceneMissionList::showRows() {
    list_->setRows(missions_.size(), rowHeight_, [this](View& row, size_t index) { oneItem(row, missions_[index]); });
}

void SceneMissionList::addNeededItems(View& row, const BonusMissionData& mission, const char* frame, Point first,
                                      float pitch) {
    Point place = first;
    for (const ItemData& item : mission.neededItems) {
        const Rect area = row.addPicture(frame, place, {.z = 2})->bounds();
        row.addPicture(item.iconPath, place, {.scale = 0.8f, .z = 3});
        row.addLabel(fmt::sprintf("x%d", item.needed), place + Point{40, -20},
                     {.color = isSufficient(item) ? Colors::White : Colors::Red, .z = 3});
        // The item is captured by value, so the tap does not depend on the held missions, which a
        // later update may replace.
        row.addTapArea(area, [item] { screens().popupItem(item, ItemMode::TaskItem); });
        place.x += pitch;
    }
}

void SceneMissionList::addStartButton(View& row, const BonusMissionData& mission, Point position) {
    // A mission that needs no items passes the check too, so only its state can hold it back.
    const bool active = mission.state != Done && std::ranges::all_of(mission.neededItems, isSufficient);
    // With every item owned, state 0 gives the start caption and state 1 the finished one. State 0
    // with 1 of 2 items gives the caption for missing items.
    const char* caption = active ? "开 始" : mission.state != Open ? "已完成" : "道具不足";
    // An inactive button keeps its touches and does nothing with them.
    const auto start = [id = mission.missionId, active] {
        if (active) menuStartMissionCallBack(id);
    };
    const Pictures pictures =
        active ? Pictures::standard() : Pictures{"Common/button_highlight.png", "Common/button_highlight.png"};
    row.addButton(pictures, position, start, {.caption = caption});
}

}  // namespace bxxl
