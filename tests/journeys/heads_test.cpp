#include "character/player_attribute.h"
#include "engine/texture.h"
#include "protocol/chat_records.h"
#include "protocol/display/union_data.h"
#include "protocol/responses.h"
#include "protocol/union_chat_data.h"
#include "tests/support/union_journey.h"
#include "tools/server/world/roles.h"
#include "ui/default_head.h"
#include "ui/layer_manage.h"
#include "union/hub/union_control_layer.h"
#include "union/news/union_dynamic_layer.h"
#include "union/own_union.h"

namespace bxxl {
namespace {

// The labels stand upright, with a line break between their two characters, and are matched with
// it.
constexpr char MembersTab[] = "成\n员";
constexpr char NewsTab[] = "动\n态";
constexpr int32_t Rival = practice::world::RoleId::FirstPlayer;
constexpr Rect WholeScreen{0, 0, 960, 640};

// Goes by the texture's path, so the GM's picture Common/gm_head.png does not count as a head.
bool isHead(const driver::Sight& sight) {
    return sight.kind == driver::Sight::Kind::Picture &&
           (sight.name == DefaultHead || sight.name.starts_with("Weapon/head"));
}

// A picture that cannot be loaded gives an empty size, so the comparison fails and no null is
// dereferenced.
Size pictureSize(const std::string& path) {
    const auto picture = engine::textures().get(path);
    return picture ? picture->size() : Size{};
}

class Heads : public UnionJourney {
public:
    // The methods that open a screen are public because the table below takes their addresses
    // outside the class.
    void openBountyPopup() {
        logInAsVeteran();
        g_Player.silver = 1000000;
        screens().openHitPlayerLayer(*screens().currentLayer(), 2020, 10, "");
        settle();
    }
    void openMembers() {
        openHub();
        tapAndWait(MembersTab);
        player.run(1);
    }
    void openNews() {
        openHub();
        player.tap(NewsTab);
        screens().getUnionControlInstance()->memberListToManage();
        settle();
        tapAndWait("动态");
        // The screen shows the lines that it is handed.
        screens().find<UnionDynamicLayer>()->showUnionDynamicInfo(
            {{.senderId = 2005, .headKey = "head4.png", .senderName = "洪九", .text = "加入了公会", .time = "03-06"},
             {.senderId = 2019, .headKey = "0", .senderName = "阮红袖", .text = "捐了银两", .time = "03-07"}});
        player.run(1);
    }
    void openUnionChat() {
        openHub();
        tapAndWait(NewsTab);
        screens().SceneToUnionChat();
        player.waitFor("今晚帮战，大家别迟到。");
        player.run(1);
    }
    void openFormationStrip() {
        openHub();
        player.tap(NewsTab);
        screens().SwitchLayerWithId(ScreenId::UnionHub, ScreenId::UnionFormations);
        sendForOwnUnion<pt_Group_GetSkill_REQ>();
        player.tap("Common/button_start.png");
        player.run(1);
    }
    void openWorldChat() {
        logInAsVeteran();
        server.push(pt_ROLE_GlobalChat_RESP::id, GlobalChatData{0, Rival, 1, "0", "甲", "一句话", "正午"});
        // Waits for the message before opening the chat centre, which then has a row with a head
        // to measure.
        player.waitFor("甲 正午 一句话");
        player.tap("MainMenu/icon_message_normal.png");
        player.tap("世界");
        player.run(1);
    }

protected:
    void openHub() {
        logInWithPost(UnionPost::Leader);
        visitUnion();
    }

