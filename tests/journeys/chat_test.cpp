/*
 * Plays the message centre and what hangs on it: the ticker, unread badges, world and private
 * lines, questions to the GM, fighting back and the list of big events. Most tests push messages
 * as the server would, let the client settle, and then read the places, fonts and counts of what
 * is drawn. Others clear the server's record of requests and check what an action asks for. The
 * fixture gives every test a logged-in veteran and a player group.
 */
#include <gmock/gmock.h>

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/settings.h"
#include "protocol/union_chat_data.h"
#include "social/chat/message_layer.h"
#include "social/chat/whisper_layer.h"
#include "social/gm/online_reply_layer.h"
#include "tests/support/social_journey.h"
#include "tools/server/world/roles.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {
namespace {

constexpr const char* Send = "Common/fasong_normal.png";
constexpr const char* FightBack = "Common/button_fightback.png";
constexpr const char* Badge = "Common/num_bg.png";
constexpr const char* Close = "Common/close.png";
// The tests form further players' ids by adding to this one, as in Rival + 1.
constexpr int32_t Rival = practice::world::RoleId::FirstPlayer;

// Half a unit of tolerance absorbs the rounding of scaled pictures and centred texts; the name in
// the message tells which sight was off.
void expectAt(const driver::Sight& sight, Point at) {
    EXPECT_NEAR(sight.at.x, at.x, 0.5) << sight.name;
    EXPECT_NEAR(sight.at.y, at.y, 0.5) << sight.name;
}

class Chat : public SocialJourney {
protected:
    // The group number is stored before the login, and the ticker test expects to find it in the
    // notice that invites players to join.
    void SetUp() override {
        SocialJourney::SetUp();
        Settings withGroup = settings();
        withGroup.playerGroup = "10001";
        setSettings(withGroup);
        logInAsVeteran();
    }

    // The setting would outlast the test and reach others, so it is emptied before the base class
    // takes the rest down.
    void TearDown() override {
        Settings withoutGroup = settings();
        withoutGroup.playerGroup.clear();
        setSettings(withoutGroup);
        SocialJourney::TearDown();
    }

    void openCentre() { player.tap("MainMenu/icon_message_normal.png"); }

    // The tap on the field brings up the keyboard that type() needs. The default point is the
    // centre's own field; a conversation's field lies higher and is passed in.
    void write(std::string_view text, Point field = {400, 35}) {
        player.tap(field);
        player.type(text);
        player.tap(Send);
    }

