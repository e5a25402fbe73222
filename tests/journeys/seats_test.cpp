#include "character/player_attribute.h"
#include "net/player_session.h"
#include "tests/support/journey.h"
#include "tests/support/main_scene.h"
#include "tools/server/world/roles.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {
namespace {

// The bath house, the two attics and the wooden men.
using Seats = Journey;

TEST_F(Seats, ABathSeatBringsItsBonusUntilThePlayerIsPushedOff) {
    logInAsVeteran();
    openBuilding(player, "浴池");
    player.waitFor("空位置");
    // Three rows of three, then the next page.
    const std::vector<driver::Sight> seats = player.nodes("Bathcell/bathcell_bg.png");
    ASSERT_GE(seats.size(), 4u);
    EXPECT_EQ(seats[0].at, (engine::Point{167, 464}));
    EXPECT_EQ(seats[2].at, (engine::Point{793, 464}));
    EXPECT_EQ(seats[3].at, (engine::Point{167, 306}));
    player.tap("空位置", 0);
    EXPECT_EQ(server.last<pt_ROLE_BathRoomEnter_REQ>().seat, 3);
    EXPECT_EQ(session().bonuses.at(0).multiplier, 3);
    player.waitFor("00:00:04");
    shot("bath");
    player.tap("空位置", 0);
    player.tap("你已经在浴池里了");

    constexpr int32_t BathSeatLost = 5;
    server.push(pt_ROLE_RoleMessage_RESP::id, 0, 0, 0, "0", "某人", BathSeatLost, "浴池", "的位置被抢了", "刚刚");
    settle();
    player.tap("你被踢出浴池了");
    EXPECT_EQ(player.count("空位置"), 3u);

    // The seats come whatever byte leads the list.
    server.pushRaw(pt_ROLE_BathRoomGet_RESP::id, Result::Refusal, std::vector<BathRoom_NET>{{.seat = 1}});
    settle();
    EXPECT_THAT(player.popups(), testing::IsEmpty());
    EXPECT_EQ(player.count("空位置"), 1u);
}

TEST_F(Seats, AGoldAtticSeatIsFoughtForOnTheChosenFloor) {
    logInAsVeteran();
    server.ignore<pt_ROLE_GoldLoftGet_REQ>();
    openBuilding(player, "藏金阁");
    EXPECT_TRUE(player.sees("一层藏金阁可获取巨额金钱，每分钟收益0亿"));
    server.restore<pt_ROLE_GoldLoftGet_REQ>();
    screens().disMissLoading();
    player.tap("一");
    player.run(1.5f);
    shot("gold_attic");
    // Four to a row, 210 apart, 80 in from the list's corner.
    const std::vector<driver::Sight> boxes = player.nodes("cangjinge/cangjinge_box.png");
    ASSERT_GE(boxes.size(), 5u);
    EXPECT_EQ(boxes[0].at, (engine::Point{165, 460}));
    EXPECT_EQ(boxes[4].at, (engine::Point{165, 300}));
    // Dragged up, the seats stop once the last row's foot is 68 above the bottom, and stay.
    const size_t rows = (boxes.size() + 3) / 4;
    const auto firstSeat = [&] { return player.nodes("cangjinge/cangjinge_box.png").at(0).at.y; };
    player.drag({300, 300}, {300, 500});
    player.run(0.4f);
    EXPECT_GT(firstSeat(), 460);
    EXPECT_LE(firstSeat(), 460 + 80 + 160.f * rows + 68 - 540);
    player.drag({300, 500}, {300, 200});
    EXPECT_EQ(firstSeat(), 460);
    // The holders' heads are asked for one seat a tick, and drawn.
    const auto heads = server.all<pt_ROLE_GetRoleHead_REQ>();
    ASSERT_FALSE(heads.empty());
    EXPECT_TRUE(player.sees(session().get_head_Path_By_id(heads.front().targetRoleId)));
    player.tap("抢", 0);
    EXPECT_THAT(player.popups(), testing::ElementsAre(93));
    screens().closeSlot(Slot::FightResult);
    player.tap(g_Player.nickname);
    player.tap("你已经占着这个位置了");

    server.answer<pt_ROLE_GoldLoftGet_REQ>(std::vector{7}, 0);
    player.tap("五");
    EXPECT_TRUE(player.sees("五层藏金阁可获取巨额金钱，每分钟收益0亿"));
}

TEST_F(Seats, ACloudAtticCellIsTakenOrFoughtForAndEachHeadIsAskedForOnce) {
    logInAsVeteran();
    server.forgetRequests();
    screens().sceneToCouldattic();
    player.run(3);
    shot("cloud_attic");
    std::set<int32_t> heads;
    for (const auto& request : server.all<pt_ROLE_GetRoleHead_REQ>())
        EXPECT_TRUE(heads.insert(request.targetRoleId).second);
    EXPECT_FALSE(heads.empty());

    player.tap("空席位", 0);
    player.tap("占领成功");
    EXPECT_TRUE(player.sees(g_Player.nickname));
    shot("cloud_attic_taken");
    // The action words stand on the button's plate: a free cell's 30 above its caption.
    const engine::Rect button = player.node("Common/yunshuige_bg.png").bounds;
    EXPECT_EQ(player.node("打").at, (engine::Point{button.center().x, button.y + 20}));
    EXPECT_FLOAT_EQ(player.node("占").at.y - player.node("空席位").at.y, 30);
    // The holder's name hangs from the foot of the head above it.
    const driver::Sight name = player.node(g_Player.nickname);
    float headFoot = 0;
    for (const driver::Sight& sight : player.nodes()) {
        const bool above = sight.kind == driver::Sight::Kind::Picture && sight.size == headPictureSize() &&
                           sight.bounds.x < name.at.x && name.at.x < sight.bounds.right();
        if (above && sight.bounds.y >= name.at.y) headFoot = sight.bounds.y;
    }
    EXPECT_FLOAT_EQ(name.bounds.top(), headFoot);
    player.tap("打", 0);
    EXPECT_THAT(player.popups(), testing::ElementsAre(93));
    screens().closeSlot(Slot::FightResult);
    player.tap("Common/close.png");
    EXPECT_EQ(player.screen(), ScreenId::MainMenu);
}

TEST_F(Seats, EachCanBeLeftAfterSlidingInFromATown) {
    logInAsVeteran();
    for (const auto enter : {&LayerManage::sceneToYuchi, &LayerManage::sceneToGoldattic, &LayerManage::sceneToPuppet}) {
        (screens().*enter)();
        settle();
        ASSERT_NE(player.screen(), ScreenId::MainMenu);
        player.tap("Common/close.png");
        EXPECT_TRUE(player.sees("PlayerState/top_bg.png"));
        EXPECT_TRUE(player.sees("MainMenu/icon_package_normal.png"));
    }
}

TEST_F(Seats, EveryCellOfARoleShowsItsHeadAndALostCellIsFreeAgain) {
    logInAsVeteran();
    const RoleData_NET& holder = server.findRole(practice::world::RoleId::FirstPlayer)->data;
    std::vector<CloudAtticData_NET> cells;
    for (int32_t seat = 1; seat <= 45; ++seat) {
        cells.push_back({.seat = seat, .roleId = holder.roleId, .headKey = holder.headKey, .name = "甲"});
    }
    server.answer<pt_ROLE_LoftGet_REQ>(cells, CloudAtticUnion_NET{});
    server.forgetRequests();
    openBuilding(player, "云水阁");
    // A cell a tick: the cached path is looked up on one and drawn on the next.
    player.run(2.5f);
    EXPECT_TRUE(player.sees("云水阁:未占领"));
    EXPECT_EQ(server.count<pt_ROLE_GetRoleHead_REQ>(), 1);
    EXPECT_EQ(player.count(session().get_head_Path_By_id(holder.roleId)), 10u);

    server.answer<pt_ROLE_LoftEnterRoom_REQ>(CloudAtticData_NET{.seat = 31}, 0, "他已离开", 0, 0,
                                             CloudAtticUnion_NET{});
    for (int swipes = 0; swipes < 4; ++swipes) {
        player.drag({800, 290}, {200, 290});
        player.run(0.4f);
    }
    player.tap("打", 0);
    EXPECT_EQ(server.last<pt_ROLE_LoftEnterRoom_REQ>().seat, 31);
    EXPECT_EQ(player.count("空席位"), 1u);
}

TEST_F(Seats, ABathSeatTakesATapThatMovedUpToTenEachWayWithinTheGridsUpperEdge) {
    logInAsVeteran();
    openBuilding(player, "浴池");
    player.waitFor("空位置");
    player.tap({167, 542});  // still within the first seat, above the edge
    const engine::Point free = player.find("空位置");
    player.drag(free, free + engine::Point{11, 0});
    settle();
    EXPECT_EQ(server.count<pt_ROLE_BathRoomEnter_REQ>(), 0);
    player.drag(free, free + engine::Point{10, 10});
    settle();
    EXPECT_EQ(server.count<pt_ROLE_BathRoomEnter_REQ>(), 1);
}

TEST_F(Seats, NoBathSeatIsTakenWhileTheEnergyPointsEqualTheMaximum) {
    logInAsVeteran();
    openBuilding(player, "浴池");
    player.waitFor("空位置");
    session().role->pointValue2 = g_Player.energyMax;
    player.tap("空位置", 0);
    EXPECT_EQ(server.count<pt_ROLE_BathRoomEnter_REQ>(), 0);
}

TEST_F(Seats, TrainingAtAWoodenManSpendsQiUntilItsGateCloses) {
    logInAsVeteran();
    openBuilding(player, "木人巷");
    shot("wooden_men");
    server.refuse<pt_ROLE_StudyChump_REQ>("木人坏了");
    player.tap("puppet/puppet_btn_lg1.png", 0);
    player.tap("木人坏了");
    server.restore<pt_ROLE_StudyChump_REQ>();

    server.role().data.qi = session().puppetTable.at(0).value3;
    const size_t buttons = player.count("puppet/puppet_btn_lg1.png");
    player.tapNear("puppet/puppet_btn_lg1.png", session().puppetTable.at(0).name);
    EXPECT_TRUE(player.sees("熟练度 1"));
    EXPECT_TRUE(player.sees("气不足"));
    // In place of the button, at its point, larger than a gate that was there from the start.
    const std::vector<driver::Sight> gates = player.nodes("气不足");
    const auto trained = std::ranges::find(gates, engine::Point{20 + 94, 61 + 68}, &driver::Sight::at);
    ASSERT_NE(trained, gates.end());
    EXPECT_EQ(trained->fontSize, 28);
    // Only the slot whose proficiency changed is redrawn; the others wait for the next player update.
    EXPECT_EQ(player.count("puppet/puppet_btn_lg1.png"), buttons - 1);
}

// Only a refusal that the player can read closes the overlay at once; otherwise it waits for its time-out, and its
// prompt.
TEST_F(Seats, FailedAnswersLeaveTheLoadingOverlayToItsTimeOut) {
    logInAsVeteran();
    const auto fail = [](practice::Client& client, const auto&) { client.fail("出错了"); };
    const auto waitsForTheTimeOut = [&](const char* where) {
        SCOPED_TRACE(where);
        player.run(1);
        EXPECT_NE(screens().popupAt(Slot::Loading), nullptr);
        EXPECT_FALSE(player.sees("出错了"));
        player.waitFor("网络超时，请稍后再试！");
        player.tap("网络超时，请稍后再试！");
    };

    server.on<pt_ROLE_GoldLoftGet_REQ>(fail);
    openBuilding(player, "藏金阁");
    waitsForTheTimeOut("gold attic");
    server.refuse<pt_ROLE_GoldLoftGet_REQ>("暂未开放");
    player.tap("一");
    player.tap("暂未开放");
    EXPECT_EQ(screens().popupAt(Slot::Loading), nullptr);
    player.tap("Common/close.png");

    server.on<pt_ROLE_LoftGet_REQ>(fail);
    openBuilding(player, "云水阁");
    waitsForTheTimeOut("cloud attic");
    player.tap("Common/close.png");

    // An error gives the wooden men their touches back at once.
    server.on<pt_ROLE_StudyChump_REQ>(fail);
    openBuilding(player, "木人巷");
    player.tap("puppet/puppet_btn_lg1.png", 0);
    waitsForTheTimeOut("wooden men");
    player.tap("puppet/puppet_btn_lg1.png", 0);
    EXPECT_EQ(server.count<pt_ROLE_StudyChump_REQ>(), 2);
}

// The holding union's head goes with the attic: to nobody's when it is lost, to the new holder's when it changes hands.
TEST_F(Seats, TheCloudAtticShowsTheHeadOfTheUnionThatHoldsIt) {
    logInAsVeteran();
    const auto holding = [&](int32_t roleId) {
        const RoleData_NET& role = server.findRole(roleId)->data;
        return CloudAtticUnion_NET{.name = role.nickname + "帮", .value3 = roleId, .text5 = role.headKey};
    };
    const auto headOf = [](int32_t roleId) { return session().get_head_Path_By_id(roleId); };
    const auto changeHands = [&](const CloudAtticUnion_NET& holder) {
        server.push(pt_ROLE_LoftEnterRoom_RESP::id, CloudAtticData_NET{}, 0, "占领成功", 0, 0, holder);
        settle();
        player.tap("占领成功");
        player.run(0.5f);
    };
    constexpr int32_t first = practice::world::RoleId::FirstPlayer, second = first + 1;
    server.answer<pt_ROLE_LoftGet_REQ>(std::vector<CloudAtticData_NET>{}, holding(first));
    openBuilding(player, "云水阁");
    player.run(1);
    ASSERT_FALSE(headOf(first).empty());
    EXPECT_TRUE(player.sees(headOf(first)));

    changeHands(CloudAtticUnion_NET{});
    EXPECT_TRUE(player.sees("云水阁:未占领"));
    EXPECT_FALSE(player.sees(headOf(first)));

    changeHands(holding(first));
    changeHands(holding(second));
    ASSERT_FALSE(headOf(second).empty());
    EXPECT_TRUE(player.sees(headOf(second)));
    EXPECT_FALSE(player.sees(headOf(first)));
}

}  // namespace
}  // namespace bxxl
