/*
 * Follows the character panel and the popups opened from it, for titles and for upgrade points,
 * first as a player uses them and then as the guide leads through them. Tests change server.role()
 * or have a request refused, then read the outcome from the screen, from g_Player or from the last
 * request. The panel shows role data as of its opening, so a test that changes the role under an
 * open panel closes it and taps Head again. The guide tests set guideStep by hand before the
 * points popup opens, because the step decides where the mask has its hole and whether a touch
 * outside closes the popup.
 */
#include "character/player_attribute.h"
#include "tests/support/journey.h"
#include "ui/guide/shielding_layer.h"
#include "ui/layer_manage.h"
#include "ui/picture_table.h"

namespace bxxl {
namespace {

using testing::IsEmpty;

constexpr auto PointsButton = "Common/btn_ts_1.png";
constexpr auto Add = "Common/add_normal.png";
constexpr auto Wear = "Popup/set_title.png";
constexpr Point Head{60, 585};
// A point beside the popups. A tap here closes the topmost one, unless the guide's step holds it
// open.
constexpr Point Outside{30, 20};
constexpr Point BackButton{345, 70};  // the points popup's, which has no caption

class InfoJourney : public Journey {
protected:
    void SetUp() override {
        launch();
        logInAsVeteran();
    }

    // The partner block lies under the panel: the finger lifts the panel twice to bring it into view.
    void showPartner() {
        for (int lift = 0; lift < 2; ++lift) {
            player.drag({480, 60}, {480, 600});
            // Half a second lets the panel come to rest, so that positions read afterwards are
            // final.
            player.run(0.5f);
        }
    }

    // The mask is looked up at each call because its hole moves with the guide's step. ASSERT_TRUE
    // leaves only this helper, so after a missing mask the test itself goes on to its next
    // expectation.
    void tapGuideHole() {
        const auto* mask = screens().find<ShieldingLayer>();
        ASSERT_TRUE(mask) << "no mask at step " << g_Player.guideStep;
        player.tap(mask->hole().center());
    }
};

TEST_F(InfoJourney, ShowsTheCharacterAndItsPartnerAsTheyAreNow) {
    EXPECT_EQ(g_Player.loveValue, 520) << "known from the loading on";
    player.tap(Head);
    EXPECT_EQ(player.screen(), ScreenId::PlayerInfo);
    shot("player_info");
    for (const char* text :
         {")云中鹤 ID:", "职位:会长)", "银两: 880000", "功夫加成: 34%", "闪避: 5%", "积分袋容量: 500"}) {
        EXPECT_TRUE(player.sees(text)) << text;
    }
    EXPECT_FALSE(player.sees("侠侣:苏小婉")) << "under the panel";
    showPartner();
    shot("player_info_partner");
    EXPECT_TRUE(player.sees("侠侣:苏小婉") && player.sees("爱情值:520"));
    player.tap("Common/close.png");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);

    // The panel is closed while the role changes. Without a partner the next opening must drop the
    // whole block, and a value9 of 1 is enough for the first rank, 赏者.
    server.role().partner = {};
    server.role().title.value9 = 1;
    player.tap(Head);
    EXPECT_FALSE(player.sees("侠侣:"));
    EXPECT_TRUE(player.sees("赏者"));
}

TEST_F(InfoJourney, TheHeaderAndThePartnerAreBoldAndTheColumnsPlain) {
    player.tap(Head);
    for (const char* text : {"银两: 880000", "闪避: 5%"}) {
        EXPECT_EQ(player.node(text).font, "Verdana") << text;
        EXPECT_FALSE(player.node(text).bold) << text;
    }
    const auto bold = [&](std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            EXPECT_EQ(player.node(text).font, "Verdana-Bold") << text;
            EXPECT_TRUE(player.node(text).bold) << text;
        }
    };
    bold({")云中鹤 ID:", "168级"});
    // The lift has to come first, because until then the partner's labels lie hidden under the
    // panel.
    showPartner();
    bold({"侠侣:苏小婉", "爱情值:520"});
}

