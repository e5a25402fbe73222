/*
 * Plays a person using the smithy: taps go to captions, pictures or points, and checks read the
 * drawn screen, the requests that reached the test server and the player's data. The fixture logs
 * in and stops at home, so a test can change the session or put another screen under the Compose
 * id before openSmithy shows it. A tap on a message's text proves that it appeared. Tests about
 * drawing hold the clock and move it by hand.
 */
#include "character/catalog.h"
#include "character/compose/compose_layer.h"
#include "character/compose/drowing_layer.h"
#include "character/compose/new_merge_layer.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "tests/support/journey.h"
#include "tools/server/world.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

using practice::world::Item::SwordBlueprint;

constexpr Point BlueprintSlot{93, 492};
constexpr const char* Compose = "Merge/merge_norm.png";  // its caption is in the picture

class ComposeJourney : public Journey {
protected:
    void SetUp() override {
        launch();
        logInAsVeteran();
        screens().sceneToHome();
        settle();
    }

    void openSmithy() {
        screens().SceneToComposeLayer();
        settle();
    }

    // Needs the open smithy. The slot opens the list, the tab chooses its grid and the last tap
    // takes the blueprint, so the order is fixed. Part of a caption is enough: 倚天剑图纸 finds 倚天剑图纸
    // x2.
    void pick(std::string_view tab, std::string_view blueprint) {
        player.tap(BlueprintSlot);
        player.tap(tab);
        player.tap(blueprint);
    }
};

TEST_F(ComposeJourney, ComposingABlueprintBringsItsWeapon) {
    openSmithy();
    // The full bar would cover the smithy's name and the blueprint list's tabs.
    EXPECT_FALSE(screens().isAttached(ScreenId::StatusBars));
    shot("compose-empty");
    player.tap(Compose);
    EXPECT_EQ(player.count("道具不足，请选择图纸"), 2);
    player.tap(ScreenCenter);

    player.tap("图纸");
    shot("compose-blueprints");
    // The list opens without this blueprint, which the test of short materials finds under the
    // 不可合成 tab.
    EXPECT_FALSE(player.sees("碧霄剑图纸"));
    player.tap("倚天剑图纸 x2");
    shot("compose-chosen");
    EXPECT_TRUE(player.sees("攻:10"));
    EXPECT_TRUE(player.sees("攻:20"));
    player.tap("全部合成");
    EXPECT_EQ(server.last<pt_ROLE_WeaponComposeAll_REQ>().count, 2);
    player.tap("获得\"倚天剑\"");
    EXPECT_EQ(ownedWeapons("we103"), 2);
    // The figures read held/needed. Two swords at 2 and 3 pieces each use 4 and 6, which leaves 0
    // and 6 of a starting 4 and 12.
    EXPECT_TRUE(player.sees("0/2"));
    EXPECT_TRUE(player.sees("6/3"));

    pick("可合成", "萍踪衣图纸");
    player.tap(Compose);
    player.tap("获得\"萍踪衣\"");
    player.tap("返回");
    EXPECT_EQ(player.screen(), ScreenId::Home);
    EXPECT_TRUE(screens().isAttached(ScreenId::StatusBars));
}

TEST_F(ComposeJourney, TheBlueprintGridDrawsOneCellATickAndAnUndrawnCellTakesNoTap) {
    openSmithy();
    // With time held, taps no longer let the grid draw itself, and run moves the clock. Cells come
    // about 0.1 seconds apart: 0.15 gives one, 0.25 gives two.
    player.holdTime(true);
    player.tap(BlueprintSlot);
    constexpr Point FirstCell{90, 515};
    EXPECT_THAT(player.nodes(" x"), testing::IsEmpty());
    // The tab staying visible shows that this tap chose nothing, as choosing a blueprint closes
    // the list.
    player.tap(FirstCell);
    EXPECT_TRUE(player.sees("不可合成"));
    player.run(0.15f);
    ASSERT_EQ(player.nodes(" x").size(), 1);
    EXPECT_EQ(player.node(" x").at.x, FirstCell.x);
    player.run(0.1f);
    EXPECT_EQ(player.nodes(" x").size(), 2);
    player.tap(FirstCell);
    player.run(0.5f);
    EXPECT_FALSE(player.sees("不可合成"));
}

