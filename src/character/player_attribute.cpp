/*
 * Copies the session's role, attack and title records into the player object and redraws the
 * status bars where a value differs. Loading goes through initData, which assigns fields directly;
 * later answers go through updateData or one of its parts, where take stores a value and reports a
 * difference, and a display setter then redraws. The display setters can also be called on their
 * own, with Unchanged for a part that should stay. All redraws go through the global screens
 * object.
 */
#include "character/player_attribute.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>
#include <utility>

#include "character/head_icons.h"
#include "character/player_summary.h"
#include "net/player_session.h"
#include "protocol/display/name_text.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int HeadMarkTag = 16;
constexpr int FriendListButtons = 0;
constexpr int ChallengeListButtons = 1;
constexpr std::array UnspentPointsRows{5, 6};
constexpr float PerCent = 100;

// The guide steps that only make sense straight after the one before; a login resumes behind them.
constexpr std::array UnresumableSteps{101, 103, 105, 110};

std::array<int32_t, 5> rowPointsOf(const RoleData_NET& role) {
    return {role.pointValue1, role.pointValue2, role.pointValue3, role.pointValue4, role.pointValue5};
}

// The values of a role record that no label of the status bars waits for.
void copyUnwatched(PlayerAttribute& player, const RoleData_NET& role) {
    player.roleId = role.roleId;
    player.school = role.faction;
    player.headKey = role.headKey;
    // A role without a usable picture name leaves the old path in place, so a head that was set
    // before survives.
    if (namesHead(role.headPicture)) player.headPath = "Weapon/" + role.headPicture;
    player.nickname = cutName(role.nickname);
    player.factionTitle = cutName(schoolName(role.faction) + role.titleText);
    player.sex = role.value4;
    player.sword = role.fightPower;
    player.wallet = role.amount25;
    player.score = role.score;
    player.bloodTime = role.bloodCountdown;
    player.energyTime = role.energyCountdown;
    player.gasTime = role.qiCountdown;
    player.incomeTime = role.businessCountdown;
    // Both map numbers are forced into 1 to 8, whatever the server sends: 0 becomes 1 and 12
    // becomes 8.
    player.currentMap = std::clamp(role.currentMap, PlayerAttribute::FirstMap, PlayerAttribute::LastMap);
    player.mapProgress = std::clamp(role.mapProgress, PlayerAttribute::FirstMap, PlayerAttribute::LastMap);
}

// Stores the value and tells whether it was new.
template <class T>
bool take(T& held, T value) {
    // exchange stores first and returns the old value, so this compares old with new. The value is
    // stored even when it is equal.
    return std::exchange(held, value) != value;
}

bool take(int32_t& held, int32_t value, int32_t& heldMaximum, int32_t maximum) {
    const bool changed = take(held, value);
    // The maximum's take stands on the left so that it always runs. With the operands swapped, a
    // changed value would short-circuit the test and the new maximum would not be stored.
    return take(heldMaximum, maximum) || changed;
}

void checkFightButtons() {
    screens().checkAllFightBtn(FriendListButtons);
    screens().checkAllFightBtn(ChallengeListButtons);
}

void updatePoints(PlayerAttribute& player, const RoleData_NET& role) {
    if (player.upgradePoints == role.freePoints) return;
    const auto rows = rowPointsOf(role);
    for (int row = 0; row < std::ssize(rows); ++row) {
        if (take(player.rowPoints[row], rows[row])) screens().changePointsData(row);
    }
    // Stored before the last two redraws, so that they find the new total. Rows 5 and 6 lie beyond
    // the five entries of rowPoints and are redrawn whenever the total changes.
    player.upgradePoints = role.freePoints;
    for (const int row : UnspentPointsRows) screens().changePointsData(row);
}

// Stores a value and its maximum, and returns the text of their label.
std::string setGauge(int32_t& held, int32_t value, int32_t& heldMaximum, int32_t maximum) {
    // Either part may be left alone. With 50/100 held, a value of -1 and a maximum of 120 give
    // "50/120", and only the maximum is stored.
    if (value != PlayerAttribute::Unchanged) held = value;
    if (maximum != PlayerAttribute::Unchanged) heldMaximum = maximum;
    return fmt::format("{}/{}", held, heldMaximum);
}

}  // namespace

void PlayerAttribute::initData() {
    // Without a role record nothing is touched, not even the values of an earlier role.
    if (!session().role) return;
    const RoleData_NET& role = *session().role;

    // Nothing of the previous role may stay; the head was already fetched by this loading.
    *this = {.headPath = headPath, .guideStep = guideStep};
    // The assignment above has put every other field back to its default, so all copying from the
    // records must come after it.
    copyUnwatched(*this, role);
    guideStage = role.guideStage;
    level = role.level;
    silver = role.silver;
    gold = role.gold;
    exp = role.exp;
    expMax = role.expMax;
    blood = role.blood;
    bloodMax = role.bloodMax;
    energy = role.energy;
    energyMax = role.energyMax;
    gas = role.qi;
    gasMax = role.qiMax;
    rowPoints = rowPointsOf(role);
    upgradePoints = role.freePoints;
    updateAttack();
    updateTitleList();
}