// Under the panel, as far below its bottom edge as the header and the first column are high, one label over the
// other, and the separator under them in the middle of the screen.
TEST_F(InfoJourney, ThePartnerBlockHangsUnderThePanelAndIsLiftedIntoView) {
    player.tap(Head);
    EXPECT_EQ(player.node("Common/shop_bg_2.png").bounds.y, 0);
    const float headerAndColumn = 40 + player.node("PlayerInfo/playerInfoBg.png").size.height;
    showPartner();
    // Lifted as far as it goes, the block's foot stands 120 above the screen's bottom edge.
    const float lift = headerAndColumn + 2 * 60 + 15 + 120;
    const driver::Sight name = player.node("侠侣:苏小婉");
    // The header's height cancels out: lift less headerAndColumn is 2 * 60 + 15 + 120 = 255. The
    // name's label therefore starts at 195 and the love value's at 135, and the separator fills
    // 120 to 135 with its middle at 127.5.
    EXPECT_EQ(name.bounds, (Rect{20, lift - headerAndColumn - 60, 460, 60}));
    EXPECT_EQ(name.fontSize, 26);
    EXPECT_EQ(player.node("爱情值:520").bounds, (Rect{20, lift - headerAndColumn - 120, 460, 60}));
    const driver::Sight line = player.node("Common/line.png");
    EXPECT_EQ(line.center(), (Point{480, 120 + 7.5f}));

    player.tap("Common/close.png");
    player.tap(Head);
    EXPECT_EQ(player.node("Common/shop_bg_2.png").bounds.y, 0) << "it opens at the panel's rest";
    // The open panel still shows the old partner; only closing and opening it again brings the
    // emptied one.
    server.role().partner = {};
    player.tap("Common/close.png");
    player.tap(Head);
    player.drag({480, 60}, {480, 600});
    player.run(0.5f);
    EXPECT_EQ(player.node("Common/shop_bg_2.png").bounds.y, 0) << "without a partner the panel springs back";
}

TEST_F(InfoJourney, TheColumnsKeepTheirRhythmAndTheTitlesTheirGrid) {
    player.tap(Head);
    EXPECT_EQ(player.node(")云中鹤 ID:").at.y, 562);
    EXPECT_EQ(player.node("168级").at, (Point{460, 562}));
    // The captions are found as parts of longer texts, such as 银两: 880000, so the figures behind
    // them do not matter to this table.
    for (const auto& [text, y] : std::initializer_list<std::pair<const char*, float>>{{"银两: ", 460},
                                                                                      {"战斗力: ", 320},
                                                                                      {"升级点数: ", 284},
                                                                                      {"积分袋容量: ", 264},
                                                                                      {"侠友: ", 180},
                                                                                      {"龙虎榜: ", 96},
                                                                                      {"攻击: ", 460},
                                                                                      {"忽视防守: ", 328}}) {
        EXPECT_EQ(player.node(text).at.y, y) << text;
    }
    for (const auto& [text, x] :
         std::initializer_list<std::pair<const char*, float>>{{"信息", 170}, {"属性", 480}, {"成就", 790}}) {
        EXPECT_EQ(player.node(text).at, (Point{x, 502})) << text;
    }
    const driver::Sight points = player.node(PointsButton);
    // Taking the anchor's share of the size off the position gives the lower-left corner whatever
    // the anchor is. The height follows from the points line: 284 - 18 = 266.
    const Point corner = points.at - Point{points.anchor.x * points.size.width, points.anchor.y * points.size.height};
    EXPECT_EQ(corner, (Point{195, 266})) << "its lower-left corner, 150 right of and 18 below the points line";
    const driver::Sight first = player.node("PlayerInfo/title_level.png");
    // The picture is placed by its middle, so its upper-left corner lies at 680, 460, level with
    // the first line of the text columns.
    EXPECT_EQ(first.at, (Point{680 + first.size.width / 2, 460 - first.size.height / 2}));
    EXPECT_EQ(player.node("PlayerInfo/title_weapon.png").at.x, first.at.x + first.size.width + 32);
}