// The tab that is shown, pressed again, draws its grid anew.
TEST_F(ComposeJourney, PressingTheShownTabAgainRedrawsItsGrid) {
    openSmithy();
    player.tap(BlueprintSlot);
    player.run(1);
    // Without cells here, the empty grid below would prove nothing.
    ASSERT_FALSE(player.nodes(" x").empty());
    player.holdTime(true);
    player.tap("可合成");
    EXPECT_THAT(player.nodes(" x"), testing::IsEmpty());
    player.run(0.15f);
    EXPECT_EQ(player.nodes(" x").size(), 1);
}

TEST_F(ComposeJourney, ShortMaterialsAreRefusedAndLeadToTheirSource) {
    openSmithy();
    pick("不可合成", "碧霄剑图纸");
    player.tap("全部合成");
    player.tap("武器不足");
    player.tap(Compose);
    player.tap("材料不足");
    session().items.erase(808);
    player.tap(Compose);
    player.tap("晶石不足（神秘商店有售、副本掉落）");
    // Three presses end in one request, so two of the three refusals come without asking the
    // server.
    EXPECT_EQ(server.count<pt_ROLE_WeaponCompose_REQ>() + server.count<pt_ROLE_WeaponComposeAll_REQ>(), 1);

    // Back from the list returns to the smithy with the blueprint still chosen, so its materials
    // can be tapped.
    player.tap(BlueprintSlot);
    player.tap("返回");
    player.tap("Weapon/item_21.png");
    EXPECT_TRUE(player.sees("天外陨铁"));
    screens().closePopup();
    player.tap("Weapon/it808.png");
    player.tap("前往相应副本");
    EXPECT_EQ(server.count<pt_ROLE_GetCarbonGate_REQ>(), 1);
    EXPECT_FALSE(screens().built(ScreenId::Compose));
}

