/*
 * Runs the adventure screen: the mine, the copy and the guided dig. A dig passes from
 * menuWabaoCallback through dealMissionOP and playAni to openMenu, which sends the mission and
 * count that dealMissionOP left in the pending members. While the miner plays, menu_ is disabled,
 * and netReceive reads that same flag to see that another dig has begun. The guide's step is kept
 * in g_Player, and both waits of the guide share the timer GuideTimer.
 */
#include "world/missions/mission_layer.h"

#include <cstdlib>

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/boxes/fight_zhufu_popup.h"
#include "ui/layer_manage.h"
#include "ui/settings/sound_play.h"
#include "world/missions/mines.h"
#include "world/missions/mission_item_layer.h"

namespace bxxl {
namespace {

constexpr int EffectTag = 5000, ConfirmBoxTag = 5001;
// The box lies over the effects at 5, and these over the controls at 3.
constexpr int EffectDepth = 5, ConfirmBoxDepth = 6;
constexpr int32_t CopyLevel = 5;
// Agrees with the 7-14 points in the mine's description: mine 1 shows 1 + 6 = 7, mine 8 shows 14.
constexpr int32_t ExperienceOverMineId = 6;
constexpr Point DigAnimation{ScreenCenter.x / 2, ScreenCenter.y};
constexpr int PictureDepth = 1;
constexpr int ControlDepth = 3;  // the buttons and the sweep row
constexpr const char* DigSheet = "Mission/wakuang.plist";
constexpr float DigSeconds = 1.4f;

// The three must stay consecutive, because advanceGuideFrom adds one: the press leads from 30 to
// 31, the sending from 31 to 32. A dig that fails goes back to 30.
constexpr int32_t StepDigButton = 30, StepDigging = 31, StepDigSent = 32;
constexpr const char* GuideTimer = "guide";

struct GuideHole {
    int32_t step;
    Rect hole;
};

// A step with an empty hole still asks for the mask. A step that is not listed, such as 33, leaves
// the screen without one.
constexpr GuideHole GuideHoles[] = {
    {29, {}},
    {StepDigButton, {393, 126, 96, 78}},
    {StepDigging, {}},
    {StepDigSent, {}},
    {34, {255, 412, 54, 54}},
    {92, {315, 440, 110, 50}},
    {100, {16, 18, 110, 40}},
    {101, {190, 250, 55, 70}},
    {102, {315, 259, 110, 50}},
    {103, {16, 18, 110, 40}},
};

std::string attemptsText(const std::string& attempts) {
    return fmt::sprintf("今日可挑战%s次", attempts);
}

// The text gains speed on its way: 100 units in 0.4 seconds, 350 in 0.8, then 350 in 0.4. It
// removes itself after 1.7 seconds, so the caller only has to add it.
std::shared_ptr<Label> flyingExperience(int32_t amount) {
    constexpr float Height = 120;
    auto label = makeLabel(fmt::sprintf("经验  +%d", amount), {-50, Height}, {.size = 32, .color = Colors::Yellow});
    label->setScale(2);
    label->runAction(act::sequence({act::moveTo(0.4f, {50, Height}), act::moveTo(0.8f, {400, Height}),
                                    act::moveTo(0.4f, {750, Height}), act::fadeOut(0.1f), act::removeSelf()}));
    return label;
}

}  // namespace

void MissionLayer::init() {
    addPicture("Common/shop_bg_2.png", {ScreenCenter.x, 0}, {.anchor = Anchor::Bottom});
    addPicture("Skill/skill_bg0.png", {ScreenCenter.x, 25}, {.anchor = Anchor::Bottom});
    // Both blocks put their buttons into this menu, so it has to exist before them. Disabling it
    // stops them all together; the sweep row stays outside it.
    menu_ = engine::make<engine::Menu>();
    addMineBlock();
    addCopyBlock();
    addChild(menu_, ControlDepth);
    sweepRow_ = add<MissionItemLayer>();
    sweepRow_->setZOrder(ControlDepth);
    // Comes last, since setKuangquID writes to the labels, the crystal and the sweep row made
    // above.
    initData();
}

// The descriptions stand in the middle of their boxes: at the top, they would run into the titles above them.
void MissionLayer::addMineBlock() {
    addPicture("Mission/bg1.png", {23, 44}, {.anchor = Anchor::BottomLeft});
    mineTitle_ = addLabel({}, {262, 472}, {.size = 24});
    addLabel(
        "锻造装备需大量各种颜色的晶石，可在各个矿区挖掘获得，或到商店购买。挖矿一次消耗70-140点能量，增加7-14点经验。",
        {268, 360}, {.face = "Verdana-Bold", .box = {360, 230}, .vAlign = VAlign::Center});

    constexpr TextStyle requirement{.color = Colors::Yellow, .anchor = Anchor::Left};
    attackNeeded_ = addLabel({}, {60, 230}, requirement);
    defenceNeeded_ = addLabel({}, {180, 230}, requirement);

    constexpr TextStyle line{.size = 24, .anchor = Anchor::Left};
    crystal_ = addAt<Sprite>({117, 139});
    crystal_->setZOrder(PictureDepth);
    crystalName_ = addLabel({}, {190, 140}, line);
    addLabel("可用于强化装备", {190, 100}, line);
    menu_->addChild(makeButton({"Mission/button_cleans.png", "Mission/button_cleans_BW.png"}, {440, 163},
                               [this] { menuWabaoCallback(); }));
}

void MissionLayer::addCopyBlock() {
    addPicture("Mission/bg2.png", {541, 44}, {.anchor = Anchor::BottomLeft});
    addLabel("副本", {749, 482}, {.size = 24});
    addLabel(
        "每次挑战副本，失败可得10点经验，赢了可得20点经验和奖励。每天可正常挑战5次，也可以通过购买来增加挑战次数。",
        {732, 360}, {.face = "Verdana-Bold", .box = {280, 250}, .vAlign = VAlign::Center});
    attempts_ = addLabel(attemptsText("0"), {640, 230}, {.anchor = Anchor::Left});

    constexpr TextStyle figure{.anchor = Anchor::Left};
    thief_ = addAt<Sprite>({618, 139});
    thief_->setZOrder(PictureDepth);
    guardName_ = addLabel("盗贼", {695, 182}, {.size = 24, .anchor = Anchor::Left});
    guardAttack_ = addLabel({}, {695, 150}, figure);
    guardDefence_ = addLabel({}, {695, 110}, figure);
    menu_->addChild(makeButton({"Common/tiaozhan_normal.png", "Common/tiaozhan_highlight.png"}, {861, 114},
                               [this] { menuTiaozhanCallback(); }));
    menu_->addChild(makeButton({"Common/add_normal.png", "Common/add_highlight.png"}, {861, 230},
                               [this] { menuAddYYDCallback(); }));
}

void MissionLayer::initData() {
    mines_.clear();
    for (const auto& [missionId, row] : session().missionTable) {
        // Mines are numbered from 1 in the order of the table, so mine 3 is mines_[2], whatever
        // its missionId.
        mines_.push_back({.sequence = static_cast<int32_t>(mines_.size()) + 1,
                          .missionId = missionId,
                          .energyCost = row.energyCost,
                          .attackNeeded = row.attackNeeded,
                          .defenceNeeded = row.defenceNeeded,
                          .value5 = row.value5,
                          .value6 = row.value6});
    }
    // Keeps the chosen mine across a reload and hands the sweep row the new data.
    setKuangquID(mineId_);
}

void MissionLayer::setKuangquID(int32_t mineId) {
    // An id of 0 becomes 1 and 9 becomes 8, so mineId_ - 1 is never a negative index.
    mineId_ = std::clamp(mineId, 1, MineCount);
    const Crystal crystal = crystalOf(mineId_);
    mineTitle_->setText(crystal.name + "矿");
    crystalName_->setText(crystal.name);
    crystal_->setPicture(crystal.picture);
    showRequirements();
    sweepRow_->setData(mine());
}

// Null when the table holds fewer mines than the chosen number. The pointer leads into mines_, so
// it must not be kept past the next initData; the sweep row stores a copy.
const MissionData* MissionLayer::mine() const {
    return mineId_ <= std::ssize(mines_) ? &mines_[mineId_ - 1] : nullptr;
}

void MissionLayer::showRequirements() {
    // One value that falls short brings up both figures. Without data for the mine, neither is
    // shown.
    const bool tooWeak = mine() && !isStrongEnoughFor(*mine());
    attackNeeded_->setVisible(tooWeak);
    defenceNeeded_->setVisible(tooWeak);
    if (!tooWeak) return;
    attackNeeded_->setText(fmt::sprintf("%s:%d", "攻", mine()->attackNeeded));
    defenceNeeded_->setText(fmt::sprintf("%s:%d", "防", mine()->defenceNeeded));
}

void MissionLayer::onEnter() {
    // A dig whose animation was cut off by leaving would never free the buttons, since leaving stops its actions.
    menu_->setEnabled(true);
    removeChildByTag(EffectTag);

    UpdataGuide();
    send(pt_ROLE_EnterCarbon_REQ{.roleId = g_Player.roleId});
    send(pt_ROLE_CleanupGet_REQ{.roleId = g_Player.roleId});
    screens().showLoading();

    // Goes by kuangQuId on each entry, not by the mine shown last, and compares the requirements
    // with the player's present strength.
    setKuangquID(screens().kuangQuId);
    // A new picture is drawn on each entry; updateDate changes the guard's name and figures but
    // not this.
    thief_->setPicture(thiefPicture(lrand48()));
}

void MissionLayer::onEnergyChanged() {
    sweepRow_->updateAllEn();
}

void MissionLayer::onPlayerChanged() {
    sweepRow_->updateAllEn();
}

void MissionLayer::menuWabaoCallback() {
    // Stands before the checks, so a guided press reaches step 31 even when the dig is refused;
    // repeatGuidedDig then finds that step and returns to 30.
    advanceGuideFrom(StepDigButton);
    // The request carries the mine's number as text, not the missionId of its table row.
    if (mine() && checkMineGates(*mine(), mine()->energyCost)) return dealMissionOP(std::to_string(mineId_), 1);
    repeatGuidedDig();
}

void MissionLayer::dealMissionOP(std::string missionId, int32_t count) {
    pendingMission_ = std::move(missionId);
    pendingCount_ = count;
    playAni();
    SoundPlay::TaskEffectPlay();
}

void MissionLayer::playAni() {
    if (!screens().isOpenAnimation) return openMenu();
    auto frames = engine::spriteFrames().addSheet(DigSheet);
    engine::spriteFrames().removeSheet(DigSheet);
    // Guards both frames.front() and the division by the number of frames. The dig is still sent,
    // only without its animation.
    if (frames.empty()) return openMenu();

    menu_->setEnabled(false);
    const auto miner = engine::make<Sprite>(frames.front());
    // 14 frames would get 0.1 seconds each. This has to be worked out before frames is moved into
    // the action.
    const float perFrame = DigSeconds / static_cast<float>(frames.size());
    miner->setPosition(DigAnimation);
    // openMenu runs 1.5 seconds after the start, and nothing else in this sequence frees the
    // buttons.
    miner->runAction(act::sequence({act::animate(std::move(frames), perFrame), act::fadeOut(0.1f),
                                    act::call([this] { openMenu(); }), act::removeSelf()}));
    showEffect(miner);
}

// The miner and the flying experience share one tag, so each replaces the other.
void MissionLayer::showEffect(std::shared_ptr<engine::Node> effect) {
    removeChildByTag(EffectTag);
    addChild(std::move(effect), EffectDepth, EffectTag);
}

void MissionLayer::openMenu() {
    menu_->setEnabled(true);
    advanceGuideFrom(StepDigging);
    send(pt_ROLE_DealMission_REQ{.roleId = g_Player.roleId, .missionId = pendingMission_, .count = pendingCount_});
    screens().showLoading();
    // Step 32 means that a guided dig has just been sent. In any other step repeatGuidedDig would
    // do nothing, so no watch is set.
    if (g_Player.guideStep != StepDigSent) return;
    // When the server stays silent, the overlay's prompt is the only sign of it.
    schedule(GuideTimer, 0, [this] {
        if (screens().popupAt(Slot::Prompt)) repeatGuidedDig();
    });
}

void MissionLayer::netReceive(int result) {
    // Any answer, even a failed one, ends the wait for a silent server. repeatGuidedDig uses the
    // same timer, so calling it before this would lose its wait.
    unschedule(GuideTimer);
    // A late answer must not cut short the next dig, whose animation ends by freeing the buttons.
    if (result < 0 || !screens().isOpenAnimation || !menu_->isEnabled()) return;
    showEffect(flyingExperience(mineId_ + ExperienceOverMineId));
}

void MissionLayer::updateDate() {
    const EnemyCopyFightData_NET& guard = session().copyGuard;
    const RoleEnterCopyFightData_NET& state = session().copyState;
    guardName_->setText(guard.name);
    guardAttack_->setText(fmt::sprintf("攻击:%d", guard.attack));
    guardDefence_->setText(fmt::sprintf("防御:%d", guard.defence));
    // With 3 of 5 attempts left, the line reads 今日可挑战3/5次.
    attempts_->setText(attemptsText(fmt::sprintf("%d/%d", state.attemptsLeft, state.attemptsPerDay)));
    screens().disMissLoading();
}

void MissionLayer::menuTiaozhanCallback() {
    // The level is asked first, so a player below 5 gets the prompt and not the offer to buy
    // attempts.
    if (g_Player.level < CopyLevel) return screens().popupPrompt("等级不到5级，不能打副本");
    if (session().copyState.attemptsLeft < 1) return menuAddYYDCallback();
    send(pt_ROLE_FightCarbon_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
}

void MissionLayer::menuAddYYDCallback() {
    const RoleEnterCopyFightData_NET& state = session().copyState;
    addChild(engine::make<FightZhufuPopup>(FightZhufuPopup::Kind::CopyAttempts, state.buyPrice, state.buyAmount),
             ConfirmBoxDepth, ConfirmBoxTag);
}

void MissionLayer::UpdataGuide() {
    // Taking the old mask away first lets this be called after any change of step without stacking
    // masks.
    screens().removeShieldinglayer();
    const auto* found = std::ranges::find(GuideHoles, g_Player.guideStep, &GuideHole::step);
    if (found != std::end(GuideHoles)) screens().addShieldinglayer(found->hole);
}

void MissionLayer::advanceGuideFrom(int32_t step) {
    // Callers may name their step on every press; a guide that stands elsewhere is not moved.
    if (g_Player.guideStep != step) return;
    ++g_Player.guideStep;
    UpdataGuide();
}

void MissionLayer::repeatGuidedDig() {
    // Refused digs outside the guide come here too and end at this line.
    if (g_Player.guideStep != StepDigging && g_Player.guideStep != StepDigSent) return;
    g_Player.guideStep = StepDigButton;
    // The mask would lie over the box that tells what happened, so it waits until that is closed.
    screens().removeShieldinglayer();
    schedule(GuideTimer, 0, [this] {
        if (screens().popupAt(Slot::Shared) || screens().popupAt(Slot::Prompt)) return;
        // Stops the wait before the mask returns, so it is put up once.
        unschedule(GuideTimer);
        UpdataGuide();
    });
}

}  // namespace bxxl
