/*
 * Plays the item bag as a simulated player: using, throwing away, renaming, paging and the guide
 * that leads through it. The server's role and the client's bag are two stores, and a use or a
 * throw changes the client's only through the server's answer, so tests compare them after the
 * answer has been read. Item popups are opened either by tapping a tile or directly through the
 * screens with a chosen mode. Notices lie above the item popup, and a tap outside closes the top
 * one only. Several tests silence a request with ignore, since they care only that it was sent and
 * what it held.
 */
#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "tests/support/journey.h"
#include "tools/server/world.h"
#include "ui/guide/shielding_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

namespace Item = practice::world::Item;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto Use = "Common/shiyong_normal.png";
constexpr auto UseMany = "Common/piliangshiyong_normal.png";
constexpr auto ThrowAway = "Common/diuqi_normal.png";
constexpr auto SundriesTab = "杂\n物";
// Left of the popups; a tap here closes the one on top.
constexpr Point Outside{30, 100};

class PackageJourney : public Journey {
protected:
    void SetUp() override {
        launch();
        logInAsVeteran();
    }

    void openPackage() { player.tap("MainMenu/icon_package_normal.png"); }

    // Changes the server first and hands its new total to the client, so both hold the same
    // number. A negative count takes items away. The second call redraws the bag from the changed
    // numbers.
    void receive(int32_t itemId, int32_t count = 1) {
        screens().addItemToPackage(itemId, server.role().giveItem(itemId, count).count);
        screens().UpdateItemToPackage();
    }

    // Looks the mask up at each call, as the guide moves its hole from step to step. Without a
    // mask the assertion ends this helper and names the step.
    void tapGuideHole() {
        const auto* mask = screens().find<ShieldingLayer>();
        ASSERT_TRUE(mask) << "no mask at step " << g_Player.guideStep;
        player.tap(mask->hole().center());
    }
};

TEST_F(PackageJourney, UsingAPotionHealsAndLeavesOneFewer) {
    openPackage();
    shot("package");
    // The bag opens on another tab than the one with the crystals.
    EXPECT_FALSE(player.sees("绿晶石"));
    player.tap("金创药 x5");
    shot("item_popup");
    player.tap(Use);

    EXPECT_EQ(server.last<pt_ROLE_UseItem_REQ>().itemId, Item::Potion);
    EXPECT_EQ(g_Player.blood, 2100);
    EXPECT_TRUE(player.sees("血恢复到2100点"));
    EXPECT_EQ(player.count("金创药 x4"), 2u) << "on the tile and in the popup";

    // Closes the notice alone; the item popup beneath stays, so use can be tapped again at once.
    player.tap(Outside);
    server.refuse<pt_ROLE_UseItem_REQ>("药性相冲");
    player.tap(Use);
    EXPECT_TRUE(player.sees("药性相冲"));
    EXPECT_EQ(player.count("金创药 x4"), 2u);
}

TEST_F(PackageJourney, ATapBetweenTwoLinesOpensTheUpperTileAndThePopupIsLaidOutAroundIt) {
    openPackage();
    const driver::Sight label = player.node("金创药 x5");
    // The tile's corner is (81, 375) and half its side 72.5, which puts the label at (153.5,
    // 387.5).
    EXPECT_EQ(label.at, (Point{81 + 72.5, 375 + 72.5 - 60})) << "60 below the first tile's middle";
    EXPECT_EQ(label.fontSize, 18);

    // A tile takes taps in 130 x 170 from its corner, so the upper line reaches 10 into the gap above the lower one.
    player.tap({146, 380});
    // The tile and the popup each show this label. The lower line's item is found once below, on
    // its tile, so it was not the one opened.
    EXPECT_EQ(player.count("金创药 x5"), 2u) << "the first line's tile wins where both reach";
    const driver::Sight title = player.node("物品");
    EXPECT_EQ(title.at, (Point{480, 500}));
    // The anchor means that the text begins at x = 480 and is centred on y = 500.
    EXPECT_EQ(title.anchor, (Point{0, 0.5}));
    EXPECT_EQ(title.fontSize, 20);
    EXPECT_EQ(title.color, Parchment);
    EXPECT_EQ(player.node("金创药 x5").color, Colors::Yellow);
    const driver::Sight use = player.node(Use);
    EXPECT_EQ(use.at, (Point{337, 220}));
    EXPECT_FLOAT_EQ(use.size.width, 0.9f * player.node(UseMany).size.width) << "use is drawn narrower";
    EXPECT_EQ(player.node(ThrowAway).at, (Point{617, 220}));
    EXPECT_EQ(player.count("武神丹 x3"), 1u);

    player.tap(Outside);
    player.tap({146, 365});
    EXPECT_EQ(player.count("武神丹 x3"), 2u) << "only the lower line's tile reaches here";
}

