#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/channels.h"
#include "tests/support/journey.h"
#include "tests/support/main_scene.h"
#include "ui/guide/shielding_layer.h"
#include "ui/layer_manage.h"
#include "world/maps/map_layer.h"

namespace bxxl {
namespace {

using Doors = std::vector<std::pair<const char*, ScreenId>>;

constexpr auto Padlock = "Common/lock.png";

Point mapPosition() {
    return screens().mapLayer->position();
}

class Maps : public Journey {
protected:
    void visit(const Doors& doors) {
        for (const auto& [name, target] : doors) {
            SCOPED_TRACE(name);
            openBuilding(player, name);
            ASSERT_NE(screens().built(target), nullptr);
            ASSERT_EQ(screens().currentLayer(), screens().built(target));
            leave();
            ASSERT_EQ(screens().currentScreen(), ScreenId::MainMenu);
        }
    }

    void leave() {
        for (const auto* wayOut : {"Common/close.png", "返回"}) {
            if (player.sees(wayOut) && player.tryTap(wayOut)) return;
        }
    }

    // The map takes up the guide and the locks whenever it is entered.
    void reenter() {
        screens().closeNewComerGuide();
        screens().attach(ScreenId::MainMenu);
        settle();
    }

    void openWorldMap() {
        screens().sceneToMapMenu();
        settle();
    }

    // The way a player reaches the copies, and behind them the world map: a blueprint's crystal.
    void openCopiesFromABlueprint() {
        player.tap("MainMenu/icon_vip_normal.png");
        player.tap("VIP功能");
        player.tap("图纸");
        player.tap("霸王枪图纸");
        player.tap(findItem(801)->iconPath);
        player.tap("前往相应副本");
    }

    void travelTo(int map) {
        openWorldMap();
        player.tap(fmt::format("MapBg/map_{}.png", map));
    }

    // The building that a tap in the middle of the guide mask's hole lands on.
    static std::string pointedAt() {
        const auto* mask = screens().find<ShieldingLayer>();
        if (!mask) return {};
        const auto& map = dynamic_cast<MapLayer&>(*screens().mapLayer);
        for (const Building& building : map.buildings()) {
            if (building.area.contains(map.toLocal(mask->hole().center()))) return building.name;
        }
        return "no building";
    }

