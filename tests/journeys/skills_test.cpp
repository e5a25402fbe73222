/*
 * Plays a veteran account through the training room, the training of the partner's skills and the
 * list of training records, against a practice server. The fixture logs in first; a test then taps
 * and drags by picture or text and compares what is drawn with the requests the server received.
 * Client and server hold separate copies of the role, so a test changes the client's copy to try
 * its own checks and the server's copy to shape the next answer. Requests are counted over the
 * whole test, which lets a late count speak for earlier steps too.
 */
#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "tests/support/journey.h"
#include "tests/support/main_scene.h"
#include "tools/server/world.h"
#include "tools/server/world/roles.h"
#include "ui/guide/shielding_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

namespace world = practice::world;

constexpr const char* Study = "Common/liangong_normal.png";
constexpr const char* Train = "Skill/skill_button.png";
constexpr const char* Use = "Common/shiyong_normal.png";
// Longer than the study animation. At 0.8 s the close button still does nothing, so a step that
// taps again after a study runs this long first.
constexpr float AnimationSeconds = 2.5f;

class SkillJourney : public Journey {
protected:
    void SetUp() override {
        launch();
        logInAsVeteran();
    }

    void openRoom() {
        openBuilding(player, "练功室");
        player.waitFor(ScreenId::Skill);
    }

    // Training for the veteran's partner, as the detail screen opens it.
    int32_t openFriendTraining() {
        const int32_t friendId = world::RoleId::VeteransPartner;
        screens().hideStatusBars();
        screens().sceneToDaiLian(friendId, server.findRole(friendId)->data.faction);
        send(pt_ROLE_SkillGetStudyRecord_REQ{.roleId = g_Player.roleId, .targetRoleId = friendId});
        settle();
        return friendId;
    }

    // Drags 500 points to the left and gives the page 0.4 s to come to rest before anything on it
    // is looked up.
    void turnPage() {
        player.drag({800, 290}, {300, 290});
        player.run(0.4f);
    }
};

