/*
 * Takes the client from the title's notice through the server list to an account or a new
 * character, and checks what it keeps between runs. Tests set up the platform's values and the
 * server's behaviour, then call restart to see how a fresh start copes with them. The server's
 * settings, the cached list and the last chosen server all outlive a restart, so the order of
 * these steps decides what each run finds. Waiting is done by running the clock, as the fallback
 * to the cached list depends on it.
 */
#include <fstream>

#include "engine/director.h"
#include "login/servers/section_list_layer.h"
#include "login/title/login_layer.h"
#include "tests/support/login_journey.h"
#include "tests/support/scene_nodes.h"

namespace bxxl {
namespace {

using Servers = std::vector<SectionData_NET>;

constexpr const char* Entry = "Login/login_btn.png";

class Title : public LoginJourney {
protected:
    // The entry button comes only after the notice has gone, so the notice must be showing when
    // this is called.
    void askForServers() {
        dismiss("欢迎");
        player.tap(Entry);
    }

    // The entry carries the practice server's real port, so choosing it can lead to a login. An
    // entry with another port cannot.
    SectionData_NET reachable(int32_t id, const char* name) { return {id, practice::Host, server.gamePort(), name}; }
    std::filesystem::path cacheFile() const { return java.storage / "sectionData.dat"; }
};

TEST_F(Title, ShowsTheNoticeAndThenTheServers) {
    shot("title-notice");
    const engine::Rect notice = shownPicture("MapBg/pass_desc.png")->worldBounds();
    // 300 + 360 / 2 = 480, the middle of a screen 960 wide.
    EXPECT_EQ(std::pair(notice.x, notice.width), std::pair(300.f, 360.f));
    EXPECT_NEAR(notice.center().y, ScreenCenter.y, 0.5);
    const engine::Label* heading = shownLabel("欢迎来到练习江湖！\n轻触任意处继续");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->color(), engine::Colors::Yellow);
    EXPECT_EQ(heading->fontSize(), 24);
    EXPECT_EQ(std::pair(heading->face(), heading->bold()), std::pair(std::string("Verdana-Bold"), true));
    const std::string veteranLine =
        fmt::format("老手：账号 {}，密码 {}", practice::VeteranAccount, practice::PracticePassword);
    for (const std::string& line : {std::string("新手：选区之后点“快速游戏”"), veteranLine}) {
        const engine::Label* green = shownLabel(line);
        ASSERT_NE(green, nullptr) << line;
        EXPECT_EQ(std::pair(green->face(), green->bold()), std::pair(std::string("Verdana-Bold"), true)) << line;
    }
    EXPECT_EQ(shownLabel("v1.1.7")->worldBounds().origin(), engine::Point(0, 0));
    dismiss("欢迎来到练习江湖！\n轻触任意处继续");
    shot("title");
    player.tap(Entry);
    shot("server-list");
    EXPECT_EQ(player.find("一区").y, 320);
    EXPECT_EQ(player.find("二区").y, 245);
    const auto request = server.last<pt_SectionGet_REQ>();
    // The request carries the version as the number 117, where the label reads v1.1.7.
    EXPECT_EQ(std::tie(request.versionCode, request.machineId, request.platformText),
              std::tuple(117, "test-machine", "android"));
    EXPECT_TRUE(player.sees("碧霄云海(上次登录)"));

    // Bars lie 75 apart, so the sixth starts at 320 - 5 * 75 = -55, below the screen. Dragging up
    // by 250 overshoots, and within the second that follows the list settles back to 142.5. The
    // phase below shows that the drag chose no server.
    player.drag({480, 200}, {480, 450});
    player.run(1);
    EXPECT_NEAR(player.find("六区").y, 142.5, 0.5) << "a long list settles with its last bar in view";
    EXPECT_EQ(session().phase, Phase::Gateway);
    player.tap("六区");
    // The index counts places in the list from zero, while the id is the section's own, so the
    // sixth bar gives 5 and 6.
    EXPECT_EQ(std::pair(session().serverIndex, session().serverId), std::pair(5, 6));

