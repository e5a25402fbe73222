/*
 * Feeds records straight into a store, without a network, and checks how they merge with what is
 * already there. The rules differ from list to list: an older entry may be kept, updated in part,
 * or removed in favour of a new one at the end.
 */
#include "net/session_store.h"

#include <gmock/gmock.h>

namespace bxxl {
namespace {

using testing::ElementsAre;

// Picks one field out of each record, so that a list can be compared by that field in its order.
template <class T>
std::vector<int32_t> column(const std::vector<T>& records, int32_t T::*field) {
    std::vector<int32_t> values;
    for (const T& record : records) values.push_back(record.*field);
    return values;
}

TEST(SessionStore, LaterRoleRecordsKeepTheFirstHeadKeyAndTheTailOfTheAttackRecord) {
    SessionStore store;
    store.set_play_RoleData_NET({.headKey = "first", .nickname = "甲"});
    store.set_play_RoleData_NET({.headKey = "second", .nickname = "乙"});
    EXPECT_EQ(store.role->headKey, "first");
    EXPECT_EQ(store.role->nickname, "乙");

    store.set_play_RoleAttack_NET({.unionId = 1, .value15 = 1, .value18 = 1});
    store.set_play_RoleAttack_NET({.unionId = 2, .value15 = 2, .value18 = 2});
    EXPECT_EQ(store.attack->unionId, 2);
    EXPECT_EQ(store.attack->value15, 1);
    EXPECT_EQ(store.attack->value18, 1);
}

TEST(SessionStore, EachListHasItsOwnWayWithARecordThatIsAlreadyThere) {
    SessionStore store;
    store.set_role_SkillData_NET({{.skillId = 1, .layer = 1}, {.skillId = 2, .layer = 1}});
    store.add_role_SkillData_NET({.skillId = 1, .layer = 5});
    // Skill 1 was removed and appended anew, so the order is now skill 2 with layer 1, then skill
    // 1 with layer 5. Replacing it in place would give 5, 1.
    EXPECT_THAT(column(store.skills, &RoleSkillData_NET::layer), ElementsAre(1, 5));

    store.set_role_BusinessData_NET({{.businessId = 1, .kind = 1}, {.businessId = 2, .kind = 1}});
    store.insert_role_BusinessData_NET({.businessId = 1, .kind = 1});
    EXPECT_THAT(column(store.businesses, &RoleBusinessData_NET::businessId), ElementsAre(2, 1));

    store.add_role_puppet_Data_NET({.value1 = 7, .slotId = 1, .proficiency = 10});
    store.add_role_puppet_Data_NET({.value1 = 8, .slotId = 1, .proficiency = 20});
    // Only the proficiency is taken over; value1 stays 7 from the first record.
    EXPECT_THAT(store.puppets, ElementsAre(testing::FieldsAre(7, 1, 20)));

    store.insert_role_Weapondata_Net({7, "w1"});
    store.insert_role_Weapondata_Net({8, "w1"});
    EXPECT_EQ(store.weapons.at("w1").value1, 7);
}

TEST(SessionStore, HeadRequestsAreBoundedAndRemovedOneAtATime) {
    SessionStore store;
    for (int32_t roleId = 1; roleId <= 102; ++roleId) store.add_GetHeaderData_NET({roleId, 1});
    // The last of the 102 requests pushes out the oldest, role 1, which leaves 2 to 102.
    ASSERT_EQ(store.headRequests.size(), 101U);
    EXPECT_EQ(store.headRequests.front().roleId, 2);

    store.headRequests = {{5, 1}, {5, 2}, {5, 2}};
    store.delete_GetHeaderData_NET({5, 2});
    store.delete_GetHeaderData_NET({6, 1});
    // Of the two equal requests one is left, and the request for role 6, which is not in the list,
    // removes nothing.
    EXPECT_THAT(column(store.headRequests, &GetHeader::kind), ElementsAre(1, 2));
    EXPECT_EQ(store.get_head_Path_By_id(5), "");
}

}  // namespace
}  // namespace bxxl