TEST_F(PackageJourney, TheLastOfAnItemClosesThePopupAndTheOthersMoveUp) {
    openPackage();
    // Remembered before the item goes, to check that the next one takes over exactly this place.
    const Point slot = player.find("大还丹 x1");
    player.tap("大还丹 x1");
    // Measured while the use buttons are shown too, for comparison with a popup that lacks them.
    const float setWidth = player.node(ThrowAway).size.width;
    player.tap(Use);
    // This tap closes the notice. The item popup has to go by itself, since no piece is left to
    // show.
    player.tap(Outside);
    EXPECT_THAT(player.popups(), IsEmpty());
    EXPECT_FALSE(player.sees("大还丹"));
    EXPECT_EQ(player.find("凝气丸 x6"), slot);

    player.tap("行军散 x8");
    EXPECT_FALSE(player.sees(Use)) << "energy is full now";
    EXPECT_FLOAT_EQ(player.node(ThrowAway).size.width, setWidth) << "still the use set's throw-away button";
}

TEST_F(PackageJourney, UsingManyAndThrowingAwayAskFirst) {
    openPackage();
    player.tap(SundriesTab);
    player.tap("侠客礼盒 x2");
    player.tap(UseMany);
    // Backing out must send nothing and keep the item popup open, as the next tap needs its
    // button.
    player.tap("取消");
    EXPECT_EQ(server.count<pt_ROLE_UseItemAll_REQ>(), 0);
    player.tap(UseMany);
    player.tap("确定");
    EXPECT_TRUE(player.sees("获得10000银两、金创药X2"));
    // The 5 potions from the start and the 2 that came out of the boxes.
    EXPECT_EQ(ownedItems(Item::Potion), 7);
    player.tap(Outside);
    EXPECT_THAT(player.popups(), IsEmpty());

    player.tap("玄铁 x12");
    EXPECT_FALSE(player.sees(Use));
    EXPECT_EQ(player.node(ThrowAway).at, (Point{617, 220})) << "alone, in the same place";
    player.tap(ThrowAway);
    EXPECT_TRUE(player.sees("你确定要丢弃玄铁x12"));
    shot("item_confirmation");
    // Side by side, 20 apart, on the middle line, 0.35 of the box's height below its middle.
    const float buttonY = ScreenCenter.y - 0.35f * player.node("Common/popup_bg_s.png").size.height;
    // Each centre is 70 from the middle at 480, which fits buttons 120 wide with 20 between them.
    EXPECT_EQ(player.node("确定").at, (Point{410, buttonY}));
    EXPECT_EQ(player.node("取消").at, (Point{550, buttonY}));
    player.tap("确定");
    EXPECT_EQ(server.last<pt_ROLE_ThrowItem_REQ>().itemId, Item::Iron);
    EXPECT_FALSE(player.sees("玄铁"));
    EXPECT_THAT(player.popups(), IsEmpty());
}

