/*
 * Shows the first unbeaten gate keeper and a marker for each map with tax to collect. initData
 * builds gates_ from the session's table and records, updateShowbyid changes one gate's state
 * after an answer, and both redraw through updateItem. The markers are worked out from the
 * session's records and not from gates_, so they need their own refresh. A button press goes
 * through an optional flash to openMenu, which sends the request for the gate kept in chosen_.
 */
#include "world/copies/recruit_copy_data_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/default_head.h"
#include "ui/layer_manage.h"
#include "ui/settings/sound_play.h"
#include "world/copies/gate_layout.h"
#include "world/fight/flash.h"

namespace bxxl {
namespace {

constexpr float FlashSeconds = 1.2f;

// A gate without a record counts as not beaten.
bool isBeaten(int32_t gateId) {
    return std::ranges::any_of(session().gateRecords,
                               [=](const RecruitRoleData& gate) { return gate.value2 == gateId && gate.value4 != 0; });
}

// One matching gate is enough: it must belong to the map by value3 and have both value4 and value5
// equal to 1.
bool hasTaxWaiting(int32_t mapLevel) {
    return std::ranges::any_of(session().gateRecords, [=](const RecruitRoleData& gate) {
        return gate.value3 == mapLevel && gate.value4 == 1 && gate.value5 == 1;
    });
}

}  // namespace

// Both limits are exclusive and the division drops the remainder: 100000 is written out in full,
// while 159999 becomes "15万银两/每天".
std::string taxText(int64_t silver) {
    constexpr int64_t wan = 10'000;
    constexpr int64_t yi = wan * wan;
    if (silver > 10 * yi) return fmt::format("{}亿银两/每天", silver / yi);
    if (silver > 10 * wan) return fmt::format("{}万银两/每天", silver / wan);
    return fmt::format("{}银两/每天", silver);
}

void RecruitCopyDataLayer::init() {
    keeper_ = addGroup();
    markers_ = addGroup();
    flashes_ = addGroup();
    // Markers can be drawn before the gates are asked for, from whatever records the session
    // already holds.
    updataDataButton();
}

void RecruitCopyDataLayer::initData() {
    gates_.clear();
    for (const RecruitBaseNPCData& keeper : session().gateKeeperTable) {
        // Gates keep the order of the table, on which updateItem relies to find the next one.
        gates_.push_back({keeper, isBeaten(keeper.value1) ? GateState::Done : GateState::Open});
    }
    updateItem();
    updataDataButton();
}

void RecruitCopyDataLayer::updateShowbyid(GateState state, int32_t gateId) {
    const auto gate = std::ranges::find(gates_, gateId, &RecruitCopyItemData::gateId);
    if (gate != gates_.end()) gate->state = state;
    // The overlay goes even if gateId is not among the gates; the keeper shown then stays the
    // same.
    screens().disMissLoading();
    updateItem();
}

void RecruitCopyDataLayer::updateItem() {
    keeper_->removeAllChildren();
    // The first open gate in table order is the next to fight. Once none is open, the group stays
    // empty.
    const auto next = std::ranges::find(gates_, GateState::Open, &RecruitCopyItemData::state);
    if (next != gates_.end()) addItem(*next);
}

void RecruitCopyDataLayer::addItem(const RecruitCopyItemData& gate) {
    constexpr Point Origin{400, 100};
    const RecruitBaseNPCData& keeper = gate.keeper;
    constexpr TextStyle left{.size = 22, .anchor = Anchor::Left, .z = 2};
    keeper_->addLabel(taxText(keeper.amount6), Origin + Point{332, 332}, left);
    keeper_->addPicture(engine::assetExists(keeper.text9) ? keeper.text9 : DefaultHead, Origin + Point{270, 232});
    keeper_->addLabel(keeper.text5, Origin + Point{270, 144}, {.size = 22, .z = 2});
    keeper_->addLabel(keeper.text4, Origin + Point{190, 332}, left);
    keeper_->addLabel(fmt::sprintf("%s:%d", "攻", keeper.value7), Origin + Point{356, 255}, left);
    keeper_->addLabel(fmt::sprintf("%s:%d", "防", keeper.value8), Origin + Point{356, 230}, left);

    const Pictures pictures = gate.state == GateState::TaxWaiting
                                  ? Pictures{"Friend/button_shou.png", "Friend/button_shou_BW.png"}
                                  : Pictures{"Friend/button_fight.png", "Friend/button_fight_BW.png"};
    // The gate is captured by value, because initData clears gates_ and a reference into it would
    // dangle.
    keeper_->addButton(pictures, Origin + Point{84, 180}, [this, gate] { menuItemCallBack(gate); }, {.z = 2});
}

void RecruitCopyDataLayer::updataDataButton() {
    markers_->removeAllChildren();
    for (int32_t map = PlayerAttribute::FirstMap; map <= PlayerAttribute::LastMap; ++map) {
        if (!hasTaxWaiting(map)) continue;
        // taxSlot supplies the x that the screen uses for the slot pictures, so marker and slot
        // line up: map 1 is at 112 and map 3 at 322.
        markers_->addButton("MapBg/yin1.png", {gates::taxSlot(map).x, 86}, [this, map] { menuYinItemCallBack(map); });
    }
}

void RecruitCopyDataLayer::menuItemCallBack(const RecruitCopyItemData& gate) {
    if (isAnimating()) return;
    // The choice is stored because openMenu may run only after the flash, when the argument is
    // gone.
    chosen_ = gate;
    if (!screens().isOpenAnimation) return openMenu();
    playAni();
    SoundPlay::TaskEffectPlay();
}

void RecruitCopyDataLayer::playAni() {
    playFlash(*flashes_, {"AddSchool/anim6.plist", {570, 290}, FlashSeconds});
    // Both flashes run for the same time, but only this one calls openMenu, so a single request is
    // sent.
    playFlash(*flashes_, {"AddSchool/anim7.plist", {390, 290}, FlashSeconds}, [this] { openMenu(); });
}

void RecruitCopyDataLayer::openMenu() {
    if (chosen_.state == GateState::TaxWaiting) {
        send(pt_ROLE_GainCarbonGate_REQ{.roleId = g_Player.roleId, .gateId = chosen_.gateId()});
    } else {
        send(pt_ROLE_FightCarbonGate_REQ{.roleId = g_Player.roleId, .gateId = chosen_.gateId()});
    }
    screens().showLoading();
}

void RecruitCopyDataLayer::menuYinItemCallBack(int32_t mapLevel) {
    // A keeper's flash still has a request to come, so taxes can't be collected until it is over.
    if (isAnimating()) return;
    send(pt_ROLE_GainCarbonGateByMlv_REQ{.roleId = g_Player.roleId, .mapLevel = mapLevel});
    screens().showLoading();
}

// The screen is kept, and an animation that was cut short would block its buttons on the next visit.
void RecruitCopyDataLayer::onExit() {
    flashes_->removeAllChildren();
}

}  // namespace bxxl