TEST_F(ComposeJourney, AWeaponMaterialLeadsToTheMissionsAndKeepsTheCurrentMap) {
    const int32_t map = g_Player.currentMap;
    openSmithy();
    pick("可合成", "倚天剑图纸");
    player.tap(findWeapon("we102")->iconPath);
    player.tap("前往相应副本");
    EXPECT_EQ(player.screen(), ScreenId::Mission);
    EXPECT_EQ(g_Player.currentMap, map);
    player.tap("Common/close.png");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

// Home's screens leave the bars as they were, and come back to home.
TEST_F(ComposeJourney, TheHomesWeaponScreenReturnsHomeUnderTheSameBar) {
    // The close button tells the bar's two forms apart. Its presence is recorded, not assumed, so
    // the test holds for whichever form home has.
    const bool compact = player.sees("Common/close.png");
    screens().sceneToWeapon();
    settle();
    EXPECT_EQ(player.sees("Common/close.png"), compact);
    screens().weaponToScene();
    settle();
    EXPECT_EQ(player.screen(), ScreenId::Home);
    EXPECT_TRUE(screens().isAttached(ScreenId::Home));
    EXPECT_EQ(player.sees("Common/close.png"), compact);
}

// Shows the two pages as the VIP centre does.
struct OneClickHost : Screen, ComposeHost {
    void init() override { showMergeInfo(0); }
    void showMergeInfo(int32_t blueprintId) override {
        page().add<NewMergeLayer>(*this, blueprintId, ComposeMode::Vip);
    }
    void showDrowingInfo() override { page().add<DrowingLayer>(*this, Rect{0, 90, 480, 470}, ComposeMode::Vip); }

    // Empties the host first, so one page replaces the other, and adds the backdrop before the
    // page so that it stays behind.
    View& page() {
        removeAllChildren();
        addBackdrop("Common/bg.png");
        return *this;
    }
};

TEST_F(ComposeJourney, TheOneClickPageListsWhatTheVipLevelAllows) {
    session().vip = {.vipLevel = 2};
    session().vipScoreLists[0] = {1, 2, 30};
    session().items.erase(practice::world::Item::Iron);
    // Has to come before openSmithy, which then shows this host, and after the session changes, so
    // that its pages start from them.
    screens().obtain<OneClickHost>(ScreenId::Compose);
    openSmithy();
    player.tap("图纸");
    EXPECT_FALSE(player.sees("碧霄剑图纸"));
    player.tap("倚天剑图纸 x2");
    shot("compose-one-click");
    // The description is 238 wide, centred on its frame.
    const driver::Sight description = player.node("照图");
    EXPECT_EQ(description.size.width, 238);
    EXPECT_EQ(description.bounds.center().x, player.node("Merge/merge_sframe.png").bounds.center().x);
    EXPECT_EQ(player.node("消耗积分：90").at, (Point{170, 165}));
    EXPECT_EQ(player.node("当前积分：").at, (Point{170, 185}));
    EXPECT_EQ(player.node("所需积分：90").at, (Point{309, 285}));
    player.tap("一键合成");
    EXPECT_EQ(server.last<pt_ROLE_WeaponComposeFast_REQ>().blueprintId, SwordBlueprint);
    player.tap("获得\"倚天剑\"");
    EXPECT_TRUE(player.sees("1/1"));
}

TEST_F(ComposeJourney, TheSmithMergesThreeWeaponsWithACrystal) {
    screens().obtain<ComposeLayer>(ScreenId::Compose);
    openSmithy();
    player.tap("Merge/merge_wframe.png", 0);
    shot("crystal-merge-list");
    // Which weapons are offered depends on the current map: this one appears once the map is set
    // to 2 below.
    EXPECT_FALSE(player.sees("麒麟"));
    player.tap("孔明扇 x1");
    player.tap("Merge/merge_wframe.png", 1);
    // The single copy already fills the first slot, so it is no longer offered; likewise 霸王枪 falls
    // from x4 to x3 once a slot holds one.
    EXPECT_FALSE(player.sees("孔明扇"));
    player.tap("霸王枪 x4");
    player.tap("Merge/merge_wframe.png", 2);
    player.tap("霸王枪 x3");
    player.tap("我需要一颗蓝晶石");
    EXPECT_FALSE(player.tryTap(Compose));

    screens().changePopupWeaponData({.weaponCode = "we840", .value5 = 1});
    // The smith counts the crystals when the screen is entered.
    EXPECT_FALSE(player.tryTap(Compose));
    player.tap("返回");
    screens().obtain<ComposeLayer>(ScreenId::Compose);
    openSmithy();
    player.tap("Merge/merge_wframe.png", 0);
    player.tap("孔明扇 x1");
    player.tap("Merge/merge_wframe.png", 1);
    player.tap("霸王枪 x4");
    player.tap("Merge/merge_wframe.png", 2);
    player.tap("霸王枪 x3");
    shot("crystal-merge");
    EXPECT_TRUE(player.sees("合成概率11%"));
    player.tap(Compose);
    EXPECT_EQ(server.last<pt_ROLE_WeaponCompose_REQ>().code, "");
    player.tap("炉火未旺");
    // The weapons are not picked again: a refusal has to leave them in their slots and the button
    // usable.
    player.tap(Compose);
    EXPECT_EQ(server.count<pt_ROLE_WeaponCompose_REQ>(), 2) << "a refused merge can be tried again";
    player.tap("炉火未旺");

    // One weapon offered on this map is enough to make the smith decline, with the other two slots
    // still filled as before.
    g_Player.currentMap = 2;
    player.tap("Merge/merge_wframe.png", 0);
    player.tap("麒麟 x1");
    player.tap("也许我师兄知道");
    EXPECT_FALSE(player.tryTap(Compose));
    player.tap("返回");
    EXPECT_EQ(player.screen(), ScreenId::Home);
}

}  // namespace
}  // namespace bxxl