TEST_F(PackageJourney, TheSixteenthItemOpensASecondPageAndTheStarterGiftComesFirst) {
    // A drag of 500 turns a page if there is one, and the half second lets it come to rest.
    const auto swipeLeft = [this] {
        player.drag({800, 300}, {300, 300});
        player.run(0.5f);
    };
    // This fills the first page to its 15 tiles, so the first swipe finds no second page and the
    // horn stays in view. The gift received later is the sixteenth item: it takes the first place
    // and pushes the last item over to a page of its own.
    receive(103);
    openPackage();
    player.tap(SundriesTab);
    ASSERT_EQ(player.count("Package/icon_bg.png"), 15u);
    const Point first = player.find("喇叭 x10");
    swipeLeft();
    EXPECT_TRUE(player.sees("喇叭 x10"));

    receive(Item::StarterGift);
    screens().UpdateItemToPackage();
    EXPECT_EQ(player.find("新手礼包 x1"), first);
    swipeLeft();
    EXPECT_EQ(player.count("Package/icon_bg.png"), 1u);

    player.tap("金钟残卷 x1");
    // Throwing away the only item of the second page removes that page, and the view must fall
    // back to the first instead of staying on nothing.
    player.tap(ThrowAway);
    player.tap("确定");
    EXPECT_TRUE(player.sees("新手礼包 x1")) << "the emptied page is gone";
}

TEST_F(PackageJourney, AUseAnswerIsReadToItsEndWhateverItBrings) {
    using practice::Body;
    practice::Role& role = server.role();
    const auto spear = [&] { return role.giveWeapon("we102"); };
    const auto silk = [&] { return role.giveItem(Item::Silk); };
    // One body for each form that the answer can take here. A leading true opens the first, false
    // and true the second, and two times false are followed by a number from 1 to 5 that decides
    // what comes next. Building the list already gives the goods to the server's role, so the
    // client catches up with it only after the last push.
    const Body gains[] = {
        Body(true, role.attack, std::vector{spear()}, std::vector{role.giveWeapon("we103")}, false, 0),
        Body(false, true, std::vector{role.giveItem(Item::Wine)}, 0),
        Body(false, false, 1, role.giveWeapon("we203"), role.attack, std::vector{role.giveWeapon("we204")}),
        Body(false, false, 2, role.giveItem(Item::Herb)),
        Body(false, false, 3, RoleSkillData_NET{.skillId = 92, .layer = 7}),
        Body(false, false, 4, GetTotalChargeData_NET{.value9 = 30}),
        Body(false, false, 5, role.giveWeapon("we302"), role.attack, 0, std::vector{silk()}),
    };
    for (int index = 0; const Body& body : gains) {
        // The text comes after the body. A body read too short or too far would spoil it, and the
        // running number keeps an earlier notice from passing for this one.
        const std::string text = fmt::format("第{}次", ++index);
        server.push(pt_ROLE_UseItem_RESP::id, role.item(Item::Potion), role.data, body, text);
        settle();
        EXPECT_TRUE(player.sees(text)) << text;
    }
    // With all seven answers read, the client must own just as much of each weapon and item as the
    // server's role.
    for (const auto& [code, weapon] : role.weapons) EXPECT_EQ(ownedWeapons(code), weapon.value5) << code;
    for (const auto& [itemId, item] : role.items) EXPECT_EQ(ownedItems(itemId), item.count) << itemId;
    EXPECT_EQ(session().skills.back().layer, 7);
}

TEST_F(PackageJourney, AUseAnswerLeavesAnotherKindOfPopupAlone) {
    // This popup is no item popup. The answer must empty the potion's entry, for which it gives no
    // count, and leave the popup open.
    screens().popupInfo(0);
    server.push(pt_ROLE_ThrowItem_RESP::id, RoleItemData_NET{.itemId = Item::Potion});
    settle();
    EXPECT_EQ(ownedItems(Item::Potion), 0);
    EXPECT_THAT(player.popups(), ElementsAre(static_cast<int>(Slot::Shared)));
}

