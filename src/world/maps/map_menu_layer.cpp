#include "world/maps/map_menu_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "world/maps/towns.h"

namespace bxxl {
namespace {

constexpr int FirstMap = PlayerAttribute::FirstMap;
constexpr int LastMap = PlayerAttribute::LastMap;
struct MapNode {
    Point center;
    float nameBelow;  // how far the name lies under the centre
};
// The last node stands 84 lower than (245, 595), where the compact status bar, which every road to this screen keeps
// up, covered it: this is the highest place whose node clears the bar's figure plate (down to y 549).
constexpr MapNode Nodes[LastMap] = {{{125, 170}, 42}, {{200, 300}, 42}, {{75, 340}, 50},  {{125, 465}, 42},
                                    {{415, 305}, 50}, {{400, 490}, 50}, {{295, 385}, 42}, {{245, 511}, 50}};
constexpr Point SideButtonOffset{35, 15};  // from the name: the gate button to the left, the tax button to the right
constexpr uint8_t LockedOpacity = 50;
constexpr float EntryScale = 1.3f;  // of the copy and boss buttons
constexpr int ButtonZ = 10;
constexpr int NameZ = 2;
constexpr int BadgeOfTheWorldMap = 5;
constexpr int32_t Beaten = 1;
constexpr int32_t TaxWaiting = 1;

// The map on which the unbroken run of beaten gates, from the first one on, ends.
int32_t mapOfLastBeatenGate() {
    int32_t map = FirstMap;
    int32_t gate = 0;
    for (const RecruitRoleData& record : session().gateRecords) {
        if (record.value4 != Beaten || record.value2 != ++gate) break;
        map = record.value3;
    }
    return map;
}

bool isTaxWaiting(int map) {
    return std::ranges::any_of(session().gateRecords, [=](const RecruitRoleData& record) {
        return record.value3 == map && record.value4 == Beaten && record.value5 == TaxWaiting;
    });
}

void menuCopyFightCallBack() {
    if (g_Player.mapProgress <= FirstMap) return screens().popupPrompt("等级不到5级，不能打副本");
    screens().mapMenuToCopyFight();
}

void menuBossFightCallBack() {
    screens().mapMenuToBossFightList();
}

// The rankings are left through the compact status bar's close button, which comes back here.
void menuHeroListCallBack() {
    screens().sceneToHeroList();
}

void menuRecruitCopyFightCallBack(int map) {
    screens().mapMenuToRecruitCopyFight(map);
}

void menugetMoneyCallBack(int map) {
    send(pt_ROLE_GainCarbonGateByMlv_REQ{.roleId = g_Player.roleId, .mapLevel = map});
    screens().showLoading();
}

}  // namespace

MapMenuLayer::~MapMenuLayer() {
    LayerManage::LayerremoveTexture(ScreenId::MapMenu);
}

void MapMenuLayer::init() {
    addPicture("MapBg/map.jpg", ScreenCenter - Point{0, 30});
    for (int map = FirstMap; map <= LastMap; ++map) addPlace(map);
    addButton({"MapBg/yxp1.png", "MapBg/yxp2.png"}, {90, 565}, menuHeroListCallBack, {.z = ButtonZ});
    addButton("MapBg/copyfight.png", {400, 130}, menuCopyFightCallBack, {.scale = EntryScale, .z = ButtonZ});
    addButton("MapBg/guanka.png", {300, 130}, menuBossFightCallBack, {.scale = EntryScale, .z = ButtonZ});
    LayerManage::backBtn(*this, [] { screens().mapMenuToScene(); });
}

void MapMenuLayer::addPlace(int map) {
    const MapNode& node = Nodes[map - FirstMap];
    const Point namePosition = node.center - Point{0, node.nameBelow};
    const Town* town = findTown(map);
    const Place& place = places_.emplace_back(
        addButton(fmt::format("MapBg/map_{}.png", map), node.center, [=, this] { menuSelectCallBack(map); },
                  {.z = map}),
        addLabel(town ? town->name : "渔村", namePosition, {.size = 18, .color = Colors::Black, .z = NameZ}),
        addButton({"MapBg/guanka2.png", "MapBg/guanka3.png"},
                  namePosition - Point{SideButtonOffset.x, SideButtonOffset.y},
                  [=] { menuRecruitCopyFightCallBack(map); }, {.z = ButtonZ}),
        addButton("MapBg/yin1.png", namePosition + Point{SideButtonOffset.x, -SideButtonOffset.y},
                  [=] { menugetMoneyCallBack(map); }, {.z = ButtonZ}));
    place.gate->setVisible(false);
    place.tax->setVisible(false);
}

void MapMenuLayer::onEnter() {
    screens().showStatusBars();
    updataData();
    schedule("updateTime", 1, [this] { updateTime(); });
    screens().stopMainMenuBlinkByTag(BadgeOfTheWorldMap);
    send(pt_ROLE_GetCarbonGate_REQ{.roleId = g_Player.roleId});
}

void MapMenuLayer::updataData() {
    for (int map = FirstMap; map <= LastMap; ++map) {
        const Place& place = places_[map - FirstMap];
        const bool reached = map <= g_Player.mapProgress;
        highlight(map, reached && map == g_Player.currentMap);
        place.node->setOpacity(reached ? 255 : LockedOpacity);
        place.name->setOpacity(place.node->opacity());
    }
}

void MapMenuLayer::highlight(int map, bool on) {
    const std::string plain = fmt::format("MapBg/map_{}.png", map);
    const std::string lit = map <= g_Player.mapProgress ? fmt::format("MapBg/map_{}h.png", map) : plain;
    places_.at(map - FirstMap).node->setPictures(Pictures{on ? lit : plain, lit});
}

void MapMenuLayer::updateTime() {
    if (g_Player.mapProgress == g_Player.currentMap) return;
    blinkPhase_ = !blinkPhase_;
    highlight(g_Player.mapProgress, blinkPhase_);
}

void MapMenuLayer::menuSelectCallBack(int map) {
    if (map > g_Player.mapProgress) return;
    screens().changeMapLayer(map);
    updataData();
    // Before the town is entered: the role record that answers a report of its guide must already name the new map.
    send(pt_ROLE_EnterMap_REQ{.roleId = g_Player.roleId, .mapId = map});
    screens().mapMenuToScene();
}

void MapMenuLayer::updataDataButton() {
    const int32_t beatenUpTo = mapOfLastBeatenGate();
    for (int map = FirstMap; map <= LastMap; ++map) {
        places_[map - FirstMap].tax->setVisible(isTaxWaiting(map));
        places_[map - FirstMap].gate->setVisible(map - 1 == beatenUpTo);
    }
}

}  // namespace bxxl