    // The heads, stand-in or downloaded, whose centre lies in the area.
    std::vector<driver::Sight> headsIn(Rect area) const {
        std::vector<driver::Sight> heads;
        for (const driver::Sight& sight : player.nodes()) {
            // The centre decides, so a head that juts out of the area still counts.
            if (isHead(sight) && area.contains(sight.center())) heads.push_back(sight);
        }
        return heads;
    }
};

struct HeadCase {
    const char* shot;
    const char* screen;
    void (Heads::*open)();
    // The bounty popup is searched in a 200 by 200 square 60 above the screen's centre; heads
    // elsewhere are left out.
    Rect area;
    // At 0.6 a picture 100 wide has to be drawn 60 wide, give or take 0.5.
    float scale;
};

const HeadCase HeadCases[] = {
    {"heads_bounty", "the bounty popup", &Heads::openBountyPopup, Rect::around(ScreenCenter + Point{0, 60}, {200, 200}),
     1.2f},
    {"heads_union_members", "the union's member rows", &Heads::openMembers, WholeScreen, 0.6f},
    {"heads_union_news", "the union's news", &Heads::openNews, WholeScreen, 0.5f},
    {"heads_union_chat", "the union's chat, its banner and lines", &Heads::openUnionChat, WholeScreen, 0.7f},
    {"heads_union_formation", "the union formation's member strip", &Heads::openFormationStrip, WholeScreen, 0.7f},
    {"heads_chat_centre", "the chat centre's rows", &Heads::openWorldChat, WholeScreen, 0.5f},
};

class HeadsOfScreens : public Heads, public testing::WithParamInterface<HeadCase> {};

TEST_P(HeadsOfScreens, AreTheirPicturesSizeTimesTheScreensScale) {
    const HeadCase& shown = GetParam();
    (this->*shown.open)();
    shot(shown.shot);
    const auto heads = headsIn(shown.area);
    // An empty list would pass the loop below without a single check.
    ASSERT_FALSE(heads.empty()) << shown.screen;
    for (const driver::Sight& head : heads) {
        const Size picture = pictureSize(head.name);
        EXPECT_NEAR(head.size.width, picture.width * shown.scale, 0.5) << shown.screen << ": " << head.name;
        EXPECT_NEAR(head.size.height, picture.height * shown.scale, 0.5) << shown.screen << ": " << head.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Heads, HeadsOfScreens, testing::ValuesIn(HeadCases));

TEST_F(Heads, AStandInAndADownloadedHeadInOneListAreOneSize) {
    // Heads are scaled, not fitted to a frame, so equal sizes on screen need equal picture files.
    EXPECT_EQ(pictureSize(DefaultHead), pictureSize("Weapon/head1.png"));
    // The GM answers beside the player's head at the same scale.
    EXPECT_EQ(pictureSize(DefaultHead), pictureSize("Common/gm_head.png"));
    openUnionChat();
    // A sender without a picture of his own.
    screens().addUnionChatLine({.headKey = "0", .text = "无名之言"});
    player.run(1);
    const auto heads = headsIn(WholeScreen);
    const auto standIn = std::ranges::find(heads, std::string(DefaultHead), &driver::Sight::name);
    const auto downloaded = std::ranges::find_if(heads, [](const auto& head) { return head.name != DefaultHead; });
    // Both must be found before the iterators are read.
    ASSERT_NE(standIn, heads.end());
    ASSERT_NE(downloaded, heads.end());
    EXPECT_NEAR(standIn->size.width, downloaded->size.width, 0.01) << downloaded->name;
    EXPECT_NEAR(standIn->size.height, downloaded->size.height, 0.01) << downloaded->name;
}

// The panel draws the player's own picture twice as large as the stand-in in its frame, as far as the room between
// the recovery bar and the score's line allows.
TEST_F(Heads, TheTournamentPanelDrawsTheOwnPictureAsLargeAsItsRoomAllows) {
    logInAsVeteran();
    player.tap("MainMenu/main_wulindahui.png");
    player.run(2);
    shot("heads_tournament_panel");
    const driver::Sight head = player.node(g_Player.headPath);
    const Rect track = player.node("行动点恢复").bounds;
    const Rect score = player.node("积分：").bounds;
    const Size picture = pictureSize(g_Player.headPath);
    // For a picture 100 high the head may be over 130 and up to 140.
    EXPECT_GT(head.size.height, picture.height * 1.3f);
    EXPECT_LE(head.size.height, picture.height * 1.4f + 0.01f);
    // Heights grow upward: the head's lower edge stays above the bar's label and its top below the
    // score, with 0.01 for rounding.
    EXPECT_GE(head.bounds.y, track.top() - 0.01f);
    EXPECT_LE(head.bounds.top(), score.y + 0.01f);
}

}  // namespace
}  // namespace bxxl