TEST_F(PackageJourney, TheRenameCardRenamesTheRoleWhileTheBarKeepsItsName) {
    const auto useCard = [this] {
        player.tap("改名卡 x1");
        player.tap(Use);
    };
    const auto confirm = [this](const char* name) {
        // The field has to be tapped before it takes any typing.
        player.tap(player.find("Friend/add_edit.png"));
        player.type(name);
        shot("rename_popup");
        player.tap("确定");
    };
    openPackage();
    player.tap(SundriesTab);
    useCard();
    player.tap("确定");
    EXPECT_TRUE(player.sees("昵称不能为空"));
    player.tap(Outside);
    confirm("独孤寒");
    EXPECT_TRUE(player.sees("这个昵称已经有人用了"));
    player.tap(Outside);

    // The card can be tapped again because the refused name did not use it up.
    useCard();
    confirm("风清扬");
    EXPECT_EQ(server.last<pt_ROLE_UseItemRename_REQ>().itemId, Item::RenameCard);
    EXPECT_TRUE(player.sees("改名成功"));
    EXPECT_FALSE(player.sees("改名卡"));
    player.tap(Outside);
    player.tap(CloseButtonHole.center());
    // The full bar writes the name only when it is built, at the next login.
    EXPECT_EQ(g_Player.nickname, "风清扬");
    EXPECT_TRUE(player.sees("云中鹤"));
}