TEST_F(SkillJourney, BuyingTheNeededWeaponLetsThePlayerStudy) {
    // The veteran starts with three wooden swords, so -3 leaves none. The server's result is
    // handed to the client so that both sides agree before the room is built and checks its
    // requirements.
    screens().changeWeaponData(server.role().giveWeapon(world::Weapon::WoodenSword, -3));
    openRoom();
    shot("training-room");
    // Four cards a page, at (28, 296), (488, 296), (28, 55) and (488, 55).
    EXPECT_EQ(player.node("比翼剑法").at, (Point{28 + 120, 296 + 208}));
    const driver::Sight cost = player.node("银两:-3000");
    EXPECT_EQ(cost.at, (Point{488 + 292, 55 + 206}));
    EXPECT_EQ(cost.fontSize, 16);
    EXPECT_EQ(player.node("武器不足").at, (Point{488 + 330, 55 + 31}));
    EXPECT_EQ(player.node("攻/防:+34%").at, (Point{480, 45}));
    player.tap("Weapon/weapon_1.png");
    player.tap("购买");
    player.tap(ScreenCenter);
    EXPECT_TRUE(player.sees("武器不足")) << "the room weighs its obstacles again only when it is entered";
    player.tap("Common/close.png");
    openRoom();
    EXPECT_FALSE(player.sees("武器不足"));

    // The first study leaves the layer at 10 of 20 and the second completes it. Only then does the
    // total rise from +34% to +36% and the price from 3000 to 3300.
    player.tap(Train);
    EXPECT_EQ(server.last<pt_ROLE_SkillStudy_REQ>().skillId, 23);
    EXPECT_TRUE(player.sees("1层(10/20)"));
    player.run(0.8f);
    shot("training-animation");
    // The cost flies past at 40 points drawn twice as large.
    const driver::Sight flying = player.node("银两  -3000");
    EXPECT_EQ(flying.fontSize, 40);
    EXPECT_EQ(flying.color, Colors::Yellow);
    // The animation is still running, so this tap must leave the room open. The same tap after the
    // full wait leads to the main menu.
    player.tap("Common/close.png");
    EXPECT_EQ(player.screen(), ScreenId::Skill);
    player.run(AnimationSeconds);
    player.tap(Train);
    EXPECT_TRUE(player.sees("-->攻/防 +4% 强攻 2%"));
    EXPECT_TRUE(player.sees("银两:-3300"));
    EXPECT_TRUE(player.sees("攻/防:+36%"));
    player.run(AnimationSeconds);
    player.tap("Common/close.png");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(SkillJourney, ABookOpensALayerAndInsightFinishesOne) {
    openRoom();
    turnPage();
    shot("training-room-general");
    // Several cards carry the same button, so the tap is aimed at the one nearest the skill's
    // name.
    player.tapNear("点击升级", "吐纳心法");
    player.tap("升级");
    EXPECT_TRUE(player.sees("能够练完 6层"));
    EXPECT_EQ(ownedItems(world::Item::FirstSkillBook), 2);

    player.tapNear("Common/dunwu_normal.png", "吐纳心法");
    player.tap(Use);
    EXPECT_TRUE(player.sees("4层(0/80)"));
    EXPECT_EQ(ownedItems(world::Item::InsightPill), 2);

    player.tapNear(Study, "踏雪无痕");
    EXPECT_TRUE(player.sees("残卷不足"));
    // The missing fragments are noticed before anything is sent. The count also covers the steps
    // above: neither the book nor the pill goes through the study request.
    EXPECT_EQ(server.count<pt_ROLE_SkillStudy_REQ>(), 0);
}

TEST_F(SkillJourney, AStudyThatIsRefusedLateOrUnaffordableEndsCleanly) {
    openRoom();
    server.refuse<pt_ROLE_SkillStudyFere_REQ>("侠侣不在线");
    player.tapNear(Study, "比翼剑法");
    player.tap("侠侣不在线");
    player.run(AnimationSeconds);
    // Once the refusal is tapped away and the animation is over, neither a prompt nor the loading
    // overlay may remain.
    EXPECT_THAT(player.popups(), testing::IsEmpty());

    // With no answer the overlay outlives the animation, and it is the one popup left. The refusal
    // pushed by hand afterwards has to clear it, or the next tap would not reach the card.
    server.ignore<pt_ROLE_SkillStudy_REQ>();
    player.tapNear(Study, "绵掌");
    player.run(AnimationSeconds);
    EXPECT_THAT(player.popups(), testing::ElementsAre(static_cast<int>(Slot::Loading)));
    server.pushRaw(pt_ROLE_SkillStudy_RESP::id, int8_t{-1}, std::string("忙"));
    settle();

    // Only the client's silver changes, so the shortage is found without asking the server. The
    // single request counted below is the unanswered one from before.
    g_Player.silver = 5;
    player.tapNear(Study, "绵掌");
    EXPECT_TRUE(player.sees("银两不足"));
    EXPECT_EQ(server.count<pt_ROLE_SkillStudy_REQ>(), 1);
}

TEST_F(SkillJourney, EveryPageOfSkillsCanBeReached) {
    // Six more skills lengthen the table. The room is then released so that openRoom builds it
    // from the longer table, and three turns from the first page lead to the fourth.
    for (int32_t id = 201; id <= 206; ++id) {
        session().skillTable.push_back({.skillId = id, .name = fmt::format("绝学{}", id), .value3 = 99});
    }
    screens().release(ScreenId::Skill);
    openRoom();
    for (int page = 1; page < 4; ++page) turnPage();
    EXPECT_TRUE(player.sees("绝学206"));
}

TEST_F(SkillJourney, TheGuideLeadsThroughAStudyAndOut) {
    openRoom();
    // The step is set while the room is already open, so the guide has to be refreshed by hand.
    // The study, the tap on the hint and the close together carry it from 20 to 23.
    g_Player.guideStep = 20;
    screens().UpdataSkillLayerGuide();
    shot("training-guide");
    player.tapNear(Study, "绵掌");
    player.tap("每突破一层");
    player.run(AnimationSeconds);
    player.tap("Common/close.png");
    EXPECT_EQ(g_Player.guideStep, 23);
}

// The study step's hole lies over the lower left card's study button. Where that card has none, there is no mask, which
// would leave nothing to press.
TEST_F(SkillJourney, AtTheStudyStepTheHoleLiesOverTheLowerLeftStudyButton) {
    // Set before the room opens, since here it is the opening itself that has to place the mask.
    g_Player.guideStep = 104;
    openRoom();
    shot("training-guide-study");
    const auto* mask = screens().find<ShieldingLayer>();
    ASSERT_TRUE(mask);
    // Relative to the card's corner at (28, 55) the hole begins at (280, 25). Its centre, (378,
    // 102.5), is where the tap below lands, and the request count proves that the button lies
    // beneath it.
    EXPECT_EQ(mask->hole(), (Rect{308, 80, 140, 45}));
    EXPECT_EQ(player.nodes("Skill/skill_bg1.png").at(2).bounds.origin(), (Point{28, 55}));
    player.tap(mask->hole().center());
    EXPECT_EQ(server.count<pt_ROLE_SkillStudy_REQ>(), 1);
    player.run(AnimationSeconds);
    EXPECT_EQ(g_Player.guideStep, 105);
    player.tap("Common/close.png");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(SkillJourney, AtTheStudyStepACardWithoutItsButtonGetsNoMask) {
    g_Player.guideStep = 104;
    g_Player.level = 5;  // the lower left card opens at level 10
    openRoom();
    EXPECT_TRUE(player.sees("等级10解锁"));
    EXPECT_EQ(screens().find<ShieldingLayer>(), nullptr);
}

TEST_F(SkillJourney, TrainingForAFriendCostsHalf) {
    const int32_t friendId = openFriendTraining();
    shot("friend-training");
    EXPECT_FALSE(player.sees("比翼剑法"));
    EXPECT_TRUE(player.sees("银两:-90"));
    // The list draws over the whole screen but scrolls only for touches below its top.
    const float firstRow = player.node("飘雪掌").at.y;
    // This touch begins above the list's scrolling area, so the row must not move. The next one
    // begins inside it and takes the row along by its 40 points; the drag after the checks puts
    // the row back.
    player.drag({480, 610}, {480, 700});
    EXPECT_EQ(player.node("飘雪掌").at.y, firstRow);
    player.drag({480, 300}, {480, 340});
    EXPECT_NEAR(player.node("飘雪掌").at.y, firstRow + 40, 1);
    EXPECT_EQ(player.node("飘雪掌").clip, (Rect{0, 0, 960, 640})) << "drawn wherever it is scrolled";
    player.drag({480, 340}, {480, 300});

    // Changed on the server only, so the client learns of it from the answer. 300 pays for one
    // training, and what is left is too little for a row, which then shows the shortage.
    server.role().data.silver = 300;
    player.tapNear(Train, "飘雪掌");
    EXPECT_EQ(server.last<pt_ROLE_SkillStudy2_REQ>().friendId, friendId);
    EXPECT_TRUE(player.sees("已代练：1次"));
    EXPECT_TRUE(player.sees("银两不够"));
    EXPECT_THAT(player.popups(), testing::ElementsAre(static_cast<int>(Slot::Loading)))
        << "the answer is in, and the overlay waits for the list's next tick";
    player.run(1);
    EXPECT_THAT(player.popups(), testing::IsEmpty());

    // The client still counts on its old qi and sends the request, so the shortage comes back as
    // the server's refusal.
    server.role().data.qi = 0;
    player.tapNear(Train, "飘雪掌");
    player.run(1);  // a refusal too leaves the overlay to the next tick
    player.tap("气不足");
    player.tap("返回");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);

    // A late answer builds the screen again, unshown.
    send(pt_ROLE_SkillGetStudyRecord_REQ{.roleId = g_Player.roleId, .targetRoleId = friendId});
    settle();
    EXPECT_NE(screens().built(ScreenId::DaiLian), nullptr);
    EXPECT_FALSE(screens().isAttached(ScreenId::DaiLian));
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

// After an answer a row is tried for silver and then for qi, and the later shortage is the one it shows.
TEST_F(SkillJourney, AFriendsRowShortOfSilverAndQiShowsTheQi) {
    const int32_t friendId = openFriendTraining();
    // Makes sure that a training button is there to begin with; otherwise its absence at the end
    // would prove nothing.
    ASSERT_TRUE(player.sees(Train));

    practice::Role& role = server.role();
    role.data.silver = 0;
    role.data.qi = -1;
    const auto& [skillId, skill] = *server.findRole(friendId)->skills.begin();
    // Pushed without a request, this stands for the answer to a training of the partner's first
    // skill. It carries both shortages at once, which a training played through the screen would
    // not easily bring about.
    server.push(pt_ROLE_SkillStudy2_RESP::id, role.data, skill,
                RoleSkillRecordData_NET{role.id(), role.data.nickname, friendId, skillId, 1});
    settle();
    EXPECT_TRUE(player.sees("气不足"));
    EXPECT_FALSE(player.sees("银两不够"));
    EXPECT_FALSE(player.sees(Train));
}

// An answer that comes after the screen was left fills a screen built for it; the next visit's answer replaces those
// rows rather than adding to them.
TEST_F(SkillJourney, ALateAnswerLeavesNoTrainingRecordListedTwice) {
    screens().hideStatusBars();
    screens().sceneToDaiLianRecord();
    player.tap("返回");
    send(pt_ROLE_SkillGetStudyRecordForme_REQ{.roleId = g_Player.roleId});
    settle();
    ASSERT_NE(screens().built(ScreenId::DaiLianRecord), nullptr);

    screens().sceneToDaiLianRecord();
    send(pt_ROLE_SkillGetStudyRecordForme_REQ{.roleId = g_Player.roleId});
    settle();
    const auto& records = session().trainingRecords;
    ASSERT_THAT(records, testing::Not(testing::IsEmpty()));
    // The same text may rightly belong to several records, so the rows drawn are compared with the
    // records held and not with one. Rows added twice would make the first number the larger.
    EXPECT_EQ(player.count(records.front().text2),
              std::ranges::count(records, records.front().text2, &RoleSkillRecordData_NET::text2));
}

TEST_F(SkillJourney, TheTrainingRecordsLeadToTheirTrainers) {
    screens().hideStatusBars();
    screens().sceneToDaiLianRecord();
    send(pt_ROLE_SkillGetStudyRecordForme_REQ{.roleId = g_Player.roleId});
    settle();
    shot("training-records");
    // Rows 60 apart, the first 20 below the list's top, which is half the title's height under 620.
    const float secondRow = 620 - player.node("功夫代练记录").size.height / 2 - 20 - 60;
    const Rect name = player.node("慕容雪").bounds;
    EXPECT_EQ(name.x, 110);
    EXPECT_NEAR(name.center().y, secondRow, 1);
    EXPECT_EQ(player.node("梯云纵").at, (Point{250, secondRow}));
    // Left unanswered, the request can be checked without the detail screen filling. The loading
    // overlay then stays up and has to be dismissed by hand before going back to the records,
    // which must still be listed.
    server.ignore<pt_ROLE_GetOtherRoleDetail_REQ>();
    player.tap("慕容雪");
    EXPECT_EQ(server.last<pt_ROLE_GetOtherRoleDetail_REQ>().targetRoleId, 2002);

    screens().disMissLoading();
    screens().detailBack();
    EXPECT_TRUE(player.sees("梯云纵"));
    player.tap("返回");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

}  // namespace
}  // namespace bxxl
