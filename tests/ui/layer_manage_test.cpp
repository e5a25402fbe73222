/*
 * Drives the screen manager through switches, slides, popups and logout, and checks which screen
 * is current, which ones are attached and which are released. The fixture swaps the real screen
 * table for blank screens, so that only the manager's own rules are at work. The tests at the end
 * need no fixture and cover label length, money units and picture lookup.
 */
#include "character/player_attribute.h"
#include "engine/director.h"
#include "net/player_session.h"
#include "tests/support/bare_stage.h"
#include "ui/picture_table.h"

namespace bxxl {
namespace {

using enum ScreenId;

// The manager with blank screens under the ids that the tests use.
class Manager : public BareStage {
protected:
    void SetUp() override {
        BareStage::SetUp();
        std::vector<ScreenRow> rows;
        for (const ScreenId id : {MainMenu, Package, BossTeamList, FriendInfo, UnionHub, UnionMissions, Duchang, Hit,
                                  HelperPanel, PlayerInfo, ArenaRanking}) {
            // The row holds a function that makes the screen, so the manager can build one again
            // after releasing it.
            rows.push_back({id, [] { return engine::make<Screen>(); }});
        }
        screens().setTables(rows, {});
        screens().attach(MainMenu);
        screens().returnTo(MainMenu);
    }

    static void go(ScreenId to, bool release = false) {
        // The switch has to name the current screen as its start, or the manager ignores it.
        screens().SwitchLayerWithId(screens().currentScreen(), to, release);
    }

