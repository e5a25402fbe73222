/*
 * Checks head pictures both ways: the game asks for one through getUseHead, and the platform
 * reports a path through updataHead. Paths are kept by role in session().headPaths, and a listener
 * is told of them through `events`.
 */
#include "platform/head_pictures.h"

#include "platform/sdk_callbacks.h"
#include "tests/platform/platform_fixture.h"

namespace bxxl {
namespace {

using testing::ElementsAre;
using HeadPictures = PlatformTest;

TEST_F(HeadPictures, AnUnknownOneIsAskedForEachTimeAndAKnownOneIsDeliveredAtOnce) {
    connectToGame(Phase::InGame, LoginState::LoggedIn);
    getUseHead(7, HeadTarget::ChatLine);
    getUseHead(7, HeadTarget::UnionList);
    session().headPaths[7] = "seven.png";
    getUseHead(7, HeadTarget::UnionMembers);
    settle();

    EXPECT_EQ(server.count<pt_ROLE_GetRoleHead_REQ>(), 2);
    EXPECT_EQ(server.last<pt_ROLE_GetRoleHead_REQ>().targetRoleId, 7);
    // The numbers are the targets ChatLine and UnionList. The third call found a path and left no
    // request.
    EXPECT_THAT(session().headRequests, ElementsAre(GetHeader{7, 2}, GetHeader{7, 5}));
    EXPECT_THAT(events, ElementsAre("head 8 of 7: seven.png"));
}

TEST_F(HeadPictures, ThePlatformsFirstPathIsKeptAndOnlyRealTargetsAreTold) {
    sdk::updataHead(7, "null", 1);
    sdk::updataHead(7, "first.png", 0);
    sdk::updataHead(7, "second.png", 6);
    for (const int nobody : {-1, 3, 4, 9}) sdk::updataHead(8, "eight.png", nobody);
    pump();

    // "null" is told as an empty path and not kept. Later paths are told as well, but do not
    // replace the first one.
    EXPECT_THAT(events, ElementsAre("head 1 of 7: ", "head 0 of 7: first.png", "head 6 of 7: second.png"));
    EXPECT_THAT(session().headPaths, ElementsAre(std::pair(7, "first.png"), std::pair(8, "eight.png")));
}

}  // namespace
}  // namespace bxxl