TEST_F(InfoJourney, AReachedTitleCanBeWorn) {
    server.role().title.value3 = 8;
    // 99 is one short of the 100 that 状元 asks for, so that line is the next level on offer and the
    // one for 200 stays hidden.
    server.role().title.value10 = 99;
    player.tap(Head);
    player.tap("PlayerInfo/title_hit_BW.png");
    EXPECT_TRUE(player.sees("未解锁") && player.sees("赏者    通缉1人"));
    EXPECT_FALSE(player.sees(Wear));
    player.tap("未解锁");

    player.tap("PlayerInfo/title_weapon2.png");
    EXPECT_TRUE(player.sees("680 68000%"));
    player.tap(Outside);
    player.tap("PlayerInfo/title_weapon.png");
    shot("title_popup");
    EXPECT_GE(player.node("圣者    拥有所有可锻造装备各20件").bounds.y, 0)
        << "the eighth long line stays on the screen";
    player.tap(Outside);

    player.tap("PlayerInfo/title_level.png");
    EXPECT_TRUE(player.sees("状元    100级")) << "the next level";
    EXPECT_FALSE(player.sees("200级"));
    player.tap(Wear);
    // Zero is a real title id here, that of the first picture in the grid, and must not be taken
    // for "no title".
    EXPECT_EQ(server.last<pt_ROLE_SetTitle_REQ>().titleId, 0);
    EXPECT_TRUE(player.sees("168级 武当英雄"));

    // After a refusal the message appears and the header keeps the title worn before, so the title
    // must not change until the server has agreed.
    server.refuse<pt_ROLE_SetTitle_REQ>("称号尚未获得");
    player.tap("PlayerInfo/title_fight.png");
    player.tap(Wear);
    EXPECT_TRUE(player.sees("称号尚未获得") && player.sees("168级 武当英雄"));
}

TEST_F(InfoJourney, PointsAreSpentUntilNoneAreLeft) {
    player.tap(Head);
    player.tap(PointsButton);
    shot("points_popup");
    EXPECT_EQ(player.node("升级点数:9").at, (Point{480, 542}));
    const driver::Sight blood = player.node("2705");
    EXPECT_EQ(blood.at, (Point{640, 433}));
    EXPECT_EQ(blood.anchor.x, 1);
    EXPECT_EQ(player.nodes(Add).front().at, (Point{677, 442}));
    // The driver counts the buttons from zero and the request counts the rows from one, so index 1
    // is sent as row 2.
    player.tap(Add, 1);
    EXPECT_EQ(server.last<pt_ROLE_UsePoints_REQ>().row, 2);
    EXPECT_TRUE(player.sees("5330") && player.sees("升级点数:8"));
    // Fighting power costs three points: the 8 left after the first purchase become 5 and then 2.
    // The third try below finds no button to press, because 2 is less than 3.
    player.tap(Add, 3);
    player.tap(Add, 3);
    EXPECT_TRUE(player.sees("战斗力: 170"));
    EXPECT_THROW(player.tap(Add, 3), driver::Stuck) << "two points do not buy fighting power";

    server.refuse<pt_ROLE_UsePointsFast_REQ>("稍后再试");
    player.tap("推荐加点");
    player.tap("稍后再试");
    server.restore<pt_ROLE_UsePointsFast_REQ>();
    player.tap("推荐加点");
    // The recommendation spends the last two points at once. With none left the add buttons go,
    // and so does the panel's own button for this popup.
    EXPECT_TRUE(player.sees("升级点数:0"));
    EXPECT_FALSE(player.tryTap(Add));
    player.tap(BackButton);
    EXPECT_THAT(player.popups(), IsEmpty());
    EXPECT_FALSE(player.sees(PointsButton));
}

