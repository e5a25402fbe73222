/*
 * Holds the towns as tables and finds one by its map number. An area joins a tap rectangle to a
 * highlight and one of the calls below; TownMap takes the areas in table order and runs every one
 * that a tap lies in. A guide row covers the steps from first to last, and entering the town at
 * one of them sets the step to next, so the rows form a chain that is over once no row matches.
 */
#include "world/maps/towns.h"

#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr float SlowFade = 0.1f;
constexpr bool Reported = true;
// A hole InTown is in the picture's coordinates and is shifted by the town's position; one
// OnScreen is handed on as it stands.
constexpr bool InTown = true;
constexpr bool OnScreen = false;
constexpr bool Bubble = true;
constexpr bool NoBubble = false;

// clang-format off
void missionCall() { screens().sceneToMission(); }
// Like its neighbours, this asks for screens() at the tap, not while the tables are being built at
// program start.
void fightCall() { screens().sceneToChallenge(); }
void hitCall() { screens().sceneToHit(); }
void weaponCall() { screens().switchFromMainMenu(ScreenId::WeaponSell, "神秘商店"); }
void yuchiCall() { screens().sceneToYuchi(); }
void duchangCall() { screens().showDuChangMenu(); }
void yunshuigeCall() { screens().sceneToCouldattic(); }
void LocalRingListCall() { screens().sceneToLocalRingList(); }
void zhaoqinCall() { screens().sceneToSpouseJoust(); }
void cangjingeCall() { screens().sceneToGoldattic(); }
void jifenpanCall() { screens().getRouletteList(); }
void puppetCall() { screens().sceneToPuppet(); }

Building daily(Rect area, int missionId) {
    // The empty highlight makes enterBuilding open the mission at once, with no fade.
    return {"", area, "", {}, [=] { screens().openDailyMission(missionId); }};
}

// Rows 218 to 220 name themselves as next, so their masks come up again at each entry. 218 and 219
// are left through the building in leftVia, which must match an area's name exactly. The areas 江湖
// and 挑战 overlap: a tap at (240, 418) runs both.
const Town YangZhou{
    2,
    "扬州",
    {{"神秘商店", {600, 310}}, {"江湖", {230, 535}}, {"浴池", {632, 460}}, {"通缉", {345, 283}}, {"挑战", {377, 450}}},
    {{"神秘商店", {538, 160, 171, 144}, "scene2_6.png", {620, 235}, weaponCall},
     {"江湖", {170, 410, 102, 128}, "scene2_4.png", {223, 470}, missionCall},
     {"浴池", {562, 335, 181, 120}, "scene2_5.png", {652, 390}, yuchiCall},
     daily({15, 150, 130, 90}, 4),
     daily({18, 435, 104, 115}, 5),
     daily({620, 10, 115, 75}, 6),
     {"通缉", {341, 160, 80, 102}, "scene2_2.png", {390, 228}, hitCall, 0, SlowFade},
     {"挑战", {215, 280, 226, 146}, "scene2_3.png", {325, 385}, fightCall, 0, SlowFade}},
    {{217, 217, 218, {}, NoBubble, {}, {}, InTown, false, true},
     {218, 218, 218, {555, 185, 128, 93}, NoBubble, {-290, 30}, {}, InTown, false, false, "神秘商店"},
     {219, 219, 219, {570, 340, 150, 100}, NoBubble, {-360, 30}, {}, InTown, false, false, "浴池"},
     {220, 220, 220, {350, 180, 90, 90}, NoBubble, {-100, 60}, {}, InTown}},
};

// Four entries take the step from 316 or less to 317, 318, 319 and 321. The last lies past
// lastGuidedStep(3) = 320, which frees the map for dragging.
const Town WuShan{
    3,
    "巫山",
    {{"赌场", {353, 310}}, {"江湖", {450, 488}}, {"挑战", {523, 305}}, {"通缉", {723, 300}}, {"云水阁", {620, 560}}},
    {{"赌场", {210, 163, 223, 171}, "scene3_3.png", {316, 238}, duchangCall},
     {"江湖", {438, 350, 110, 161}, "scene3_4.png", {493, 430}, missionCall},
     daily({35, 280, 105, 115}, 7),
     daily({700, 357, 85, 60}, 8),
     daily({535, 160, 75, 85}, 9),
     {"挑战", {440, 153, 79, 139}, "scene3_2.png", {475, 223}, fightCall},
     {"通缉", {669, 143, 104, 149}, "scene3_5.png", {715, 202}, hitCall},
     {"云水阁", {640, 420, 186, 162}, "scene3_1.png", {733, 506}, yunshuigeCall}},
    {{0, 316, 317, {32, 222, 198, 154}, Bubble},
     {317, 317, 318, {}, NoBubble, {}, {}, OnScreen, Reported},
     {318, 318, 319, {263, 499, 130, 130}, Bubble, {-350, {}}},
     {319, 319, 321, {}, NoBubble, {}, {}, OnScreen, Reported}},
};