    // Two entries share the id 6 and only the first gets a bar. The mark of the last login follows
    // the id through the restart, not the name.
    server.answer<pt_SectionGet_REQ>(Servers{reachable(1, "甲"), reachable(6, "乙"), reachable(6, "丙")});
    restart();
    askForServers();
    EXPECT_THAT(player.texts(), testing::ElementsAre("甲", "乙(上次登录)"));
}

// Only travel up or down makes a touch a drag, and going back to where it began does not undo it.
TEST_F(Title, AServerBarFiresUnlessTheTouchTravelledUpOrDown) {
    askForServers();
    const float bar = player.find("二区").y;
    // The touch ends where it began, but its 30 points upward have already made it a drag.
    player.drag({{480, bar}, {480, bar + 30}, {480, bar}});
    player.run(1);
    EXPECT_EQ(session().phase, Phase::Gateway);
    // 120 points sideways and 9 down still count as a tap.
    player.drag({480, bar + 9}, {600, bar});
    EXPECT_EQ(std::pair(session().phase, session().serverId), std::pair(Phase::GameLogin, 2));
}

TEST_F(Title, ASilentGatewayGivesWayToTheCachedList) {
    // The cached list is used only on a channel other than zero. The first visit writes the file
    // that the silent run later falls back on.
    java.channelId = 7;
    askForServers();
    server.ignore<pt_SectionGet_REQ>();
    restart();
    askForServers();
    // After 5 s the client is still waiting, and by 5.6 s it has opened the cached list.
    player.run(5);
    EXPECT_EQ(player.screen(), ScreenId::Title);
    player.run(0.6f);
    EXPECT_EQ(player.screen(), ScreenId::Section);

    // The gateway's late list has another order than the bars.
    server.push(pt_SectionGet_RESP::id, Servers{{2, practice::Host, 1, "二区"}, reachable(1, "一区")});
    settle();
    // The first bar now stands at the second place of the late list. Taking the choice by index
    // would give the other section, whose port is 1, and the login below could not succeed.
    player.tap("一区");
    EXPECT_EQ(session().chosenServer()->sectionId, 1);
    submitAccount(practice::VeteranAccount);
    awaitMainScene();
}

// The file holds the last answer as it came, so a refusal replays as the refusal did.
TEST_F(Title, TheCachedListIsTheLastAnswerByteForByte) {
    java.channelId = 7;
    askForServers();
    // The good list is kept here, because the refusal that follows overwrites the file.
    const std::string list = contentsOf(cacheFile());
    server.refuse<pt_SectionGet_REQ>("维护中");
    restart();
    askForServers();
    dismiss("维护中");
    EXPECT_EQ(contentsOf(cacheFile()).substr(0, 3), std::string("\x00\x12\xfe", 3));

    // Nothing new arrives in this run, so the prompt that appears can only come from the file.
    server.ignore<pt_SectionGet_REQ>();
    restart();
    askForServers();
    player.run(6);
    dismiss("维护中");
    EXPECT_EQ(player.screen(), ScreenId::Title);

    // A list cut short still opens, with what its bytes hold.
    { std::ofstream(cacheFile(), std::ios::binary) << list.substr(0, list.size() - 1); }
    restart();
    askForServers();
    player.run(6);
    EXPECT_EQ(player.screen(), ScreenId::Section);
    EXPECT_TRUE(player.sees("一区"));
}

TEST_F(Title, TheCachedListIsNotForChannelZeroNorForAFileWithoutAnId) {
    askForServers();
    server.ignore<pt_SectionGet_REQ>();
    // The first round has an intact file and is stopped by channel zero alone. The file is then
    // cut to one byte, so the second round has a usable channel but too few bytes for an id.
    // resize_file throws if there is no file, which also proves that one was written.
    for (const int channel : {0, 7}) {
        java.channelId = channel;
        restart();
        askForServers();
        player.run(6);
        EXPECT_EQ(player.screen(), ScreenId::Title);
        std::filesystem::resize_file(cacheFile(), 1);
    }
}

TEST_F(Title, AfterAReturnTheEntryButtonComesWhateverBecomesOfTheNotice) {
    const auto returnToTitle = [&] {
        screens().exitToLogin();
        settle();
    };
    returnToTitle();
    EXPECT_FALSE(player.sees(Entry));
    dismiss("欢迎");
    EXPECT_TRUE(player.sees(Entry));

    // Here the button comes by itself some time after the prompt is closed, as it also does when
    // no notice arrives at all.
    server.refuse<pt_SectionGetGonggao_REQ>("没有公告");
    returnToTitle();
    dismiss("没有公告");
    EXPECT_FALSE(player.sees(Entry)) << "a refused notice is only a prompt";
    player.waitFor(Entry);

    server.ignore<pt_SectionGetGonggao_REQ>();
    returnToTitle();
    player.waitFor(Entry);

    // The entry button only asks; it leaves the connecting to the session.
    server.setReachable(false);
    returnToTitle();
    dismiss("网速不给力");
    // The server can be reached again before the tap, so all that is missing is a connection. The
    // earlier requests are forgotten so that the count below belongs to this tap alone.
    server.setReachable(true);
    server.forgetRequests();
    player.tap(Entry);
    EXPECT_EQ(player.screen(), ScreenId::Title);
    EXPECT_EQ(server.count<pt_SectionGet_REQ>(), 0);
}

TEST_F(Title, BackClosesTheAccountPanelBeforeItEndsTheGame) {
    chooseServer();
    player.back();
    EXPECT_FALSE(player.sees("Login/btn_login_down.png"));
    EXPECT_FALSE(engine::director().hasEnded());
    player.back();
    EXPECT_TRUE(engine::director().hasEnded());

    // The platform is set before the restart, and no panel is open, so a single press decides:
    // platforms 1 and 5 end the game and 2 does not.
    for (const auto& [platform, ends] : {std::pair(1, true), {2, false}, {5, true}}) {
        java.platformId = platform;
        restart();
        player.back();
        EXPECT_EQ(engine::director().hasEnded(), ends) << platform;
    }
}

TEST_F(Title, TheLoginRewardIsShownOnceAndHoldsTheGuideBack) {
    chooseServer();
    player.tap("Login/btn_quick_down.png");
    player.tap("Login/btn_begin_down.png");
    // Holding back the configuration stops the client short of the main scene. That leaves time to
    // set the reward text, and the answer pushed by hand then lets it go on.
    server.ignore<pt_DATA_GetConfig_REQ>();
    createCharacter();
    session().loginRewardText = "今日登录奖励：金创药 x3";
    server.push(pt_DATA_GetConfig_RESP::id, ConfigData_NET{});
    awaitMainScene();
    shot("login-reward");
    EXPECT_TRUE(screens().isYetGuide);
    dismiss("今日登录奖励");
    EXPECT_FALSE(screens().isYetGuide);
    // The emptied text is what keeps the reward from being shown a second time.
    EXPECT_EQ(session().loginRewardText, "");
}

TEST_F(Title, ADownloadIsSavedOnlyIfItSucceeded) {
    // The body has a zero byte in the middle, so its length is given and the file must hold all 3
    // bytes. The failed download that follows has the same name and must leave that file as it is.
    LoginLayer::onHttpRequestCompleted({.tag = "news.dat", .code = 200, .succeeded = true, .body = {"a\0b", 3}});
    LoginLayer::onHttpRequestCompleted({.tag = "news.dat", .code = 404, .body = "gone", .error = "not found"});
    EXPECT_EQ(contentsOf(java.storage / "news.dat"), std::string("a\0b", 3));
    EXPECT_TRUE(log.contains("error buffer: not found"));
}

TEST_F(Title, TheUnusedRoadAsksHowToLogIn) {
    askForServers();
    // Called directly with an index. The server list is fetched first so that the session has a
    // server at that place.
    SectionListLayer::menuSelectCallBack(2);
    settle();
    shot("login-way");
    player.tap("快速登陆");
    EXPECT_FALSE(player.sees("请选择登陆方式"));
    EXPECT_EQ(session().serverIndex, 2);
    EXPECT_TRUE(screens().popupAt(Slot::Loading));
}

}  // namespace
}  // namespace bxxl