TEST_F(InfoJourney, ABeginnerReadsADescriptionBeforeThePopupLetsGo) {
    g_Player.level = 4;
    g_Player.guideStep = 34;
    screens().popupPoints();
    EXPECT_EQ(player.count(Add), 2u);
    EXPECT_EQ(player.nodes(Add).front().at.y, 442 - 80) << "a row without a button leaves a longer step";
    EXPECT_EQ(player.node("Common/button_normal.png").at, BackButton) << "shown, though it does nothing yet";
    // At step 34 this touch does nothing, which the next tap proves by still finding the
    // description button.
    player.tap(Outside);
    player.tap("PlayerInfo/descBtn0.png", 0);
    EXPECT_TRUE(player.sees("PlayerInfo/blood_desc.png"));
    // The first touch outside takes down the description and the second the popup itself, which is
    // free to close once a description has been read.
    player.tap(Outside);
    player.tap(Outside);
    EXPECT_FALSE(player.sees("推荐加点"));
    EXPECT_EQ(g_Player.guideStep, 36);
}

TEST_F(InfoJourney, OnlyThePopupsOwnGuideStepsHoldItAgainstATouchOutside) {
    // The steps on either side of the held pair are included: 32 and 35 must let go, 33 and 34
    // must hold.
    for (const auto& [step, held] : std::initializer_list<std::pair<int32_t, bool>>{
             {20, false}, {32, false}, {33, true}, {34, true}, {35, false}, {200, false}}) {
        g_Player.guideStep = step;
        screens().popupPoints();
        player.tap(Outside);
        EXPECT_EQ(player.sees("推荐加点"), held) << "step " << step;
        // A held popup is still open at this point and would otherwise stand in the way of the
        // next step's popup.
        screens().closePopupById(Slot::Points);
    }
}

TEST_F(InfoJourney, EveryHoleOfTheGuidesTourLiesOverItsControl) {
    player.tap(Head);
    g_Player.guideStep = 93;
    player.tap(PointsButton);
    for (const char* row : {"blood", "energy", "gas", "fight", "wallet"}) {
        // Each hole lies over a row's description button, so the tap must open that row's picture.
        // Closing it moves the guide on to the next row.
        tapGuideHole();
        EXPECT_TRUE(player.sees(fmt::format("PlayerInfo/{}_desc.png", row))) << row;
        player.tap(Outside);
    }
    for (const int32_t row : {2, 3}) {
        tapGuideHole();
        EXPECT_EQ(server.last<pt_ROLE_UsePoints_REQ>().row, row);
    }
    tapGuideHole();
    EXPECT_EQ(g_Player.guideStep, 918);
    tapGuideHole();
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(InfoJourney, TheGuideHasThePointsSpentAsRecommended) {
    g_Player.guideStep = 110;
    screens().popupPoints();
    tapGuideHole();
    EXPECT_EQ(g_Player.upgradePoints, 0);
    shot("points_popup_advice");
    const driver::Sight speaker = player.node(schoolPicture(g_Player.school));
    const driver::Sight advice = player.node("Guide/guide_addpoint.png");
    constexpr float AdviceScale = 1.5f;
    // The size read from the node is already enlarged by 1.5, while the offset is made of the
    // unscaled half width. A picture 200 wide, drawn 300 wide, would stand 300 / 1.5 / 2 + 10 =
    // 110 to the right.
    EXPECT_NEAR(advice.at.x, speaker.bounds.center().x + advice.size.width / AdviceScale / 2 + 10, 0.5)
        << "its own half width and 10 right of the speaker's middle";
    EXPECT_NEAR(advice.at.y, speaker.bounds.y, 0.5) << "level with the speaker's bottom";
    tapGuideHole();
    EXPECT_EQ(g_Player.guideStep, 920);
    EXPECT_FALSE(player.sees("推荐加点"));
}

}  // namespace
}  // namespace bxxl