TEST_F(PackageJourney, ThePopupsModeDecidesItsTitleCountAndButtons) {
    struct Case {
        ItemMode mode;
        const char* title;
        bool counted;
        bool usable;
    };
    using enum ItemMode;
    // The modes share one item and differ in the title, in whether the owned number is shown and
    // in whether it can be used. The 2 passed to the popup turns up in the title that asks for
    // skill books; the other titles leave it out.
    for (const auto& [mode, title, counted, usable] :
         {Case{Owned, "物品", true, true}, Case{Obtained, "获得物品", false, false},
          Case{TaskItem, "物品", false, false}, Case{SkillBook, "需要技能书X2", true, false},
          Case{CopyDrop, "副本中掉落", false, true}, Case{Crystal, "副本和神秘商店可获得", false, true}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        screens().popupItem(*findItem(Item::Potion), mode, 0, 2);
        EXPECT_TRUE(player.sees(title));
        EXPECT_EQ(player.sees("金创药 x5"), counted);
        EXPECT_EQ(player.sees(Use), usable);
        EXPECT_FALSE(player.sees(UseMany) || player.sees(ThrowAway)) << "only the package offers these";
        // The title is no button, so a tap on it closes the popup and the next mode starts with
        // none open.
        player.tap(title);
        EXPECT_THAT(player.popups(), IsEmpty());
    }

    // Without an answer the loading overlay stays up, and it must be the only popup left: the item
    // popup closes as soon as the purchase is sent.
    server.ignore<pt_ROLE_PShopBuy_REQ>();
    screens().popupItem(*findItem(Item::Potion), MysteryShop, 6);
    shot("item_popup_for_sale");
    player.tap("Common/goumai_normal.png");
    EXPECT_EQ(server.last<pt_ROLE_PShopBuy_REQ>().slotId, 6);
    EXPECT_THAT(player.popups(), ElementsAre(static_cast<int>(Slot::Loading)));
}

TEST_F(PackageJourney, APillOrBookIsFoundAsSoonAsItIsInTheBag) {
    server.ignore<pt_ROLE_UseItemUpSkill_REQ>();
    server.ignore<pt_ROLE_SkillUp_REQ>();
    // Takes away all three pills the veteran starts with, so the first try finds none. One pill
    // given back must be found at once, without a new login.
    receive(Item::InsightPill, -3);
    screens().useInsightItem(21);
    EXPECT_TRUE(player.sees("你没有武神丹"));
    player.tap(Outside);
    receive(Item::InsightPill);
    screens().useInsightItem(21);
    player.tap(Use);
    EXPECT_EQ(server.last<pt_ROLE_UseItemUpSkill_REQ>().skillId, 21);

    // The row stands for skill 92 at layer 4, item 102 and 3 pieces. Layer 5 has no row, so
    // nothing opens; layer 4 first finds too little of item 102 and, after one more is received,
    // opens the popup that asks for 3.
    session().skillUpTable = {{92, 4, 102, 3}};
    screens().useSkillBookItem(92, 5);
    EXPECT_THAT(player.popups(), IsEmpty());
    screens().useSkillBookItem(92, 4);
    EXPECT_TRUE(player.sees("残卷不足"));
    screens().closePopup();
    receive(102);
    screens().useSkillBookItem(92, 4);
    EXPECT_TRUE(player.sees("需要技能书X3"));
    player.tap("升级");
    EXPECT_EQ(server.last<pt_ROLE_SkillUp_REQ>().skillId, 92);
}

TEST_F(PackageJourney, TheGuideLeadsThroughTheTabsToACrystalAndOut) {
    openPackage();
    // Steps 7 to 9 point at the three tabs, and step 10 at the first crystal. The texts between
    // are prompts that have to be tapped away before the next hole can be pressed; the last hole
    // closes the bag, with the guide at step 13.
    g_Player.guideStep = 7;
    screens().UpdataPackageGuide();
    for (int tab = 0; tab < 3; ++tab) tapGuideHole();
    player.tap("点开看看这是什么吧！");
    tapGuideHole();
    EXPECT_TRUE(player.sees("副本和神秘商店可获得"));
    player.tap("物品的信息都会在这里面显示");
    tapGuideHole();
    tapGuideHole();
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
    EXPECT_EQ(g_Player.guideStep, 13);
}

// A hole over an empty slot would leave nothing to press, and the way out masked.
TEST_F(PackageJourney, TheGuidePointsAtNoSlotOfAnEmptyPage) {
    for (const auto& [itemId, entry] : session().items) {
        // An item without a row in the table gives null here and is passed over.
        const auto* row = lookUp(session().itemTable, itemId);
        if (row && row->value3 == 2) screens().addItemToPackage(itemId, 0);  // the crystals
    }
    openPackage();
    g_Player.guideStep = 10;
    screens().UpdataPackageGuide();
    EXPECT_EQ(screens().find<ShieldingLayer>(), nullptr);
    player.tap("Common/close.png");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(PackageJourney, TheGuideHasTheStarterGiftUsed) {
    // The step is still reported and can be checked, but no answer comes to move the guide on.
    server.ignore<pt_ROLE_LeaderStatus_REQ>();
    receive(Item::StarterGift);
    openPackage();
    g_Player.guideStep = 111;
    screens().UpdataPackageGuide();
    // The first hole lies over the gift's tile, the second over the use button in its popup.
    tapGuideHole();
    tapGuideHole();
    EXPECT_EQ(server.last<pt_ROLE_UseItem_REQ>().itemId, Item::StarterGift);
    EXPECT_EQ(server.last<pt_ROLE_LeaderStatus_REQ>().step, 111);
    tapGuideHole();  // the prompt
    tapGuideHole();
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(PackageJourney, AMaterialTellsWhereItComesFrom) {
    struct Case {
        const char* id;
        const char* frame;
        const char* text;
    };
    // A weapon shows its attack, another material tells where it is found, and an id that fits no
    // entry falls back to the default picture in a green frame. None of the three may leave the
    // popup without its frame, which is also what closes it.
    for (const auto& [id, frame, text] : {Case{"we102", "Weapon/weapon_blue.png", "攻击:"},
                                          Case{"801x", "Weapon/weapon_blue.png", "副本和神秘商店可获得"},
                                          Case{"we", "Weapon/weapon_green.png", DefaultGoodsPicture}}) {
        screens().DatumPopupShow(id);
        EXPECT_TRUE(player.sees(frame) && player.sees(text)) << id;
        player.tap(frame);
        EXPECT_THAT(player.popups(), IsEmpty());
    }

    g_Player.mapProgress = 1;
    screens().DatumPopupShow("801");
    shot("material_source_popup");
    // The button leads on towards the copy, where the refusal has to be shown instead of the copy
    // being opened.
    player.tap("前往相应副本");
    EXPECT_TRUE(player.sees("等级不到5级，不能打副本"));
}

}  // namespace
}  // namespace bxxl
