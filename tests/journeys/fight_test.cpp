/*
 * Drives the client through what follows a fight: the intro scene, the result popup, the log line
 * on the current screen and the guide step sent on closing, and also the guess-fist record list.
 * Results are computed from two server roles, then single fields are overwritten to fix a case
 * before screens() gets them. What is drawn is read through player, and what the client sent
 * through server.
 */
#include "character/player_attribute.h"
#include "protocol/display/fight_result_data.h"
#include "protocol/display/player_data.h"
#include "tests/support/journey.h"
#include "tools/server/world.h"
#include "tools/server/world/fights.h"
#include "tools/server/world/roles.h"
#include "ui/layer_manage.h"
#include "world/fight/fight_log.h"

namespace bxxl {
namespace {

using namespace practice;
using testing::ElementsAre;
using testing::IsEmpty;

class FightJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        logInAsVeteran();
    }

    // Computes a result from the server's roles without sending a fight request, so the client
    // shows it with no round trip. The sparring partner has to exist in the world, since the
    // pointer found is dereferenced at once.
    FightResultData fight(FightKind kind = FightKind::Challenge) {
        const Role& opponent = *server.findRole(world::RoleId::SparringPartner);
        return FightResultData::from(world::fightResult(server.role(), opponent), kind);
    }
};

TEST_F(FightJourney, TheIntroShowsTheLatestOpponentAndEndsInTheResult) {
    FightResultData result = fight();
    result.reward = FightReward::Weapon;
    result.rewardWeaponCode = world::Weapon::Spear;
    screens().sceneToFight(result);
    EXPECT_FALSE(player.sees("Friend/fight_bg.png"));

    // The call above came without fight data and showed no intro. Of the two opponents set here
    // the second replaces the first, so tx8 has to appear for head8.
    screens().initFightData({.headKey = "head1.png", .school = 1});
    screens().initFightData({.headKey = "head8.png", .school = 4});
    screens().sceneToFight(result);
    player.run(0.9f);
    shot("fight-intro");
    EXPECT_TRUE(player.sees("Friend/tx3.png"));
    EXPECT_TRUE(player.sees("Friend/tx8.png"));
    EXPECT_FALSE(player.sees("战胜了"));

    player.waitFor("战胜了");
    shot("fight-result-with-weapon");
    EXPECT_FALSE(player.sees("Friend/fight_bg.png"));
    EXPECT_TRUE(player.sees("功夫加成 34%"));
    EXPECT_TRUE(player.sees("功夫加成 隐藏"));
    // The grown box fits the screen, and the reward's last line stands inside its lower border.
    const engine::Rect box = player.node("Common/popup_bg_b.png").bounds;
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.y + box.height, ScreenSize.height);
    // Heights grow upward, so box.y is the lower border and the name must start at least 10 above
    // it.
    EXPECT_GE(player.node(world::findWeapon(world::Weapon::Spear)->name).bounds.y, box.y + 10);
    player.tap(ScreenCenter);
    EXPECT_THAT(player.popups(), IsEmpty());
}

TEST_F(FightJourney, TheTitleTellsTheOutcomeAndOddValuesShowDefaults) {
    FightResultData lost = fight(FightKind::GateKeeper);
    lost.won = false;
    lost.opponent.id = 999;
    lost.reward = FightReward::Item;
    lost.rewardItemId = 99999;
    screens().popupFight(lost);
    EXPECT_TRUE(player.sees("你输了"));
    EXPECT_TRUE(player.sees("PlayerState/default_logo.png"));
    EXPECT_FALSE(player.sees("功夫加成"));

    lost.kind = FightKind::CloudAttic;
    lost.rewardItemId = world::Item::Potion;
    screens().popupFight(lost);
    shot("fight-result-lost-with-item");
    EXPECT_FALSE(player.sees("你输了"));
    EXPECT_TRUE(player.sees("金创药"));
}

TEST_F(FightJourney, TheCurrentScreenLogsTournamentFightsOnly) {
    // Stands in as the arena screen, and is obtained before the switch so that the switch lands on
    // it. Being a FightLog as well, it receives the lines.
    struct LoggingScreen : Screen, FightLog {
        void AddDataResult(const std::string& outcome, const std::string& gains) override {
            lines.push_back(outcome + "|" + gains);
        }
        std::vector<std::string> lines;
    };
    const auto& screen = screens().obtain<LoggingScreen>(ScreenId::Arena);
    screens().switchFromMainMenu(ScreenId::Arena, "");

    FightResultData result = fight(FightKind::Tournament);
    result.points = 7;
    screens().popupFight(result);
    // A dodge outranks the win in the outcome text, though won is unchanged. The challenge after
    // it adds no line.
    result.dodged = true;
    screens().popupFight(result);
    screens().popupFight(fight());
    EXPECT_THAT(screen.lines, ElementsAre("战胜了丐帮小乞|积分：7  摇摇点：0", "对方闪避了|积分：7  摇摇点：0"));
}

TEST_F(FightJourney, ClosingTheResultMovesTheGuideOn) {
    // Left unanswered, so the move from 109 to 110 is the client's own.
    server.ignore<pt_ROLE_LeaderStatus_REQ>();
    g_Player.guideStep = 109;
    screens().popupFight(fight());
    player.tap({20, 20});
    EXPECT_EQ(server.last<pt_ROLE_LeaderStatus_REQ>().step, 109);
    EXPECT_EQ(g_Player.guideStep, 110);
}

TEST_F(FightJourney, GuessFistRecordsWrapScrollAndAreShownOnce) {
    std::vector<GuessFistRecordData_NET> records(12,
                                                 {.text = "你出剪刀，醉三更出布，你赢了，从他手里赢得银两一万八千两"});
    records.front().text = "最近一局";
    records.back().text = "最早一局";
    server.answer<pt_ROLE_RPSRecordGet_REQ>(records);
    screens().showGuessFistRecord();
    settle();
    // A second answer while the list is open must not add its records again.
    server.push(pt_ROLE_RPSRecordGet_RESP::id, records);
    settle();
    shot("guess-fist-record-list");
    EXPECT_EQ(player.count("最近一局"), 1u);
    EXPECT_FALSE(player.sees("最早一局"));

    player.drag({480, 100}, {480, 630});
    EXPECT_TRUE(player.sees("最早一局"));
    player.tap({100, 300});
    // The same answer arriving after the list is closed must not open it again.
    server.push(pt_ROLE_RPSRecordGet_RESP::id, records);
    settle();
    EXPECT_THAT(player.popups(), IsEmpty());
}

}  // namespace
}  // namespace bxxl