    void SetUp() override {
        Journey::SetUp();
        logInAsVeteran();
    }
};

TEST_F(Maps, DragMeetALockOpenABuildingAndFindAHiddenMission) {
    g_Player.level = 29;
    screens().changeMapLayer(1);
    player.drag({324, 300}, {524, 400});
    EXPECT_EQ(mapPosition(), Point(0, 0));
    player.drag({600, 180}, {200, 180});
    player.run(0.2f);
    EXPECT_EQ(screens().currentScreen(), ScreenId::MainMenu) << "a drag that begins on a building is no tap";
    EXPECT_NEAR(mapPosition().x, -400, 0.1);
    shot("main_map_locks");

    tapBuilding(player, "通缉");
    EXPECT_TRUE(player.sees("等级30可解锁"));
    player.tap("等级30可解锁");
    const size_t padlocks = player.count(Padlock);
    g_Player.level = 30;
    reenter();
    EXPECT_EQ(player.count(Padlock), padlocks - 1);
    visit({{"通缉", ScreenId::Hit}});

    player.tap(Point{640, 360} + mapPosition());
    EXPECT_NE(screens().popupAt(Slot::DailyMission), nullptr);
    screens().closeDaliyMission();

    // The last step of a drag that would pass the east end is dropped.
    for (int drags = 0; drags < 2; ++drags) player.drag({800, 300}, {100, 300});
    EXPECT_LE(mapPosition().x, -1080);
    EXPECT_GE(mapPosition().x, -1120);
    EXPECT_EQ(mapPosition().y, 0);
    shot("main_map_east");
}

TEST_F(Maps, TheBuildingsOfTheMainMapOpenAndCanBeLeft) {
    visit({{"挑战", ScreenId::Challenge},
           {"江湖学堂", ScreenId::FreshmanHelp},
           {"练功室", ScreenId::Skill},
           {"生意", ScreenId::Business},
           {"帮会", ScreenId::UnionHub},
           {"闯关", ScreenId::RecruitCopyFight},
           {"神秘商店", ScreenId::WeaponSell},
           {"浴池", ScreenId::Bathcell},
           {"云水阁", ScreenId::CloudAttic},
           {"龙虎榜", ScreenId::LocalRingList},
           {"比武招亲", ScreenId::SpouseJoust},
           {"藏金阁", ScreenId::GoldAttic},
           {"木人巷", ScreenId::Puppet},
           {"矿区七", ScreenId::Mission}});
    EXPECT_EQ(screens().kuangQuId, 7);

    server.ignore<pt_DATA_GetRoulette_REQ>();
    openBuilding(player, "积分盘");
    EXPECT_EQ(server.count<pt_DATA_GetRoulette_REQ>(), 1);
    EXPECT_NE(screens().popupAt(Slot::Loading), nullptr);
}

TEST_F(Maps, TheGuidePointsAtItsBuildingsAndHoldsTheMapStill) {
    for (const auto& [step, name] : {std::pair{18, "练功室"}, {23, "挑战"}, {28, "矿区一"}, {13, "江湖学堂"}}) {
        g_Player.guideStep = step;
        reenter();
        EXPECT_EQ(pointedAt(), name);
    }
    player.drag({380, 300}, {280, 300});
    player.run(0.2f);
    EXPECT_EQ(mapPosition(), Point(0, 0));
    EXPECT_EQ(screens().currentScreen(), ScreenId::FreshmanHelp);
    EXPECT_EQ(g_Player.guideStep, 14);
}

TEST_F(Maps, ALevelUpPointsAtTheBuildingThatItUnlocks) {
    const auto reach = [&](int32_t level) {
        g_Player.level = level;
        screens().levelUpPointPending = true;
        reenter();
        return pointedAt();
    };
    EXPECT_EQ(reach(61), "");
    EXPECT_TRUE(screens().levelUpPointPending);
    EXPECT_EQ(reach(550), "no building");
    EXPECT_EQ(mapPosition(), Point(-600, 0));
    EXPECT_EQ(reach(140), "木人巷");
    EXPECT_EQ(mapPosition(), Point(-1000, 0));
    EXPECT_EQ(reach(30), "通缉");
    EXPECT_FALSE(screens().levelUpPointPending);
    tapBuilding(player, "通缉");
    player.run(0.2f);
    EXPECT_EQ(screens().popupAt(Slot::GuideMask), nullptr);
}

TEST_F(Maps, TravelToEachTownAndVisitItsBuildings) {
    const Doors ownBuildings[] = {
        {{"神秘商店", ScreenId::WeaponSell}, {"浴池", ScreenId::Bathcell}},
        {{"云水阁", ScreenId::CloudAttic}},
        {{"龙虎榜", ScreenId::LocalRingList}},
        {{"比武招亲", ScreenId::SpouseJoust}},
        {{"藏金阁", ScreenId::GoldAttic}},
        {},
        {{"木人巷", ScreenId::Puppet}},
    };
    for (int map = 2; map <= PlayerAttribute::LastMap; ++map) {
        SCOPED_TRACE(map);
        travelTo(map);
        EXPECT_EQ(server.last<pt_ROLE_EnterMap_REQ>().mapId, map);
        EXPECT_TRUE(player.sees(fmt::format("MapBg/scene{}.jpg", map)));
        shot(fmt::format("town_{}", map));
        visit({{"江湖", ScreenId::Mission}, {"挑战", ScreenId::Challenge}, {"通缉", ScreenId::Hit}});
        visit(ownBuildings[map - 2]);
    }
    // The town is held by its left edge and by the middle of the screen, and its own height keeps it from moving up
    // or down.
    const Point start = mapPosition();
    player.drag({800, 300}, {100, 300});
    player.drag({800, 300}, {100, 300});
    EXPECT_GE(mapPosition().x + 1320, ScreenCenter.x);
    EXPECT_LT(mapPosition().x, start.x);
    player.drag({100, 300}, {900, 200});
    player.drag({100, 300}, {900, 200});
    EXPECT_LE(mapPosition().x, 0);
    EXPECT_EQ(mapPosition().y, start.y);

    restart();
    logInAsVeteran();
    EXPECT_TRUE(player.sees("MapBg/scene8.jpg"));
}

// The status bar lies over the top left corner: 扬州's picture is tall enough for its own limits to bring the missions'
// name out from under it.
TEST_F(Maps, YangzhouLowersItsMissionsOutFromUnderTheStatusBar) {
    travelTo(2);
    player.drag({600, 480}, {600, 265});
    player.tap("江湖");
    player.run(0.3f);
    EXPECT_EQ(screens().currentScreen(), ScreenId::Mission);
}

TEST_F(Maps, ACrystalInABlueprintLeadsToTheCopyAndOnToTheWorldMap) {
    openCopiesFromABlueprint();
    EXPECT_FALSE(player.sees("世界地图"));
    player.tap("返回");
    player.tap("MapBg/map_2.png");
    EXPECT_TRUE(player.sees("MapBg/scene2.jpg"));
    visit({{"江湖", ScreenId::Mission}});
}

// The last town's node shows below the compact status bar, and leads there.
TEST_F(Maps, TheLastTownShowsOnTheWorldMapBelowTheStatusBar) {
    const auto expectClearOfTheBar = [&] {
        EXPECT_LE(player.node("MapBg/map_8.png").bounds.top(), player.node("Common/player_state.png").bounds.y);
    };
    // By the compact bar's road.
    openCopiesFromABlueprint();
    player.tap("返回");
    expectClearOfTheBar();
    player.tap("MapBg/map_8.png");
    EXPECT_TRUE(player.sees("MapBg/scene8.jpg"));

    // And from another town.
    travelTo(2);
    openWorldMap();
    expectClearOfTheBar();
    player.tap("MapBg/map_8.png");
    EXPECT_TRUE(player.sees("MapBg/scene8.jpg"));
}

TEST_F(Maps, TheWorldMapKeepsToTheMapsThatWereReached) {
    g_Player.mapProgress = 1;
    openWorldMap();
    player.tap("MapBg/copyfight.png");
    player.tap("等级不到5级，不能打副本");
    player.tap("返回");

    g_Player.mapProgress = 3;
    openWorldMap();
    player.waitFor("MapBg/map_3h.png");
    player.tap("MapBg/map_4.png");
    EXPECT_EQ(screens().currentScreen(), ScreenId::MapMenu);
    EXPECT_EQ(server.count<pt_ROLE_EnterMap_REQ>(), 0);

    server.refuse<pt_ROLE_EnterMap_REQ>("道路不通");
    player.tap("MapBg/map_2.png");
    EXPECT_TRUE(player.sees("道路不通"));
    EXPECT_EQ(g_Player.currentMap, 2);
}

TEST_F(Maps, TheWorldMapOffersTheNextGateAndTheTaxesThatWait) {
    g_Player.mapProgress = 6;
    openWorldMap();
    // The fourth gate is beaten, but the run breaks at the third.
    session().gateRecords = {{0, 1, 1, 1, 0}, {0, 2, 2, 1, 0}, {0, 3, 3, 0, 1}, {0, 4, 4, 1, 1}};
    screens().UpdataMapMenuButton();
    shot("world_map");
    EXPECT_EQ(player.count("MapBg/guanka2.png"), 1u);
    EXPECT_EQ(player.find("MapBg/guanka2.png"), player.find("巫山") + Point(-35, -15));
    EXPECT_EQ(player.find("巫山"), Point(75, 290));
    EXPECT_EQ(player.count("MapBg/yin1.png"), 1u);

    server.ignore<pt_ROLE_GainCarbonGateByMlv_REQ>();
    player.tap("MapBg/yin1.png");
    EXPECT_EQ(server.last<pt_ROLE_GainCarbonGateByMlv_REQ>().mapLevel, 4);

    // The rankings entry stands at the top, under the status bars, and still takes its tap.
    screens().disMissLoading();
    player.tap({90, 565});
    settle();
    EXPECT_EQ(screens().currentScreen(), ScreenId::HeroList);
}

// A guide refresh while another screen is up leaves the pointing to the map's next entry: the mask would lie over that
// screen, with nothing under its hole.
TEST_F(Maps, ALevelUpOffTheMapWaitsForTheMap) {
    player.tap("MainMenu/icon_package_normal.png");
    settle();
    g_Player.level = 30;
    screens().levelUpPointPending = true;
    screens().UpdataFishingVillageGuide();
    EXPECT_EQ(screens().popupAt(Slot::GuideMask), nullptr);
    EXPECT_TRUE(screens().levelUpPointPending);
    leave();
    settle();
    EXPECT_EQ(pointedAt(), "通缉");
}

TEST_F(Maps, EachTownsGuidePointsAtItsOwnBuildingsAndEnds) {
    const std::vector<std::string> sights[] = {{"赌场", "云水阁"}, {"龙虎榜"}, {"比武招亲"},
                                               {"藏金阁"},         {"积分盘"}, {"木人巷"}};
    for (int map = 3; map <= PlayerAttribute::LastMap; ++map) {
        const int32_t end = 100 * map + 21;
        g_Player.guideStep = 100;
        screens().changeMapLayer(map);
        EXPECT_NE(screens().popupAt(Slot::GuideBubble), nullptr);
        std::vector<std::string> shown;
        for (int entries = 0; entries < 4 && g_Player.guideStep != end; ++entries) {
            if (!pointedAt().empty()) shown.push_back(pointedAt());
            reenter();
        }
        EXPECT_EQ(shown, sights[map - 3]);
        EXPECT_EQ(server.last<pt_ROLE_LeaderStatus_REQ>().step, end);
        EXPECT_EQ(pointedAt(), "");
    }
}

// Its first step points at nothing that the bar or the town could move on, and the mystery shop and the bath house
// are left by the status bar's way back, which moves no step on: the town moves on for them when it is entered again.
TEST_F(Maps, TheFirstTownsGuideLeadsThroughItsBuildingsAndFreesTheMap) {
    g_Player.guideStep = 117;
    travelTo(2);
    EXPECT_EQ(server.last<pt_ROLE_LeaderStatus_REQ>().step, 216);
    // The answer to that report brings the role record, which must already name the new map.
    EXPECT_EQ(g_Player.currentMap, 2);
    struct Stop {
        const char* building;
        ScreenId screen;
        Point position;
        int32_t stepAfter;
    };
    for (const Stop& stop :
         {Stop{"神秘商店", ScreenId::WeaponSell, {-290, 30}, 219}, Stop{"浴池", ScreenId::Bathcell, {-360, 30}, 220},
          Stop{"通缉", ScreenId::Hit, {-100, 60}, 221}}) {
        SCOPED_TRACE(stop.building);
        EXPECT_EQ(pointedAt(), stop.building);
        EXPECT_EQ(mapPosition(), stop.position);
        player.run(1);
        if (player.sees("少侠")) player.tap("少侠");
        visit({{stop.building, stop.screen}});
        EXPECT_EQ(g_Player.guideStep, stop.stepAfter);
        EXPECT_EQ(server.last<pt_ROLE_LeaderStatus_REQ>().step, stop.stepAfter - 1);
    }
    shot("town_guide");
    EXPECT_EQ(pointedAt(), "");
}

// Only the answers to its reports bring a bubble: the town itself shows none.
TEST_F(Maps, TheFirstTownsGuideShowsNoBubbleOfItsOwn) {
    g_Player.guideStep = 117;
    server.ignore<pt_ROLE_LeaderStatus_REQ>();
    travelTo(2);
    EXPECT_EQ(pointedAt(), "神秘商店");
    EXPECT_EQ(screens().popupAt(Slot::GuideBubble), nullptr);
    shot("town_guide_first");
}

TEST_F(Maps, TheHomeOffersThePagesThatTheChannelHas) {
    const auto goHome = [&](int channel) {
        java.channelId = channel;
        screens().sceneToHome();
        settle();
    };
    const auto open = [&](Point spot) {
        player.tap(spot);
        player.run(0.3f);
    };
    // The courtyard starts 180 to the left and 80 up; its plates and the spots that take taps do not pair up.
    constexpr Point Forum{358, 600}, Community{258, 433}, Smithy{562, 455};
    goHome(ChannelId::UserCentre);
    shot("home");
    EXPECT_FALSE(player.sees("社区"));
    open(Forum);
    EXPECT_TRUE(java.called("enterBBS"));
    open(Community);
    EXPECT_FALSE(java.called("enter"));
    player.tap("返回");
    EXPECT_EQ(screens().currentScreen(), ScreenId::MainMenu);

    goHome(0);
    EXPECT_FALSE(player.sees("论坛"));
    open(Community);
    EXPECT_TRUE(java.called("enter"));
    open(Smithy);
    EXPECT_EQ(screens().currentScreen(), ScreenId::Compose);
    leave();
    EXPECT_EQ(screens().currentScreen(), ScreenId::Home);
}

}  // namespace
}  // namespace bxxl