// A stored stage of 0 or 1 starts the guide from 0. Otherwise the live step is the one after the
// stored stage, moved one further if it cannot be resumed: stage 103 gives 104, while stage 109
// gives 110 and then 111.
void PlayerAttribute::resumeGuide() {
    if (guideStage <= 1) {
        guideStep = 0;
        return;
    }
    // The cap comes before the addition, so that the largest stage cannot overflow.
    guideStep = std::min(guideStage, std::numeric_limits<int32_t>::max() - 1) + 1;
    if (std::ranges::count(UnresumableSteps, guideStep) > 0) ++guideStep;
}

void PlayerAttribute::updateData() {
    updateRole();
    updateAttack();
    updateTitleList();
    // Tested after updateRole, which may just have stored a new number of unspent points.
    if (upgradePoints > 0) {
        screens().setHeadBlinkByTag(HeadMarkTag);
    } else {
        screens().stopHeadBlinkByTag(HeadMarkTag);
    }
}

// Each take stores the new value before its setter runs, so the setter is handed what is already
// held and serves only to redraw.
void PlayerAttribute::updateRole() {
    if (!session().role) return;
    // A copy, so the values being compared stay the same for the whole method even if a redraw
    // leads to the session's record being replaced.
    const RoleData_NET role = *session().role;

    copyUnwatched(*this, role);
    // Runs whenever the role names a picture, without comparing it with the old path.
    if (namesHead(role.headPicture)) screens().updataOwnHead(headPath);
    if (take(level, role.level)) changeLvl(level);
    if (take(guideStage, role.guideStage)) screens().isYetGuide = false;
    if (take(gold, role.gold)) changeDot();
    if (take(blood, role.blood, bloodMax, role.bloodMax)) {
        changeBlood(blood, bloodMax);
        // Both blood and gas end in this check, so a change of either one refreshes the fight
        // buttons.
        checkFightButtons();
    }
    if (take(energy, role.energy, energyMax, role.energyMax)) changeEnergy(energy, energyMax);
    if (take(gas, role.qi, gasMax, role.qiMax)) {
        changeGas(gas, gasMax);
        checkFightButtons();
    }
    if (take(exp, role.exp, expMax, role.expMax)) changeExp(exp, expMax);
    if (take(silver, role.silver)) changeGlod(silver);
    updatePoints(*this, role);
}

void PlayerAttribute::updateAttack() {
    if (!session().attack) return;
    const RoleAttack_NET& record = *session().attack;
    income = record.amount2;
    upkeep = record.amount3;
    attack = record.attack;
    defend = record.defence;
    // The rates arrive as fractions and are held in per cent: 0.25 becomes 25.
    gongFuAdd = record.rate6 * PerCent;
    storm = record.rate7 * PerCent;
    dodge = record.rate8 * PerCent;
    ignoreAttack = record.rate9 * PerCent;
    ignoreDefend = record.rate10 * PerCent;
    win = record.value11;
    lost = record.value12;
    friendNum = record.friendCount;
    unionId = record.unionId;
}

void PlayerAttribute::updateTitleList() {
    const RoleTitleData_NET& title = session().title;
    // The order is fixed by position: value2 goes to index 0 and value10 to index 8.
    titleLevel = {title.value2, title.value3, title.value4, title.value5, title.value6,
                  title.value7, title.value8, title.value9, title.value10};
}

void PlayerAttribute::updateDot() {
    // Stores the gold without redrawing; changeDot is the counterpart that redraws without
    // storing.
    if (session().role) gold = session().role->gold;
}

void PlayerAttribute::changeBlood(int32_t value, int32_t maximum) {
    screens().changeBloodStateLayer(setGauge(blood, value, bloodMax, maximum));
}

void PlayerAttribute::changeEnergy(int32_t value, int32_t maximum) {
    screens().changeEnergyStateLayer(setGauge(energy, value, energyMax, maximum));
    screens().updateMissionEn();
}

void PlayerAttribute::changeGas(int32_t value, int32_t maximum) {
    screens().changeGasStateLayer(setGauge(gas, value, gasMax, maximum));
    screens().updateDailyMissionBtn();
}

void PlayerAttribute::changeExp(int32_t value, int32_t needed) {
    screens().changeExpStateLayer(setGauge(exp, value, expMax, needed));
}

void PlayerAttribute::changeLvl(int32_t value) {
    // The reserved -1 returns before the redraw too, unlike the gauges, which rewrite their label
    // even if both parts are unchanged.
    if (value == Unchanged) return;
    level = value;
    screens().changeLvlStateLayer(std::to_string(level));
}

void PlayerAttribute::changeGlod(int64_t amount) {
    if (amount == Unchanged) return;
    silver = amount;
    screens().changeGoldStateLayer(LayerManage::subStringMoney(silver));
}

void PlayerAttribute::changeDot() const {
    screens().changeDotStateLayer(std::to_string(gold));
}

}  // namespace bxxl