// The lift of 60 adds to the y of the moment. It is applied once, because the step is then 417 and
// the first row no longer matches. The second row moves the step on with neither mask nor report.
const Town HeMuYa{
    4,
    "黑木崖",
    {{"江湖", {80, 400}}, {"挑战", {675, 306}}, {"通缉", {385, 293}}, {"龙虎榜", {180, 380}}},
    {{"江湖", {55, 233, 106, 157}, "scene4_4.png", {108, 321}, missionCall},
     daily({22, 65, 75, 80}, 10),
     daily({485, 65, 60, 115}, 11),
     daily({22, 486, 115, 85}, 12),
     {"挑战", {613, 171, 120, 125}, "scene4_1.png", {673, 233}, fightCall},
     {"通缉", {276, 163, 121, 120}, "scene4_5.png", {336, 233}, hitCall},
     {"龙虎榜", {173, 272, 216, 114}, "scene4_6.png", {281, 344}, LocalRingListCall}},
    {{0, 416, 417, {205, 429, 169, 109}, Bubble, {0, {}}, 60},
     {417, 417, 418},
     {418, 418, 421, {}, NoBubble, {}, {}, OnScreen, Reported}},
};

// The 1.2 enlarges only the plate picture of 比武招亲; addPlate gives the name the same size as the
// others.
const Town TiaoHuaDao{
    5,
    "桃花岛",
    {{"江湖", {275, 340}}, {"挑战", {390, 375}}, {"通缉", {510, 250}}, {"比武招亲", {569, 565}, 1.2f}},
    {{"江湖", {236, 184, 100, 143}, "scene5_2.png", {286, 255}, missionCall},
     {"挑战", {334, 241, 122, 124}, "scene5_5.png", {395, 303}, fightCall},
     {"通缉", {443, 114, 123, 136}, "scene5_3.png", {504, 182}, hitCall},
     {"比武招亲", {432, 371, 251, 184}, "scene5_1.png", {552, 443}, zhaoqinCall}},
    {{0, 516, 517, {125, 407, 209, 149}, Bubble, {-300, {}}, -55},
     {517, 517, 518},
     {518, 518, 521, {}, NoBubble, {}, {}, OnScreen, Reported}},
};

// The steps 617 and 618 set here fall in the range in which MainMenuLayer withdraws the union-war
// button, and 621 lies past it, so rows and range have to change together.
const Town XiangYang{
    6,
    "襄阳",
    {{"藏金阁", {652, 395}}, {"江湖", {205, 300}}, {"挑战", {110, 454}}, {"通缉", {493, 435}}},
    {{"藏金阁", {652, 215, 199, 180}, "scene6_5.png", {745, 325}, cangjingeCall},
     {"江湖", {111, 155, 123, 145}, "scene6_3.png", {168, 247}, missionCall},
     {"挑战", {58, 320, 122, 124}, "scene6_4.png", {118, 372}, fightCall},
     {"通缉", {489, 293, 98, 142}, "scene6_2.png", {537, 364}, hitCall}},
    {{0, 616, 617, {320, 267, 156, 126}, Bubble, {-360, {}}, -60},
     {617, 617, 618},
     {618, 618, 621, {}, NoBubble, {}, {}, OnScreen, Reported}},
};

// The closing true is sidewaysDragTaps: once the guide lets this map move, a level drag shifts it
// and still opens the building it ends on.
const Town JingCheng{
    7,
    "京城",
    {{"积分盘", {350, 360}}, {"江湖", {455, 500}}, {"挑战", {146, 513}}, {"通缉", {604, 355}}},
    {{"积分盘", {296, 236, 177, 124}, "scene7_4.png", {375, 293}, jifenpanCall},
     {"江湖", {409, 364, 198, 156}, "scene7_3.png", {507, 442}, missionCall},
     {"挑战", {51, 336, 217, 177}, "scene7_1.png", {155, 430}, fightCall},
     {"通缉", {589, 264, 81, 91}, "scene7_2.png", {630, 309}, hitCall}},
    {{0, 716, 717, {130, 237, 156, 106}, Bubble, {}, -60},
     {717, 717, 721, {}, NoBubble, {}, {}, OnScreen, Reported}},
    true,
};

// The first row sets x to 0, which puts the picture's left edge on the screen's, and raises y by
// 70 before the mask goes up.
const Town HuaShan{
    8,
    "华山",
    {{"江湖", {253, 315}}, {"挑战", {255, 474}}, {"通缉", {690, 210}}, {"木人巷", {155, 235}}},
    {{"江湖", {251, 135, 122, 180}, "scene8_5.png", {307, 235}, missionCall},
     {"挑战", {124, 330, 195, 144}, "scene8_6.png", {221, 422}, fightCall},
     {"通缉", {688, 36, 166, 184}, "scene8_4.png", {765, 163}, hitCall},
     {"木人巷", {147, 115, 82, 120}, "scene8_2.png", {178, 160}, puppetCall}},
    {{0, 816, 817, {150, 227, 56, 106}, Bubble, {0, {}}, 70},
     {817, 817, 821, {}, NoBubble, {}, {}, OnScreen, Reported}},
};
// clang-format on

}  // namespace

const Town* findTown(int map) {
    // A town is found only if its address is in this list. The tables live as long as the program,
    // so TownMap can keep a reference to what it is given.
    for (const Town* town : {&YangZhou, &WuShan, &HeMuYa, &TiaoHuaDao, &XiangYang, &JingCheng, &HuaShan}) {
        if (town->map == map) return town;
    }
    return nullptr;
}

}  // namespace bxxl