    // Delivers a message that the client did not ask for, then lets it finish reacting. Requests
    // that the message's type triggers are therefore on record when this returns.
    void pushRoleMessage(int32_t type, int32_t otherId = Rival) {
        server.push(pt_ROLE_RoleMessage_RESP::id, 0, 0, otherId, "0", "某人", type, "系统", "有新消息", "刚刚");
        settle();
    }
};

TEST_F(Chat, AWorldLineRunsOnTheTickerUntilItIsReadAndOneCostsAHorn) {
    // The %s in the text has to come out as written. It would be replaced or break the line if the
    // message were used as a format.
    server.push(pt_ROLE_GlobalChat_RESP::id, GlobalChatData{0, Rival, 1, "0", "甲", "百分之%s 真心", "正午"});
    player.waitFor("甲 正午 百分之%s 真心");
    player.run(5);
    shot("ticker");
    openCentre();
    EXPECT_EQ(player.count(Badge), 1u);
    player.tap("世界");
    EXPECT_FALSE(player.sees(Badge));
    // The list drops the space that the ticker keeps, so the same message is searched for in two
    // spellings.
    EXPECT_TRUE(player.sees("百分之%s真心"));

    write("各位好");
    EXPECT_TRUE(player.sees("各位好"));
    // Item 16 is the horn: the veteran starts with ten and the line has used one.
    EXPECT_EQ(session().items.at(16).count, 9);
    shot("chat_world");
    server.refuse<pt_ROLE_ChatGlobal_REQ>("你已被禁言");
    write("再来");
    player.tap("你已被禁言");
    write("   ");
    // Two requests, the accepted line and the refused one. The line of spaces was held back by the
    // client.
    EXPECT_EQ(server.count<pt_ROLE_ChatGlobal_REQ>(), 2);

    player.tap("世界");
    player.tap(Close);
    // Closing the centre lets the ticker run again. The line has been read in the meantime, so it
    // must not come back.
    player.run(3);
    EXPECT_FALSE(player.sees("真心"));
}

TEST_F(Chat, TheTabsBadgesAndRowsStandWhereTheyAreLookedFor) {
    server.push(pt_ROLE_GlobalChat_RESP::id, GlobalChatData{0, Rival, 1, "0", "甲", "一句 话", "正午"});
    server.push(pt_ROLE_GlobalChat_RESP::id, GlobalChatData{0, Rival, 0, "0", "乙", "再来", "午后"});
    player.waitFor("甲 正午 一句 话");
    // Gives the second line time to enter, since both have to be on the ticker at once for their
    // distance to be measured.
    player.run(3);
    // On the ticker a line is centred on its height, and the next one follows at 10 units a byte of the first.
    const driver::Sight first = player.node("甲 正午 一句 话");
    EXPECT_NEAR(first.center().y, 627, 0.5);
    const size_t bytes = std::string("甲正午一句 话").size() + 4;
    EXPECT_NEAR(player.node("乙 午后 再来").at.x - first.at.x, 20 * (bytes / 2), 0.5);
    openCentre();
    EXPECT_EQ(player.count(Badge), 1u);
    // Tab corner plus tab size less an inset: 234 + 109 - 40 = 303 across and 531 + 42 - 20 = 553
    // up. Later tests reuse the sum with 17 and 343 for other tabs.
    expectAt(player.node(Badge), {234 + 109 - 40, 531 + 42 - 20});
    const driver::Sight caption = player.node("世界");
    expectAt(caption, {234 + 54.5 - 5, 552});
    EXPECT_EQ(caption.fontSize, 24);
    EXPECT_GT(player.node(Badge).place, caption.place) << "the badge lies over the caption";

    player.tap("世界");
    EXPECT_FALSE(player.sees(Badge));
    // The newest row's top lies 5 below the list's top at 530; this is the second row.
    const float bottom = 435 - 90;
    const driver::Sight heading = player.node("甲 正午");
    // Half the head picture's own width beyond x 66.
    const float indent = headPictureSize().width / 2;
    expectAt(heading, {66 + indent, bottom + 85});
    EXPECT_EQ(heading.anchor, Anchor::TopLeft);
    EXPECT_EQ(heading.fontSize, 16);
    EXPECT_EQ(heading.color, Colors::Red);
    expectAt(player.node("一句话"), {66 + indent, bottom + 65});
    EXPECT_EQ(player.node("一句话").fontSize, 18);

    const driver::Sight send = player.node(Send);
    // The picture is stretched to 1.14 of its 120 width, and its middle is compared: 810 + 68.4 =
    // 878.4. The field's ground below is shrunk to 0.94 in the same way.
    expectAt(send, {810 + 120 * 1.14 / 2, 16 + 24});
    EXPECT_NEAR(send.size.width, 120 * 1.14, 0.5);
    expectAt(player.node("Common/send_content.png"), {4 + 850 * 0.94 / 2, 13 + 24});
}

TEST_F(Chat, TheCentresTabsHintAndFieldAreDrawnInTheirFaces) {
    openCentre();
    // The private tab is opened first because the hint about choosing a line to reply to is drawn
    // there.
    player.tap("私聊");
    for (const char* text : {"动态", "世界", "GM", "点击你想回复的信息进行私聊。"}) {
        const driver::Sight sight = player.node(text);
        EXPECT_EQ(sight.font, "Verdana-Bold") << text;
        EXPECT_TRUE(sight.bold) << text;
    }
    player.tap("世界");
    player.tap({400, 35});
    player.type("你好");
    const driver::Sight typed = player.node("你好");
    EXPECT_EQ(typed.font, "Arial");
    EXPECT_FALSE(typed.bold);

    // The first two tabs hide the send button and the field's ground, not the field, which takes no typing there.
    player.tap("动态");
    EXPECT_TRUE(player.sees("你好"));
    EXPECT_FALSE(player.sees(Send) || player.sees("Common/send_content.png"));
    player.tap({400, 35});
    // Typing throws when no field has called up the keyboard, and this is how the test sees that
    // the tap was ignored.
    EXPECT_ANY_THROW(player.type("们")) << "no keyboard";
}

// The first field tells the two broadcasts apart: the one sent with 0 passes once, the one with 1
// keeps returning.
TEST_F(Chat, OnlyAStandingBroadcastComesRoundAgain) {
    server.push(pt_Push_GmMessage_RESP::id, GmMessage_NET{0, "公告:", "即将 维护"});
    server.push(pt_Push_GmMessage_RESP::id, GmMessage_NET{1, "警示:", "谨防诈骗"});
    player.waitFor("公告:即将维护");
    player.waitFor("谨防诈骗");
    // Waiting for the text to vanish comes between the two sightings; otherwise the second wait
    // could be met by the first pass still on screen.
    player.waitUntil([&] { return !player.sees("谨防诈骗"); });
    player.waitFor("谨防诈骗");
    EXPECT_FALSE(player.sees("维护"));
}

TEST_F(Chat, AnIdleTickerShowsItsNoticesInTurnUntilABroadcastCutsIn) {
    // Skips most of the idle time in one stride and leaves the rest to waitFor. The same wait
    // again leads to the next notice in turn.
    player.run(290);
    player.waitFor("随时向GM提问");
    // The desktop's platform is not the one whose players are left out of the group.
    EXPECT_TRUE(player.sees("问题!加入官方玩家群:10001"));
    EXPECT_LT(player.node("随时向GM提问").size.height, 2 * 20) << "one line of 20 points";
    player.run(290);
    player.waitFor("武林大会 每天");
    // Sent while a notice is passing. The broadcast must not queue behind it, so the notice has to
    // be gone by the time the new text shows.
    server.push(pt_Push_GmMessage_RESP::id, GmMessage_NET{0, "公告:", "即将维护"});
    player.waitFor("即将维护");
    EXPECT_FALSE(player.sees("武林大会 每天"));
}

TEST_F(Chat, LeftByAShortageBoxTheCentreStaysOpenUntilItsCloseButton) {
    // Without qi the tap on the button opens the shortage box, and no fight is sent. That box
    // offers the way to the shop, which is the exit under test.
    setStrength(100, 0);
    server.push(pt_ROLE_GlobalChat_RESP::id, GlobalChatData{0, Rival, 0, "0", "甲", "有人在吗", "正午"});
    openCentre();
    player.tap(FightBack, 0);
    EXPECT_EQ(server.count<pt_ROLE_Fight_REQ>(), 0);
    player.tap("去商店");

    // Its first tab is drawn again at once, and asks anew whom the player may fight back.
    server.forgetRequests();
    pushRoleMessage(0);
    // The checks can come from nowhere but the centre's redrawn rows, which shows that it is still
    // alive beneath the shop.
    EXPECT_GT(server.count<pt_ROLE_FightCheck_REQ>(), 0);
    player.run(5);
    EXPECT_FALSE(player.sees("甲 正午 有人在吗")) << "the ticker waits for the close button";
}

// The two lists arrive in opposite orders, role messages oldest first and world lines newest
// first. Both have to end with the newest on top, so number 120 stands above 119 in one and number
// 1 above 2 in the other.
TEST_F(Chat, LongListsKeepTheirNewestLinesOnTop) {
    std::vector<RoleMessageData> oldestFirst;
    std::vector<GlobalChatData> newestFirst;
    for (int i = 1; i <= 120; ++i) {
        oldestFirst.push_back({0, 0, Rival, "0", "甲", 8, "系统", fmt::format("第{}条", i), {}, "正午"});
        newestFirst.push_back({0, Rival, 0, "0", "甲", fmt::format("第{}句", i), "正午"});
    }
    // The count sent with the world lines is 77; it shows in the centre before their tab is
    // opened.
    server.push(pt_ROLE_GetMessage_RESP::id, oldestFirst, 0);
    server.push(pt_ROLE_GetGlobalChat_RESP::id, newestFirst, 77);
    settle();
    openCentre();
    EXPECT_GT(player.find("第120条").y, player.find("第119条").y);
    EXPECT_TRUE(player.sees("77"));
    player.tap("世界");
    EXPECT_GT(player.find("第1句").y, player.find("第2句").y);
}

TEST_F(Chat, TheWorldTabAsksForEveryStoredHeadFromTheNewestATenthOfASecondApart) {
    // Newest first, as the server sends them.
    std::vector<GlobalChatData> lines;
    for (const int32_t sender : {Rival, Rival + 1, Rival + 2})
        lines.push_back({0, sender, 0, "k", "甲", "你好", "正午"});
    // This sender's key is \"0\", meaning no stored picture, while the three above carry a key and
    // are worth asking for.
    lines.push_back({0, Rival + 3, 0, "0", "乙", "无图", "正午"});
    server.push(pt_ROLE_GetGlobalChat_RESP::id, lines, 0);
    settle();
    openCentre();
    // Cleared after the centre has opened, so that requests made by its first tab do not mix with
    // those of the world tab.
    server.forgetRequests();
    player.tap("世界");
    player.run(0.15f);
    // In 0.15 seconds at a tenth apart, two requests are the most that can have gone out. More
    // would mean that the heads were asked for in one burst.
    EXPECT_LE(server.count<pt_ROLE_GetRoleHead_REQ>(), 2);
    player.run(1);
    std::vector<int32_t> asked;
    for (const auto& request : server.all<pt_ROLE_GetRoleHead_REQ>()) asked.push_back(request.targetRoleId);
    ASSERT_GE(asked.size(), 2u);
    EXPECT_THAT(std::vector(asked.begin(), asked.begin() + 2), testing::ElementsAre(Rival, Rival + 1));
    EXPECT_THAT(asked, testing::Not(testing::Contains(Rival + 3))) << "a key of \"0\" is not asked for";
}

TEST_F(Chat, AConversationThatThePlayerAnsweredLastStillGetsThePartnersHead) {
    // Builds a line between the player and a partner. The key belongs to whoever wrote it, so a
    // line from the player carries the player's own head.
    const auto line = [](int32_t partner, std::string key, int32_t direction, std::string text) {
        return RoleChatData{0, 0, g_Player.roleId, partner, std::move(key), "某人", direction, std::move(text), "正午"};
    };
    // Oldest first: the player's own answer to the rival is the newest line, and an earlier partner follows below.
    server.push(pt_ROLE_RoleChat_RESP::id, line(Rival + 1, "head7.png", RoleChatData::FromPartner, "在吗"));
    server.push(pt_ROLE_RoleChat_RESP::id, line(Rival, "head2.png", RoleChatData::FromPartner, "你好"));
    // This is the newest line and the one the row shows. Taking the head from it would put the
    // player's picture there, so the row has to look back to the partner's own line for head2.png.
    server.push(pt_ROLE_RoleChat_RESP::id, line(Rival, g_Player.headKey, RoleChatData::FromPlayer, "回见"));
    settle();
    openCentre();
    player.tap("私聊");
    player.run(2);
    EXPECT_TRUE(player.sees("Weapon/head2.png"));
    EXPECT_TRUE(player.sees("Weapon/head7.png"));
}

TEST_F(Chat, ARoleMessageIsFoughtBackOnce) {
    openCentre();
    EXPECT_EQ(player.count(FightBack), 2u);
    // The newest row: its place line over its event line, both clear of the head, and the button at x 680.
    const driver::Sight place = player.node("在03-08 10:05");
    const float indent = headPictureSize().width / 2;
    expectAt(place, {50 + indent, 435 + 60});
    EXPECT_EQ(place.anchor, Anchor::BottomLeft);
    EXPECT_EQ(place.color, Colors::Red);
    expectAt(player.node("被打败了"), {50 + indent, 435 + 15});
    EXPECT_NEAR(player.nodes(FightBack).front().bounds.x, 680, 0.5);
    shot("chat_role_messages");
    player.tap(FightBack, 0);
    EXPECT_EQ(server.last<pt_ROLE_Fight_REQ>().targetRoleId, Rival + 11);
    EXPECT_THAT(player.popups(), testing::Contains(static_cast<int>(Slot::FightResult)));
    screens().closeSlot(Slot::FightResult);
    // Touches the place where the used button stood, by coordinates because its lit picture is
    // gone. The count must stay at one.
    player.tap({844, 481});
    EXPECT_EQ(server.count<pt_ROLE_Fight_REQ>(), 1);
}

TEST_F(Chat, AFightBackAnsweredAfterTheListWasDrawnAgainGreysThatPlayersRows) {
    // The fight is left unanswered, so the list can be redrawn between the request and its result.
    server.ignore<pt_ROLE_Fight_REQ>();
    openCentre();
    player.tap(FightBack, 0);
    const int32_t target = server.last<pt_ROLE_Fight_REQ>().targetRoleId;
    pushRoleMessage(0, target);
    player.run(2);
    const size_t grey = player.count("Common/button_fightback_BW.png");
    // Stands in for the late answer. The rows have been rebuilt since the tap, so the handler has
    // to find them by the player's id and not by the row that was tapped.
    screens().changeToRoleMessageRESP(0);
    EXPECT_GT(player.count("Common/button_fightback_BW.png"), grey);
}

// Twelve messages go on top of those already stored, more rows than fit the view. Opening the
// centre asks for nine of them, and scrolling brings the checks for further rows.
TEST_F(Chat, FightChecksStopAFewRowsBelowTheView) {
    for (int32_t i = 12; i < 24; ++i) pushRoleMessage(0, Rival + i);
    server.forgetRequests();
    openCentre();
    EXPECT_EQ(server.count<pt_ROLE_FightCheck_REQ>(), 9);
    for (int drags = 0; drags < 3; ++drags) player.drag({400, 100}, {400, 500});
    EXPECT_GE(server.count<pt_ROLE_FightCheck_REQ>(), 14);
}

TEST_F(Chat, ARoleMessageFetchesWhatItChanged) {
    const auto id = [](const auto& request) { return request.id; };
    const MessageId detail = id(pt_ROLE_GetRoleDetail_REQ{});
    // Pairs a message type with the requests it must cause, in the order in which they are sent:
    // type 15 fetches weapons before the role's detail, type 21 the detail before the items. Type
    // 16 must ask for nothing.
    const std::pair<int32_t, std::vector<MessageId>> cases[] = {
        {1, {detail}},
        {2, {id(pt_ROLE_GetBusiness_REQ{})}},
        {5, {id(pt_ROLE_GetAdditive_REQ{})}},
        {15, {id(pt_ROLE_GetWeapon_REQ{}), detail}},
        {16, {}},
        {21, {detail, id(pt_ROLE_GetItem_REQ{})}},
        {30, {id(pt_ROLE_GetRoleVip_REQ{})}},
    };
    for (const auto& [type, requests] : cases) {
        // The record is emptied before each type, because the whole list of ids received is
        // compared.
        server.forgetRequests();
        pushRoleMessage(type);
        EXPECT_EQ(server.receivedIds(), requests) << "type " << type;
    }
    // Type 13 needs no request: the client clears the union by itself, and the union tab then says
    // that there is none.
    pushRoleMessage(13);
    EXPECT_EQ(g_Player.unionId, 0);
    openCentre();
    player.tap("公会");
    EXPECT_TRUE(player.sees("没有加入公会"));
}

TEST_F(Chat, APrivateLineIsSentFromItsRowAndItsReplyFollows) {
    openCentre();
    player.tap("私聊");
    // The tab shows one line for a conversation, its latest. The earlier question appears after
    // the row has been opened.
    EXPECT_FALSE(player.sees("今晚一起去打副本吗？"));
    shot("chat_private");
    player.tap("好，八点见。");
    EXPECT_TRUE(player.sees("今晚一起去打副本吗？"));
    expectAt(player.node("Friend/friend_sl_box.png"), {436, 100});
    expectAt(player.node(Send), {642, 95});
    write("我到了", {400, 98});
    // The row belongs to the player after the rival, and the line must go to that partner.
    EXPECT_EQ(server.last<pt_ROLE_Chat_REQ>().targetRoleId, Rival + 1);
    // The newest line tops the conversation, its text 10 in from the row's left edge at x 290.
    const auto newest = player.node("我到了");
    expectAt(newest, {300, 480});
    EXPECT_EQ(newest.anchor, Anchor::TopLeft);
    shot("whisper");
    server.forgetRequests();
    // On the window's picture, but outside the window's own area.
    player.tap({250, 300});
    // Closing the conversation reports it as looked at. The row behind now shows the reply, which
    // has come after the line just sent.
    EXPECT_EQ(server.last<pt_ROLE_UpdateLook_REQ>().tab, 2);
    EXPECT_FALSE(player.sees("我到了"));
    EXPECT_TRUE(player.sees("收到，后会有期！"));

    // A drag that ends on a row opens that conversation too.
    player.drag({400, 390}, {400, 480});
    EXPECT_TRUE(player.sees("今晚一起去打副本吗？"));
    player.tap({250, 300});

    // The head and the rest of a row lead to different places: this touch opens the player's
    // information, and its talk button goes to the same conversation.
    player.tap({30 + headPictureSize().width / 4, 480});  // the top row's head
    EXPECT_EQ(player.screen(), ScreenId::FriendInfo);
    player.tap("Friend/talk_btn.png");
    EXPECT_TRUE(player.sees("我到了"));
    // The first tap falls outside the conversation and closes it, the second closes the player's
    // information; what is left is the centre.
    player.tap({100, 620});
    player.tap(Close);
    EXPECT_EQ(player.screen(), ScreenId::Message);
}

// Closing a conversation by hand reports it to the server, as the test before shows. A logout also
// takes the window away, but must send nothing on behalf of a session that is ending.
TEST_F(Chat, ALogoutTakesAnOpenConversationAwayQuietly) {
    openCentre();
    screens().sceneToWhisper(Rival);
    settle();
    server.forgetRequests();
    screens().exitToLogin();
    settle();
    EXPECT_EQ(player.screen(), ScreenId::Title);
    EXPECT_EQ(server.count<pt_ROLE_UpdateLook_REQ>(), 0);
}

TEST_F(Chat, AQuestionToTheGmIsWithdrawnOrAnswered) {
    openCentre();
    player.tap("GM");
    write("问错了");
    // The question stands at the left on a line of its own, the withdraw button at the right.
    expectAt(player.node(g_Player.headPath), {60, 482});
    const driver::Sight question = player.node("问错了");
    expectAt(question, {120, 462});
    EXPECT_EQ(question.anchor, Anchor::Left);
    EXPECT_EQ(question.fontSize, 16);
    // The header is the name, a space and the time. The time is still empty for a fresh question,
    // so the name ends in a bare space.
    expectAt(player.node(g_Player.nickname + " "), {120, 502});
    expectAt(player.node("Common/guanbi_normal.png"), {850, 482});
    player.tap("Common/guanbi_normal.png");
    EXPECT_FALSE(player.sees("问错了"));
    write("怎样加入公会？");
    // Going to another tab and back draws the GM tab afresh, and by then the answer has arrived.
    // With it the withdraw button disappears.
    player.tap("世界");
    player.tap("GM");
    EXPECT_TRUE(player.sees("一帆风顺"));
    EXPECT_FALSE(player.sees("Common/guanbi_normal.png"));
    // The answer keeps to the right, under the question.
    expectAt(player.node("Common/gm_head.png"), {900, 400});
    const driver::Sight answer = player.node("一帆风顺");
    expectAt(answer, {840, 380});
    EXPECT_EQ(answer.anchor, Anchor::Right);
    expectAt(player.node("江湖GM 刚刚"), {840, 420});
    shot("chat_gm");
}

TEST_F(Chat, ACountForATabOutOfViewShowsWhenItsListChangesOrTheCentreIsEntered) {
    openCentre();
    player.tap("世界");
    // The union's count goes up while its tab is out of view. No badge appears until something
    // redraws the tabs: the role message draws its own, and entering the centre again draws both.
    server.push(pt_ROLE_GroupChat_RESP::id, UnionChatData{1, 0, Rival, "0", "甲", "今晚集合", "正午"});
    settle();
    EXPECT_FALSE(player.sees(Badge)) << "the union keeps no list here";
    pushRoleMessage(3);
    EXPECT_EQ(player.count(Badge), 1u);
    expectAt(player.node(Badge), {17 + 109 - 40, 531 + 42 - 20});
    player.tap(Close);
    openCentre();
    const auto badges = player.nodes(Badge);
    ASSERT_EQ(badges.size(), 2u);
    // The union's badge comes last in drawing order, at 343 + 109 - 40 = 412 across.
    expectAt(badges.back(), {343 + 109 - 40, 531 + 42 - 20});
    player.tap("公会");
    EXPECT_EQ(player.count(Badge), 1u);
}

TEST_F(Chat, TheBoxesAndTheScreenThatNoControlOpensWork) {
    openCentre();
    // Called directly, since no control on the screen leads to this box.
    MessageLayer::getInterface()->menuSubmitCallButtom();
    EXPECT_TRUE(player.sees("需消耗一个喇叭(当前可用x10)"));
    // The field lies above the panel and the button across its left edge; the price stands inside, from the top left.
    const Rect panel = player.node("Common/popup_bg_s.png").bounds;
    EXPECT_EQ(panel, Rect(260, 210, 440, 280));
    const auto price = player.node("需消耗一个喇叭(当前可用x10)");
    // The text's top left corner is expected at 260 + 30 = 290 across and 465 up, which is 25
    // below the panel's top edge of 490.
    EXPECT_EQ(price.at, Point(panel.x + 30, 465));
    EXPECT_EQ(price.anchor, Anchor::TopLeft);
    EXPECT_EQ(player.node("发送").center().x, 240);
    // A touch on the field keeps the box open, though the field lies outside the panel.
    player.tap({240, 548});
    EXPECT_TRUE(player.sees("需消耗一个喇叭(当前可用x10)"));
    player.type("喇叭");
    shot("horn");
    player.tap("发送");
    EXPECT_EQ(server.last<pt_ROLE_ChatGlobal_REQ>().text, "喇叭");
    // The private line box is of the same make, its field's line black and standing on the white ground.
    screens().open<WhisperSendChatLayer>(Slot::Shared, Rival);
    EXPECT_EQ(player.node("Common/popup_bg_s.png").bounds, panel);
    player.type("悄悄话");
    const auto line = player.node("悄悄话");
    EXPECT_EQ(line.color, Colors::Black);
    // The white ground covers the heights from 500 to 596. The touch at 548 below therefore falls
    // on it, and the one at 620 falls above it and closes the box.
    EXPECT_TRUE(Rect(70, 500, 340, 96).contains(line.center()));
    shot("whisper_box");
    // Only the ground's 96 give the keyboard: above it the box closes, though the field reaches higher.
    player.tap({240, 548});
    EXPECT_TRUE(player.sees("悄悄话"));
    player.tap({240, 620});
    EXPECT_FALSE(player.sees("悄悄话"));
    // Closing the box by a touch outside drops the text. Only the send button in the second round
    // may produce a request.
    EXPECT_EQ(server.count<pt_ROLE_Chat_REQ>(), 0);
    screens().open<WhisperSendChatLayer>(Slot::Shared, Rival);
    player.type("悄悄话");
    player.tap("发送");
    EXPECT_EQ(server.last<pt_ROLE_Chat_REQ>().text, "悄悄话");
    EXPECT_EQ(server.last<pt_ROLE_Chat_REQ>().targetRoleId, Rival);
    EXPECT_FALSE(player.sees("发送"));
    player.tap(Close);

    screens().sceneToOnlineReply();
    player.run(1);
    // With an empty record there is no question to show, so the screen offers the button to ask
    // one. Each later call hands over a fuller record and redraws the panel.
    screens().find<OnlineReplyLayer>()->showReply({});
    // The panel hangs from 40 below the top; the button stands on the bottom bar from (350, 15).
    const Rect gmPanel = player.node("Common/gm_bg.png").bounds;
    EXPECT_NEAR(gmPanel.top(), 600, 0.5);
    EXPECT_NEAR(gmPanel.width, 760 * 1.2, 0.5);
    // Corner plus half the size gives the button's middle: 350 + 60 = 410 across and 15 + 25 = 40
    // up.
    expectAt(player.node("提问"), {350 + 120 / 2, 15 + 50 / 2});
    player.tap("提问");
    player.type("在吗");
    shot("gm_question_box");
    player.tap("发送");
    screens().find<OnlineReplyLayer>()->showReply(server.role().state<onlineHelp>());
    EXPECT_TRUE(player.sees("在吗"));
    // Once answered, the GM's header is plain under the player's bold one.
    onlineHelp answered = server.role().state<onlineHelp>();
    answered.state = onlineHelp::Answered;
    answered.answerHeader = "刚刚";
    screens().find<OnlineReplyLayer>()->showReply(answered);
    EXPECT_TRUE(player.node(answered.firstText + " " + answered.questionTime).bold);
    EXPECT_EQ(player.node("江湖GM 刚刚").font, "Verdana");
    EXPECT_FALSE(player.node("江湖GM 刚刚").bold);
    shot("gm_screen");
    player.tap("撤销");
    EXPECT_EQ(server.count<pt_ROLE_CancelOnlineHelp_REQ>(), 1);
    player.tap("返回");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(Chat, BigEventsAreListedOnceAndARefusalEndsTheWait) {
    // Follows the main menu's own way to the screen and waits until the answer or the refusal has
    // been dealt with.
    const auto visit = [&] {
        screens().switchFromMainMenu(ScreenId::DaShiJian, "大事件");
        settle();
    };
    visit();
    shot("big_events");
    // A line's box runs from x 130 to the screen's right edge.
    const driver::Sight line = player.node("03-08 12:30  慕容雪力压群雄，夺得武林大会魁首");
    EXPECT_FLOAT_EQ(line.bounds.x, 130);
    EXPECT_FLOAT_EQ(line.bounds.right(), 960);
    player.tap(Close);
    visit();
    // Five after the second visit as well: the list is filled anew, where adding to the earlier
    // lines would double the count.
    EXPECT_EQ(player.count("GMMessage/gm_title.png"), 5u);
    // Pulled down, the list bounces back: most of the way in half its 0.3 s.
    const float rest = player.nodes("GMMessage/gm_title.png").at(0).at.y;
    // Time is held so that neither the drag nor the readings let the bounce run on; it advances by
    // the amounts given to run.
    player.holdTime(true);
    player.drag({480, 300}, {480, 200});
    player.run(0.15f);
    // Halfway through the 0.3 seconds about 76.6 of the 100 units have been made good, so the list
    // still hangs 23.4 below its place, give or take 5.
    EXPECT_NEAR(player.nodes("GMMessage/gm_title.png").at(0).at.y - rest, -100 * (1 - 0.766), 5);
    // Brings the total to 0.35 seconds, past the end of the bounce, so the list has to be exactly
    // at rest.
    player.run(0.2f);
    player.holdTime(false);
    EXPECT_FLOAT_EQ(player.nodes("GMMessage/gm_title.png").at(0).at.y, rest);
    player.tap(Close);
    server.refuse<pt_ROLE_GetShowMessage_REQ>("江湖风平浪静");
    visit();
    player.tap("江湖风平浪静");
    // The refusal's notice has been tapped away, and no loading popup may remain under it.
    EXPECT_THAT(player.popups(), testing::IsEmpty());
}

TEST_F(Chat, TheLastBigEventsCanBeReadOnceTheListIsDraggedToItsEnd) {
    std::vector<ShowMessage_NET> events;
    for (int32_t event = 1; event <= 20; ++event) events.push_back({event, 1, fmt::format("第{}件", event), "刚刚"});
    server.answer<pt_ROLE_GetShowMessage_REQ>(events);
    screens().switchFromMainMenu(ScreenId::DaShiJian, "大事件");
    settle();
    // Four pulls of 400 carry twenty lines past their end; the second that follows lets the list
    // spring back before the last line is measured.
    for (int drag = 0; drag < 4; ++drag) player.drag({480, 100}, {480, 500});
    player.run(1);
    // The list comes to rest with its last line above the clip's bottom at 19.
    const Point last = player.find("第20件");
    EXPECT_GT(last.y, 19);
    EXPECT_LT(last.y, 540);
}

}  // namespace
}  // namespace bxxl