    static ScreenId goBack() {
        screens().SwitchLayerGoBack();
        return screens().currentScreen();
    }
};

TEST_F(Manager, GoingBackRetracesTheWayToTheMainMenu) {
    go(BossTeamList);
    go(FriendInfo);
    screens().detailBack();
    EXPECT_EQ(screens().currentScreen(), BossTeamList);
    EXPECT_EQ(goBack(), MainMenu);
    // At the main menu there is nowhere further back, so it stays.
    EXPECT_EQ(goBack(), MainMenu);

    go(UnionHub);
    go(UnionMissions);
    // Returning to a screen already on the way shortens the way instead of adding to it. Going
    // back from the hub therefore leads to the menu, not to the missions.
    go(UnionHub, true);  // a screen that returns by switching
    EXPECT_EQ(screens().built(UnionMissions), nullptr);
    EXPECT_EQ(goBack(), MainMenu);
}

TEST_F(Manager, ASwitchFromTheWrongScreenOrToAnUnknownOneChangesNothing) {
    screens().SwitchLayerWithId(UnionHub, Package, true);
    // This id has no row in the fixture's table, so the manager shows an error prompt and stays
    // where it is.
    go(Vip);
    EXPECT_EQ(screens().currentScreen(), MainMenu);
    EXPECT_TRUE(screens().isAttached(MainMenu));
    EXPECT_TRUE(player.sees("空指针"));
}

TEST_F(Manager, TheMainMenuIsNeverReleased) {
    // The flag asks for the screen being left to be released, but the menu is exempt.
    go(Package, true);
    EXPECT_NE(screens().built(MainMenu), nullptr);
}

TEST_F(Manager, ATapDuringASlideDoesNothing) {
    int taps = 0;
    // The area is 4000 wide, from -2000, so it lies under the middle of the display wherever the
    // slide has brought the screen. A missed tap can then only be due to the shield.
    screens().obtain(Duchang)->addTapArea({-2000, 0, 4000, 640}, [&] { ++taps; });
    screens().sceneToDuchang();
    // Sent straight to the director while the slide is still under way.
    engine::director().touchBegan(ScreenCenter);
    engine::director().touchEnded(ScreenCenter);
    EXPECT_EQ(taps, 0);
    settle();
    EXPECT_FALSE(screens().isAttached(MainMenu));
    player.tap(ScreenCenter);
    EXPECT_EQ(taps, 1);

    screens().DuchangToScene();
    settle();
    // Sliding back releases the screen, which is why it has to be obtained again below. The menu
    // must end exactly at the origin.
    EXPECT_EQ(screens().built(Duchang), nullptr);
    EXPECT_EQ(screens().children().size(), 1u);
    EXPECT_EQ(screens().built(MainMenu)->position(), Point{});

    // With nothing sliding out, no slide-out ends to lift the shield.
    screens().obtain(Duchang)->addTapArea({-2000, 0, 4000, 640}, [&] { ++taps; });
    screens().moveLeft(nullptr, screens().attach(Duchang));
    settle();
    player.tap(ScreenCenter);
    EXPECT_EQ(taps, 2);
}

TEST_F(Manager, ScreensReturnToWhoeverOpenedThem) {
    go(HelperPanel);
    screens().sceneToInfo();
    screens().InfoToScene();
    // The way back leads to the screen that opened the other one, not to the main menu.
    EXPECT_EQ(screens().currentScreen(), HelperPanel);

    screens().entryHelp("规则");
    settle();
    shot("help_rules");
    player.tap("返回");
    EXPECT_EQ(screens().currentScreen(), HelperPanel);
    EXPECT_EQ(goBack(), MainMenu);

    screens().sceneToHit();
    screens().hitToDetail();
    screens().detailBack();
    EXPECT_EQ(screens().currentLayer(), screens().built(Hit));
    screens().closePopup();  // the same slot, but not a popup
    EXPECT_TRUE(screens().isAttached(Hit));
}

TEST_F(Manager, TheSharedSlotStacksAndClosesItsFirstPopup) {
    const Popup& first = screens().open<Popup>(Slot::Shared);
    const Popup& second = screens().open<Popup>(Slot::Shared);
    // The slot closes its oldest popup first, so the one opened second is what find() still gives.
    screens().closePopup();
    EXPECT_EQ(first.parent(), nullptr);
    EXPECT_EQ(screens().find<Popup>(), &second);
}

TEST_F(Manager, LogoutReleasesEveryScreenAndPopup) {
    go(Package);
    // Weak pointers do not keep the objects alive, so they show whether the manager has really let
    // go of them.
    const std::weak_ptr package = screens().built(Package)->weak_from_this();
    const std::weak_ptr popup = screens().open<Popup>(Slot::Shared).weak_from_this();
    screens().popupPrompt("掉线", PromptMode::ExitToLogin);
    // A prompt that comes later must not take the place of the one that leads to the login.
    screens().popupPrompt("迟到的通知");
    player.tap("掉线");
    EXPECT_EQ(screens().currentScreen(), Title);
    EXPECT_TRUE(package.expired());
    EXPECT_TRUE(popup.expired());
}

TEST_F(Manager, AGuideHoleOverAGoToBoxCanBePressed) {
    int taps = 0;
    screens().built(MainMenu)->addTapArea({100, 100, 50, 50}, [&] { ++taps; });
    screens().SkipPromptPopupShow(Shortage::Qi, MainMenu);
    screens().addShieldinglayer({100, 100, 50, 50});
    // The middle of the hole. The tap has to pass both the mask and the box beneath it to reach
    // the area on the menu.
    player.tap({125, 125});
    EXPECT_EQ(taps, 1);
}

TEST_F(Manager, AnOwnHeadThatArrivesDuringLoadingIsFiledUnderTheRoleBeingLoaded) {
    g_Player.roleId = 0;  // the record is filled later in the loading
    // The player still has id 0 while the session knows role 7, so the picture must be filed by
    // the session's id.
    session().role = RoleData_NET{.roleId = 7};
    session().headPaths[7] = "";
    screens().updataOwnHead("Head/7.png");
    EXPECT_EQ(session().headPaths[7], "Head/7.png");
    EXPECT_FALSE(session().headPaths.contains(0));
}

// A text is cut to what fits in 999 bytes, at a whole character, both when it is made and when it changes.
TEST(Labels, ALongTextIsCutAtTheLastWholeCharacterThatFits) {
    std::string text = "a";
    for (int i = 0; i < 400; ++i) text += "剑";
    // One byte and 332 characters of three bytes make 997; another would make 1000, over the
    // limit. With "b" in front it is 998 and then 1001, so the same characters fit.
    const std::string kept = text.substr(0, 1 + 332 * 3);
    const auto label = LayerManage::createLabel(text, {}, Anchor::Center);
    EXPECT_EQ(label->text(), kept);
    LayerManage::changeLabel(*label, "b" + text);
    EXPECT_EQ(label->text(), "b" + kept);
}

TEST(Money, LargeAmountsGetUnits) {
    // A unit starts just above its limit, not at it: 1000000 is written out, and one more gives
    // 100 units of ten thousand. The rest is cut off, not rounded. A negative amount stays as
    // plain digits.
    const std::pair<int64_t, const char*> cases[] = {
        {1'000'000, "1000000"},
        {1'000'001, "100万"},
        {1'000'000'000, "100000万"},
        {1'000'000'001, "10亿"},
        {1'000'000'000'000, "10000亿"},
        {10'000'000'000'000'000, "10000万亿"},
        {20'000'000'000'000'000, "2亿亿"},
        {-5'000'000, "-5000000"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(LayerManage::subStringMoney(amount), text);
}

TEST(PictureTable, NumbersFromTheServerStayInTheirRange) {
    EXPECT_STREQ(schoolPicture(6), "Skill/fa06.png");
    // 6 is the last school with a picture of its own. A number beyond it or below zero gets the
    // default picture instead of reading outside the table.
    EXPECT_STREQ(schoolPicture(7), "Skill/skill_bg0.png");
    EXPECT_STREQ(schoolPicture(-1), "Skill/skill_bg0.png");
    EXPECT_EQ(picturesOf(MapMenu).size(), 78u);
    // An id without pictures gives an empty list.
    EXPECT_TRUE(picturesOf(Section).empty());
}

}  // namespace
}  // namespace bxxl
