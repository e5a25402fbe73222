/*
 * Plays the way from the title to the main scene as a player would, by taps, typing and swipes,
 * and checks both the screens and the requests that reach the practice server. Most tests choose a
 * server, submit an account or register one, and wait for the main scene; others break off on the
 * way through refusals, dropped lines, forced logouts or late answers. Settings of the Java side
 * and the launch are changed before restart(), so that the next start runs with them. What the
 * client stored survives a restart, which is how the tests check remembered accounts.
 */
#include "engine/user_defaults.h"
#include "login/account/enter_layer.h"
#include "login/account/stored_account.h"
#include "net/net_mgr.h"
#include "platform/md5.h"
#include "platform/sdk_callbacks.h"
#include "tests/support/login_journey.h"
#include "tests/support/scene_nodes.h"
#include "tools/server/world/roles.h"

namespace bxxl {
namespace {

namespace RoleId = practice::world::RoleId;
using practice::PracticePassword;

using Login = LoginJourney;

TEST_F(Login, QuickStartLeadsANewcomerToTheMainScene) {
    chooseServer();
    shot("account-login");
    player.tap("Login/btn_quick_down.png");
    shot("account-quick");
    // The signature is the MD5 of the fields joined by &, with the signing key last. The key is
    // "practice" here; the registration test replaces it with its own.
    EXPECT_EQ(server.last<pt_UserCenter_FastRegedit_REQ>().signature, MD5("0&test-machine&android&practice").hex());
    player.tap("Login/btn_begin_down.png");
    createCharacter();
    awaitMainScene();

    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
    const RoleData_NET& role = server.role().data;
    EXPECT_TRUE(player.sees(fmt::format("{}/{}", role.blood, role.bloodMax)));
    EXPECT_TRUE(player.sees(fmt::format("{}/{}", role.energy, role.energyMax)));
    EXPECT_TRUE(player.sees(std::to_string(role.silver)));
    // The player typed neither of these, so they are taken from the requests the client sent.
    expectKeptSecret(server.last<pt_UserCenter_Login_REQ>().password);
    expectKeptSecret(server.last<pt_CheckLogin_REQ>().loginText3);
}

TEST_F(Login, ARestartRemembersTheAccountAndTheTables) {
    logInAsVeteran();
    restart();
    // Without this the count of mission requests below would include the first login.
    server.forgetRequests();
    chooseServer();
    EXPECT_TRUE(player.sees("veteran"));
    EXPECT_EQ(player.node("veteran").font, "Arial");
    EXPECT_FALSE(player.sees(PracticePassword));
    // Nothing is typed before this tap, so both name and password must come from what was stored.
    player.tap("Login/btn_login_down.png");
    awaitMainScene();
    EXPECT_EQ(g_Player.nickname, "云中鹤");
    // No request, yet a filled table: the missions were read from the cached file.
    EXPECT_EQ(server.count<pt_DATA_GetMission_REQ>(), 0);
    EXPECT_FALSE(session().missionTable.empty());
}

TEST_F(Login, AnUntickedBoxForgetsTheAccount) {
    // An earlier account is stored first, so the empty strings below prove that it was erased and
    // not just that nothing new was written.
    stored::setCredentials({"someone", "earlier123"});
    chooseServer();
    player.tap("Login/box_bg_checked.png");
    submitAccount(practice::VeteranAccount);
    awaitMainScene();
    EXPECT_EQ(engine::userDefaults().getString("loginname"), "");
    EXPECT_EQ(engine::userDefaults().getString("loginpsd"), "");
    // The name is still kept under this second key, whatever the box says.
    EXPECT_EQ(engine::userDefaults().getString("hfloginname"), "veteran");
}

TEST_F(Login, AWrongPasswordThenARightOne) {
    chooseServer();
    submitAccount("", "");
    dismiss("用户名不能为空");
    submitAccount("veteran", "");
    dismiss("密码不能为空");
    // Empty fields are caught on the client, before anything is sent.
    EXPECT_EQ(server.count<pt_UserCenter_Login_REQ>(), 0);
    submitAccount("veteran", "guesswork");
    dismiss("账号或密码错误");
    // The wrong password got as far as the user centre; the login check must not follow a refusal
    // there.
    EXPECT_EQ(server.count<pt_CheckLogin_REQ>(), 0);

    submitAccount("veteran");
    awaitMainScene();
    EXPECT_EQ(session().loginState, LoginState::LoggedIn);
    EXPECT_EQ(server.last<pt_CheckLogin_REQ>().versionCode, 117);
}

TEST_F(Login, RegisteringAndCreatingACharacterBeginsTheGuide) {
    launchSettings.signingKey = "othersig";
    restart();
    chooseServer();
    player.tap("Login/btn_register2_down.png");
    shot("account-register");
    // Each attempt breaks one rule. "linpi" has 5 characters where 6 are needed, "secret9" has 7
    // where 8 are needed, and "veteran" passes both rules but is already taken on the server.
    submitRegistration("linpi", "secret99");
    dismiss("账号6-12位字母、数字组成");
    submitRegistration("linpin", "secret9");
    dismiss("密码8位以上数字或字母组合");
    submitRegistration("veteran", "secret99");
    dismiss("该账号已被注册");
    EXPECT_TRUE(player.sees("secret99")) << "the register form shows the password as it is typed";
    submitRegistration("linpin", "secret99");
    // An account name and a password add their own fields in front, and the last part is the key
    // set at the start of the test.
    EXPECT_EQ(server.last<pt_UserCenter_Regedit_REQ>().signature,
              MD5("linpin&0&secret99&0&test-machine&android&othersig").hex());

    const auto swipe = [&](float distance) { player.drag(ScreenCenter, ScreenCenter + Point{distance, 0}); };
    shot("creation-sex");
    swipe(200);  // the popup is in the way
    player.tap("Login/btn_nv.png");
    EXPECT_TRUE(player.sees("(女)"));
    // The bottom row stands on one line, each control at its own middle, the sex caption from its left end.
    for (const auto& [control, x] : {std::pair{"Login/btn_xingbie.png", 152.f},
                                     {"AddSchool/random.png", 661.f},
                                     {"Login/enter_game.png", 810.f}}) {
        EXPECT_EQ(player.find(control), engine::Point(x, 38)) << control;
    }
    for (const auto& [picture, x] : {std::pair{"Login/nick_name.png", 338.f}, {"Login/et_bg.png", 507.f}}) {
        EXPECT_EQ(centerOf(*shownPicture(picture)), engine::Point(x, 38)) << picture;
    }
    EXPECT_FLOAT_EQ(shownLabel("(女)")->worldBounds().x, 222);
    player.tap("Login/enter_game.png");
    dismiss("昵称不能为空");
    player.tap({480, 38});
    player.type("云中鹤");
    // The nickname stands on the field's lower-left corner, a little inside the box's.
    EXPECT_EQ(player.node("云中鹤").bounds.origin(), engine::Point(399, 20));
    shot("creation");
    player.tap("Login/enter_game.png");
    dismiss("这个昵称已经有人用了");
    // Still the faction shown first: the swipe made while the popup was open moved nothing.
    EXPECT_EQ(server.last<pt_ROLE_ChooseFaction_REQ>().faction, 3);

    // Counted at one place a swipe, faction 3 goes to 4, 5 and 6, the fourth swipe finds nothing
    // further, and the swipe back gives 5. The next checks expect 5 in the middle and 4 to its
    // left by 80.
    for (const float distance : {-200.f, -200.f, -200.f, -200.f, 200.f}) swipe(distance);
    EXPECT_EQ(centerOf(*shownPicture("AddSchool/icon_fa05.png")), ScreenCenter);
    EXPECT_EQ(centerOf(*shownPicture("AddSchool/icon_fa04.png")), ScreenCenter - engine::Point(80, 0));
    // Replaces the nickname that was refused as taken; the server's next suggestion is the 凌听风
    // expected below.
    player.tap("AddSchool/random.png");
    player.tap("Login/enter_game.png");
    const auto made = server.last<pt_ROLE_ChooseFaction_REQ>();
    // Comparing tuples checks the four fields at once. Sex 2 is the choice made with the 女 button
    // at the start.
    EXPECT_EQ(std::tie(made.accountId, made.faction, made.nickname, made.sex),
              std::tuple(server.role().id(), 5, "凌听风", 2));
    awaitMainScene();
    player.waitFor("欢迎来到碧霄行录");
    expectKeptSecret("secret99");
}

TEST_F(Login, TheRoleListDeletesOneAndEntersAnother) {
    chooseServer();
    submitAccount(practice::WandererAccount);
    shot("role-list");
    // The bar was tapped at its middle, y 320, and comes to 315 below the top; the rows hang 165 under it, 50 apart.
    const float bar = player.find("一区").y;
    EXPECT_NEAR(bar, 325, 0.5);
    for (const int32_t id : {RoleId::Veteran, RoleId::SecondVeteran}) {
        const RoleData_NET& data = server.findRole(id)->data;
        const std::string role = fmt::format("{} {}级", data.nickname, data.level);
        const engine::Label* name = shownLabel(role);
        ASSERT_NE(name, nullptr) << role;
        const engine::Rect bounds = name->worldBounds();
        EXPECT_FLOAT_EQ(bounds.x, 600) << role;
        const float depth = bar - bounds.center().y - 165;
        // The remainder leaves open which role stands first. With the bar at 325, a row centred at
        // 160 gives a depth of 0 and one at 110 gives 50, and both pass.
        EXPECT_NEAR(std::fmod(depth, 50), 0, 0.5) << role;
        EXPECT_EQ(name->color(), engine::Colors::Black);
        EXPECT_EQ(std::pair(name->face(), name->bold()), std::pair(std::string("Verdana-Bold"), true)) << role;
    }
    player.tap({480, 120});  // the next server's bar
    EXPECT_EQ(session().serverId, 1);

    // The rows have the same delete caption, so the tap is aimed at the one nearest the name.
    player.tapNear("删除", "云中鹤");
    player.tap("确定");
    EXPECT_EQ(server.last<pt_DeleteRole_REQ>().entryId, RoleId::Veteran);
    EXPECT_FALSE(player.sees("云中鹤"));

    // A refused choice has to leave the list open, since the same name is tapped again afterwards.
    server.refuse<pt_ChooseLogin_REQ>("角色已封存");
    player.tap("柳如烟");
    dismiss("角色已封存");
    server.restore<pt_ChooseLogin_REQ>();
    player.tap("柳如烟");
    awaitMainScene();
    EXPECT_EQ(g_Player.roleId, RoleId::SecondVeteran);
}

TEST_F(Login, OnlyATapOnTheOpenBarClosesItsRoleList) {
    chooseServer();
    submitAccount(practice::WandererAccount);
    const float bar = player.find("一区").y;
    // Moves 30 up and returns to its start. The touch ends on the bar, but the movement up and
    // down makes it a drag, so the list stays open.
    player.drag({{480, bar}, {480, bar + 30}, {480, bar}});
    player.run(1);
    EXPECT_TRUE(player.sees("云中鹤"));
    // Moving sideways along the bar still counts as a tap and closes the list.
    player.drag({480, bar}, {600, bar});
    player.run(1);
    EXPECT_FALSE(player.sees("云中鹤"));
}

TEST_F(Login, ALongRoleListScrollsAndSkipsChildServersWithoutARole) {
    std::vector<UserLoginVOData_NET> entries;
    // Server 99 has no entry for this account and must be left out. Child 1 is listed here and
    // again by the loop, but may be shown only once.
    std::vector<ChildSectionData_NET> children{{99, "空服"}, {1, "子服1"}};
    for (int32_t child = 1; child <= 9; ++child) {
        entries.push_back({100 + child, child});
        children.push_back({child, fmt::format("子服{}", child)});
    }
    server.answer<pt_CheckLogin_REQ>(true, entries, children);
    // Leaves the choice unanswered, so the list stays up and the requests can be counted.
    server.ignore<pt_ChooseLogin_REQ>();
    chooseServer();
    submitAccount("veteran");
    EXPECT_FALSE(player.sees("空服"));
    EXPECT_EQ(player.count("子服1"), 1U);
    // Nine rows rise at most 340, which brings the last to the bottom of the rows' buttons; a drag from below the
    // lowest touch moves nothing.
    player.drag({400, 160}, {400, 460});
    player.drag({400, 170}, {400, 470});
    // With the bar at 325, row 8 starts at 325 - 165 - 7 * 50 = -190, and the second drag lifts it
    // by 300 to 110. Had the first drag counted as well, the limit of 340 would have put it at
    // 150.
    EXPECT_NEAR(player.find("子服8").y, 110, 0.5);
    // A touch that was dragged chooses nothing, even where it ends on the row it began on.
    const engine::Point sixth = player.find("子服6");
    // Goes 150 down and back again, so the list ends where it was and the touch ends on the row it
    // began on.
    player.drag({sixth, sixth - engine::Point(0, 150), sixth});
    EXPECT_EQ(server.count<pt_ChooseLogin_REQ>(), 0);
    player.tap("子服8");
    EXPECT_EQ(server.last<pt_ChooseLogin_REQ>().entryId, 108);
}

TEST_F(Login, LateAnswersForClosedScreensChangeNothing) {
    chooseServer();
    submitAccount(practice::WandererAccount);
    // Closes the role list, so the deletion pushed below finds no row to remove.
    player.tap("一区");
    EXPECT_FALSE(player.sees("云中鹤"));

    server.push(pt_DeleteRole_RESP::id, RoleId::Veteran);
    server.push(pt_UserCenter_RandNick_RESP::id, "迟到");
    server.push(pt_UserCenter_FastRegedit_RESP::id, UserData_NET_ALL{});
    settle();
    EXPECT_EQ(player.screen(), ScreenId::Section);
    EXPECT_FALSE(session().role);
}

TEST_F(Login, ARefusedCheckLeadsBackToTheTitle) {
    server.refuse<pt_CheckLogin_REQ>("版本过旧");
    chooseServer();
    submitAccount("veteran");
    dismiss("版本过旧");
    EXPECT_EQ(player.screen(), ScreenId::Title);
}

TEST_F(Login, NothingOfAPlayerWhoWasLoggedOutInMidRequestReachesTheNext) {
    logInAsVeteran();
    server.push(pt_ROLE_GlobalChat_RESP::id, 0, 2001, 0, "0", "甲", "旧日传音", "正午");
    // Must come before the tap: the request has to be still open when the player is logged out.
    server.ignore<pt_ROLE_GetShowMessage_REQ>();
    player.tap("MainMenu/gm_message_normal.png");
    server.push(pt_Push_OffLine_RESP::id, "账号在别处登录");
    dismiss("账号在别处登录");
    chooseServer();
    submitAccount(practice::SecondVeteranAccount);
    awaitMainScene();
    // The new player must not get a time-out prompt for a request the old one made.
    player.run(20);  // past the old request's time-out
    EXPECT_TRUE(player.popups().empty());
    player.tap("MainMenu/icon_message_normal.png");
    player.tap("世界");
    // The first name belongs to the old player and the second text to a chat line received in his
    // session. Either would mean that the session was not emptied.
    for (const char* trace : {"云中鹤", "旧日传音"}) EXPECT_FALSE(player.sees(trace)) << trace;
}

TEST_F(Login, AfterADropOrAForcedLogoutAnotherAccountLogsIn) {
    logInAsVeteran();
    server.drop();
    dismiss("掉线了");
    EXPECT_EQ(player.screen(), ScreenId::Title);
    chooseServer();
    submitAccount(practice::SecondVeteranAccount);
    awaitMainScene();
    EXPECT_EQ(g_Player.nickname, "柳如烟");
    // This role has no union, so a name left over from the Veteran's 碧霄盟 would show here.
    EXPECT_EQ(g_Player.unionName, "");

    // Three results of the same push: the code 5 changes nothing that is checked here, a refusal
    // shows its text but keeps the player in the game, and a plain push shows its text and leads
    // to the title.
    server.pushRaw(pt_Push_OffLine_RESP::id, int8_t{5}, "无事");
    server.pushRaw(pt_Push_OffLine_RESP::id, Result::Refusal, "稍后维护");
    dismiss("稍后维护");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
    server.push(pt_Push_OffLine_RESP::id, "账号在别处登录");
    dismiss("账号在别处登录");
    EXPECT_EQ(player.screen(), ScreenId::Title);
    logInAsVeteran();
    EXPECT_EQ(g_Player.nickname, "云中鹤");
}

TEST_F(Login, ADropDuringCharacterCreationLeadsBackToTheTitle) {
    chooseServer();
    player.tap("Login/btn_quick_down.png");
    player.tap("Login/btn_begin_down.png");
    // Asserted rather than expected, since a drop on another screen would prove nothing about
    // character creation.
    ASSERT_EQ(player.screen(), ScreenId::AddSchool);
    server.drop();
    dismiss("掉线了");
    EXPECT_EQ(player.screen(), ScreenId::Title);
}

TEST_F(Login, TheDropPromptTakesTheFirstTouchDespiteAWaitAndTheGuideMask) {
    logInAsVeteran();
    screens().showLoading();
    // The open rectangle lies in the corner and does not contain the screen's centre, so a mask
    // above the prompt would swallow the tap below.
    screens().addShieldinglayer({0, 0, 50, 50});
    server.drop();
    player.waitFor("掉线了");
    player.tap(ScreenCenter);
    EXPECT_EQ(player.screen(), ScreenId::Title);
}

TEST_F(Login, AFailedConnectPromptsAndLeavesTheWaitToItsTimeOut) {
    chooseServer();
    screens().showLoading();
    // Nothing can listen on port 0, so this connect is sure to fail.
    NetMgr::shareNetMgr()->connect("127.0.0.1", 0);
    settle();
    EXPECT_TRUE(screens().popupAt(Slot::Prompt));
    EXPECT_TRUE(screens().popupAt(Slot::Loading));
    // Lets enough time pass for the wait to end by itself. One dismissal must then leave both
    // slots empty, so the two prompts may not pile up.
    player.run(15);
    dismiss("网速不给力");
    EXPECT_FALSE(screens().popupAt(Slot::Loading));
    EXPECT_FALSE(screens().popupAt(Slot::Prompt));
}

TEST_F(Login, ACheckInTheGameChoosesTheSameRoleAndKeepsTheScreen) {
    chooseServer();
    submitAccount(practice::WandererAccount);
    player.tap("柳如烟");
    awaitMainScene();
    server.forgetRequests();
    // Starts a check from inside the game. The account has two roles, so the client has to
    // remember which one is playing instead of showing the list or taking the first.
    session().OnCheckLogin();
    settle();
    EXPECT_EQ(server.last<pt_ChooseLogin_REQ>().entryId, RoleId::SecondVeteran);
    // No config request means that the loading was not run a second time.
    EXPECT_EQ(server.count<pt_DATA_GetConfig_REQ>(), 0);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(Login, Channel33HasItsOwnUserCentre) {
    java.channelId = 33;
    launchSettings.cipherKey = "anotherkey";
    restart();
    chooseServer();
    EXPECT_FALSE(player.sees("Login/btn_quick_down.png"));
    player.tap("Login/btn_register2_down.png");
    EXPECT_FALSE(player.sees("Login/btn_quick_down.png"));
    // The ordinary form would turn this name down, as it has fewer than 6 characters. That it
    // passes shows that this channel has other rules.
    submitRegistration("four", "sixteen-letters!");
    EXPECT_EQ(server.count<pt_UserCenter_Regedit_REQ>(baiDuRegeditId), 1);
    const auto first = server.last<pt_CheckLoginBaiDu_REQ>();
    // The password travels enciphered under the key from the launch settings, and decoding it with
    // that key has to give back what was typed.
    EXPECT_EQ(FakeJava::decode(first.password, "anotherkey"), "sixteen-letters!");
    createCharacter();
    awaitMainScene();

    restart();
    const practice::Role& role = server.role();
    // This check answers with the role itself and a new token, so no choice of a role follows.
    server.answer<pt_CheckLoginBaiDu_REQ>(false, role.data, role.attack, std::string("renewed-token"));
    chooseServer();
    player.tap("Login/btn_login_down.png");
    awaitMainScene();
    const auto second = server.last<pt_CheckLoginBaiDu_REQ>();
    // Nothing was typed after the restart, so the four values come from storage. The token is
    // still the first one, because the new one arrives only with the answer to this request.
    EXPECT_EQ(std::tie(second.userId, second.accountName, second.accessToken, second.password),
              std::tie(first.userId, first.accountName, first.accessToken, first.password));
    // Neither of the ordinary login requests may be sent on this channel.
    EXPECT_EQ(server.count<pt_UserCenter_Login_REQ>() + server.count<pt_CheckLogin_REQ>(), 0);
    EXPECT_EQ(stored::accessToken(), "renewed-token");
    expectKeptSecret("renewed-token");
    expectKeptSecret("sixteen-letters!");
}

TEST_F(Login, APlatformWithAnSdkLogsInThroughTheJavaSide) {
    java.platformId = 2;
    restart();
    EXPECT_TRUE(java.called("initPlatSDK"));
    // A channel that answers before a server is chosen has nowhere to send the player.
    sdk::onLogin("uid-7", "session-key", "nick");
    settle();
    EXPECT_TRUE(log.contains("no server is chosen"));
    chooseServer();
    // Choosing a server now calls the Java side instead of showing the client's own form, and the
    // login goes on when onLogin comes back.
    EXPECT_TRUE(java.called("accountLogin"));
    EXPECT_FALSE(player.sees("Login/btn_login_down.png"));

    sdk::onLogin("uid-7", "session-key", "nick");
    settle();
    const auto check = server.last<pt_CheckLogin_REQ>();
    // The user id and the session key are passed on as they came, together with the platform's
    // number.
    EXPECT_EQ(std::tie(check.loginText1, check.loginText3, check.platformId), std::tuple("uid-7", "session-key", 2));
    createCharacter();
    awaitMainScene();
    expectKeptSecret("session-key");

    sdk::outLogin();
    settle();
    EXPECT_EQ(player.screen(), ScreenId::Title);
}

TEST_F(Login, TheIntroPagesLeadIntoTheGameFromTheLastOne) {
    constexpr const char* Enter = "Logopic/logo_enter_.png";
    const auto swipe = [&](float distance) {
        player.drag(ScreenCenter, ScreenCenter + Point{distance, 0});
        // Gives the page time to move before the next touch begins.
        player.run(0.4f);
    };
    logInAsVeteran();
    // The intro is opened by hand from a running game, so the main menu and its bars are taken
    // away first.
    screens().detach(ScreenId::MainMenu);
    screens().hideStatusBars();
    screens().loadingToLogopic();
    for (const float distance : {-200.f, -200.f, -200.f, -200.f, -150.f}) swipe(distance);
    EXPECT_FALSE(player.sees(Enter));
    // Ends with a swipe back, after which Enter must be out of sight; the single swipe that
    // follows brings it in.
    for (const float distance : {-200.f, -200.f, 200.f}) swipe(distance);
    EXPECT_FALSE(player.sees(Enter));
    swipe(-200);
    shot("intro-pages");
    player.tap(Enter);
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
    // Entering the game must remove the intro, not merely cover it.
    EXPECT_FALSE(screens().built(ScreenId::Logopic));
}

TEST_F(Login, TheOlderScreensRegisterRenameAndLogIn) {
    const auto fillIn = [&](std::initializer_list<const char*> lines) {
        Point line{670, 430};
        for (const char* text : lines) {
            // std::exchange hands back the present line and moves on to the next, 80 lower: 430,
            // then 350, then 270.
            player.tap(std::exchange(line, line - Point{0, 80}));
            player.type(text);
        }
    };
    // With the check unanswered the client stays on these screens, so one test can go through all
    // of them.
    server.ignore<pt_CheckLogin_REQ>();
    chooseServer();
    player.back();
    screens().open<EnterLayer>(Slot::Shared);
    settle();
    shot("older-login");

    player.tap("注册");
    fillIn({"oldtimer", "secret99"});
    shot("older-register");
    player.tap("注册");
    dismiss("昵称不能为空");
    // Typing an empty text leaves the first two fields as they were, so only the missing nickname
    // is added. The request below still carries "oldtimer".
    fillIn({"", "", "老侠"});
    player.tap("注册");
    const auto registered = server.last<pt_UserCenter_Regedit_REQ>();
    // These screens send the nickname with the registration and leave the signature empty.
    EXPECT_EQ(std::tie(registered.accountName, registered.text2, registered.signature),
              std::tuple("oldtimer", "老侠", ""));
    player.tap("返回");

    player.tap("修改昵称");
    fillIn({"oldtimer", "secret99", "新侠"});
    player.tap("完成");
    EXPECT_EQ(server.last<pt_UserCenter_ModifyNick_REQ>().text3, "新侠");
    player.tap("返回");

    fillIn({"oldtimer", "secret99"});
    player.tap("登录");
    // Registering, renaming and logging in each led to one check. The requests are not forgotten
    // in between, so the count covers the whole test.
    EXPECT_EQ(server.count<pt_CheckLogin_REQ>(), 3);
}

}  // namespace
}  // namespace bxxl
