#include "world/maps/main_map.h"

#include <optional>

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/guide/shielding_layer.h"
#include "ui/layer_manage.h"
#include "world/guide_steps.h"

namespace bxxl {
namespace {

constexpr int32_t LastFixedStep = 34;
constexpr int32_t StepThatExplainsBlood = 40;
constexpr int32_t FirstStepOfSecondStage = 92;
constexpr Size HiddenSpot{60, 60};
constexpr float Unnamed = 0;

// clang-format off
void businessCall() { screens().switchFromMainMenu(ScreenId::Business, "生意"); }
void hitCall() { screens().sceneToHit(); }
void yuchiCall() { screens().switchFromMainMenu(ScreenId::Bathcell, "浴池"); }
void yunshuigeCall() { screens().switchFromMainMenu(ScreenId::CloudAttic, "云水阁"); }
void biwuzhaoqinCall() { screens().switchFromMainMenu(ScreenId::SpouseJoust, "比武招亲"); }
void longhubangCall() { screens().switchFromMainMenu(ScreenId::LocalRingList, "龙虎榜"); }
void cangjingeCall() { screens().switchFromMainMenu(ScreenId::GoldAttic, "藏金阁"); }
void puppetCall() { screens().switchFromMainMenu(ScreenId::Puppet, "木人巷"); }
void jifenpanCall() { screens().getRouletteList(); }
void mysteryshopCall() { screens().switchFromMainMenu(ScreenId::WeaponSell, "神秘商店"); }
void chuangguanCall() { screens().switchFromMainMenu(ScreenId::RecruitCopyFight, "闯关"); }
// clang-format on

void challengeCall() {
    passGuideStep(GuideStep::OpenChallenge);
    screens().switchFromMainMenu(ScreenId::Challenge, "挑战");
    send(pt_ROLE_FightGetList_REQ{.roleId = g_Player.roleId});
}

void helpCall() {
    passGuideStep(GuideStep::OpenHelp);
    screens().switchFromMainMenu(ScreenId::FreshmanHelp, "江湖学堂");
}

void skillCall() {
    passGuideStep(GuideStep::OpenTrainingRoom);
    screens().switchFromMainMenu(ScreenId::Skill, "练功室");
    send(pt_ROLE_SkillGetList_REQ{.roleId = g_Player.roleId});
}

void bangzhanCall() {
    if (g_Player.unionId == 0) return screens().sceneToUnion();
    screens().switchFromMainMenu(ScreenId::UnionHub, "帮会");
}

void kuangquCall(int mineId) {
    passGuideStep(GuideStep::OpenMine);
    screens().setKuangQuId(mineId);
    screens().sceneToMission();
}

const Building Buildings[] = {
    {"挑战", {70, 70, 180, 125}, "scene1_2.png", {155, 146}, challengeCall},
    {"江湖学堂", {250, 220, 148, 142}, "scene1_3.png", {322, 295}, helpCall},
    {"生意", {520, 120, 150, 115}, "scene2_1.png", {609, 175}, businessCall},
    {"练功室", {95, 385, 125, 125}, "scene1_1.png", {153, 445}, skillCall},
    {"通缉", {880, 140, 80, 100}, "scene2_3.png", {923, 188}, hitCall, 30},
    {"浴池", {940, 450, 110, 90}, "scene2_4.png", {990, 490}, yuchiCall, 10},
    {"云水阁", {1030, 310, 150, 140}, "scene2_6.png", {1105, 380}, yunshuigeCall, 60},
    {"比武招亲", {1310, 70, 190, 150}, "scene2_8.png", {1403, 145}, biwuzhaoqinCall, 80},
    {"龙虎榜", {1160, 450, 290, 120}, "scene2_7.png", {1250, 515}, longhubangCall, 35},
    {"藏金阁", {1490, 460, 160, 90}, "scene3_1.png", {1560, 533}, cangjingeCall, 100},
    {"木人巷", {1770, 380, 180, 160}, "scene3_3.png", {1856, 462}, puppetCall, 140},
    {"积分盘", {1750, 260, 150, 80}, "scene3_2.png", {1822, 298}, jifenpanCall, 120},
    {"神秘商店", {790, 340, 100, 130}, "scene2_2.png", {858, 405}, mysteryshopCall, 20},
    {"帮会", {382, 440, 170, 113}, "scene1_4.png", {360, 431}, bangzhanCall, 40, 0.05f, Anchor::BottomLeft},
    {"闯关", {600, 500, 100, 140}, "scene3_4.png", {594, 490}, chuangguanCall, 0, 0.05f, Anchor::BottomLeft},
};

// In the order of their ids, from 1.
const Building Mines[] = {
    {"矿区一", {20, 410, 50, 80}, "scene3_5.png", {48, 438}, {}},
    {"矿区二", {78, 214, 50, 80}, "scene3_6.png", {115, 245}, {}},
    {"矿区三", {268, 445, 50, 80}, "scene4_1.png", {296, 472}, {}},
    {"矿区四", {754, 69, 50, 80}, "scene4_2.png", {776, 96}, {}},
    {"矿区五", {1082, 453, 50, 80}, "scene4_3.png", {1100, 480}, {}},
    {"矿区六", {1450, 479, 50, 80}, "scene4_4.png", {1468, 506}, {}},
    {"矿区七", {1555, 215, 50, 80}, "scene4_5.png", {1571, 242}, {}},
    {"矿区八", {1718, 397, 50, 80}, "scene4_6.png", {1737, 425}, {}},
};

// The corners of the spots that hide the daily missions 1 to 12.
constexpr Point HiddenMissions[] = {{300, 130}, {430, 280},  {610, 330},  {680, 110},  {810, 490},  {810, 200},
                                    {920, 250}, {1160, 240}, {1390, 300}, {1480, 390}, {1620, 180}, {1680, 310}};

struct Lock {
    int32_t level;
    Point padlock;
    Rect building;
    float scroll;  // that brings the building into view
};

// The last one is on a building that opens nothing yet.
constexpr Lock Locks[] = {
    {10, {995, 551}, {940, 450, 110, 90}, 500},     {20, {758, 421}, {790, 340, 100, 130}, 400},
    {30, {942, 214}, {880, 140, 80, 100}, 400},     {35, {1325, 519}, {1160, 450, 290, 120}, 600},
    {40, {517, 498}, {382, 440, 170, 113}, 0},      {60, {1147, 393}, {1030, 310, 150, 140}, 600},
    {80, {1426, 202}, {1310, 70, 190, 150}, 800},   {100, {1615, 552}, {1490, 460, 160, 90}, 900},
    {120, {1869, 322}, {1750, 260, 150, 80}, 1000}, {140, {1917, 540}, {1770, 380, 180, 160}, 1000},
    {550, {1113, 217}, {1010, 130, 130, 120}, 600},
};

// What a tap in a hole of the guide's second stage lands on.
enum class Under {
    Control,    // a building, or the head on the status bar
    BarButton,  // a button of the main menu bar, which may be hidden or folded away
    Nothing,
};

struct GuideHole {
    std::vector<int32_t> steps;
    Rect hole;
    std::optional<float> scroll{};  // with one, the hole is a part of the map and not of the screen
    Under under = Under::Control;
};

const GuideHole GuideHoles[] = {
    {{1}, {746, 536, 113, 102}},
    {{2}, {431, 81, 102, 39}},
    {{3, 4}, {}},
    {{5}, {355, 12, 100, 100}},
    {{13}, {242, 216, 180, 150}},
    {{18}, {82, 380, 160, 135}},
    {{23}, {69, 74, 227, 142}},
    {{28}, {15, 415, 68, 61}},
    {{36}, {452, 10, 102, 102}},
    {{40}, {155, 535, 269, 51}},
    {{41}, {856, 116, 103, 109}},
    {{92, 100}, {731, 536, 113, 102}, {}, Under::BarButton},
    {{95}, {355, 12, 100, 100}, {}, Under::BarButton},
    {{102, 104}, {13, 50, 50, 60}, {}, Under::BarButton},
    {{106, 109}, {372, 281, 253, 134}, 230, Under::Nothing},
    {{111}, {410, 582, 60, 60}, {}, Under::Nothing},
    {{112}, {540, 140, 128, 93}, 250},
    {{113}, {20, 522, 60, 60}},
};

// Steps that stand for "back on the main map", and the step that each leads to.
constexpr std::pair<int32_t, int32_t> ReturnSteps[] = {{918, 100}, {920, 111}};

bool buttonShownAt(const engine::Node& node, Point point) {
    if (!node.isVisible()) return false;
    if (dynamic_cast<const Button*>(&node) && node.worldBounds().contains(point)) return true;
    return std::ranges::any_of(node.children(), [&](const auto& child) { return buttonShownAt(*child, point); });
}

// A role may have been saved in the guide's second stage, where some holes lie over nothing. The map would stay masked
// for good, so a tap in such a hole ends the guide. A hole over a control leaves the tap to the control.
void endGuideThroughHole(Under under) {
    auto* mask = screens().find<ShieldingLayer>();
    const Point middle = mask->hole().center();
    if (under == Under::Control || (under == Under::BarButton && buttonShownAt(screens(), middle))) return;
    mask->addTapArea(mask->hole(), [] {
        g_Player.guideStep = PlayerAttribute::GuideOver;
        screens().reportGuideStep(g_Player.guideStep);
        screens().removeShieldinglayer();
    });
}

}  // namespace

MainMap::MainMap()
    : MapLayer({.fixedUntilStep = LastFixedStep, .dragStopsAtEnds = true, .clearsMaskOnEntering = false}) {}

void MainMap::init() {
    for (const char panel : {'a', 'b', 'c', 'd'}) addGround(fmt::format("MapBg/scene1_{}.jpg", panel));
    // The buildings' names are painted on the ground.
    for (const Building& building : Buildings) addBuilding(building, Unnamed);
    addMines();
    for (const Lock& lock : Locks) padlocks_.push_back(addPicture("Common/lock.png", lock.padlock));
    int missionId = 0;
    for (const Point corner : HiddenMissions) addHiddenMission({corner, HiddenSpot}, ++missionId);
}

void MainMap::addMines() {
    int mineId = 0;
    for (Building mine : Mines) {
        mine.open = [id = ++mineId] { kuangquCall(id); };
        addBuilding(std::move(mine), Unnamed);
    }
}

void MainMap::onEnter() {
    for (const auto& [from, to] : ReturnSteps) {
        if (g_Player.guideStep == from) g_Player.guideStep = to;
    }
    lvLockUpdata();
    UpdataGuide();
}

void MainMap::lvLockUpdata() {
    for (size_t i = 0; i < padlocks_.size(); ++i) {
        if (g_Player.level >= Locks[i].level) padlocks_[i]->setVisible(false);
    }
}

void MainMap::UpdataGuide() {
    screens().removeShieldinglayer();
    const int32_t step = g_Player.guideStep;
    const auto* row = std::ranges::find_if(
        GuideHoles, [=](const GuideHole& hole) { return std::ranges::count(hole.steps, step) > 0; });
    if (row == std::end(GuideHoles)) return pointAtUnlockedBuilding();
    if (row->scroll) {
        moveTo({-*row->scroll, position().y});
        pointAt(row->hole);
    } else {
        screens().addShieldinglayer(row->hole);
    }
    if (step == StepThatExplainsBlood) screens().popupNewComerGuide();
    if (step >= FirstStepOfSecondStage) endGuideThroughHole(row->under);
}

void MainMap::pointAtUnlockedBuilding() {
    const auto* lock = std::ranges::find(Locks, g_Player.level, &Lock::level);
    // Off the scene the mask would lie over another screen, with nothing under its hole; the map points on entering.
    if (!screens().levelUpPointPending || lock == std::end(Locks) || !isRunning()) return;
    padlocks_[lock - std::begin(Locks)]->setVisible(false);
    screens().levelUpPointPending = false;
    moveTo({-lock->scroll, position().y});
    const Rect& building = lock->building;
    screens().addShieldinglayer({building.x - lock->scroll, building.y, building.width, building.height});
}

}  // namespace bxxl
