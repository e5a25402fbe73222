/*
 * Keeps the unions of a server and works out what depends on their members. The stored records
 * hold only what belongs to the union itself, while leader, head count and average level are
 * computed from the roles on each request, so they cannot go stale when someone joins or leaves.
 * Use ownUnion to change the stored record and ownDetail or unionDetail to get a filled-in copy
 * for display.
 */
#include "tools/server/world/unions.h"

#include "protocol/display/union_data.h"
#include "tools/server/world.h"

namespace bxxl::practice::world {
namespace {

constexpr int32_t HighestContribution = 2000;

// The key is taken from each record's own unionId, so the two agree from the start. The last union
// takes the default level of newUnion.
std::map<int32_t, UnionDetailData_NET> foundingUnions() {
    return keyedBy(&UnionDetailData_NET::unionId,
                   {newUnion(UnionId::Veterans, "碧霄盟", 5), newUnion(2, "天剑山庄", 7), newUnion(3, "百花谷", 4),
                    newUnion(4, "伏虎堂", 3), newUnion(5, "醉仙楼")});
}

// Held as state of the server, so the founding unions are made together with this struct and are
// not shared through a global.
struct Unions {
    std::map<int32_t, UnionDetailData_NET> byId = foundingUnions();
};

}  // namespace

// Scales everything with the level: level 5 gives room for 15 + 25 = 40 members, an amount9 of
// 300000, a rate12 of 0.05 and a rate13 of 75. Leader, head count and average level are left out,
// as unionDetail fills them in.
UnionDetailData_NET newUnion(int32_t unionId, std::string name, int32_t level) {
    return {
        .unionId = unionId,
        .name = std::move(name),
        .value3 = level,
        .value8 = 15 + 5 * level,  // room for members
        .amount9 = 60000LL * level,
        .value10 = 100,
        .value11 = HighestContribution,
        .rate12 = 0.01f * static_cast<float>(level),
        .rate13 = 50.0f + 5.0f * static_cast<float>(level),
        .notice = "有福同享，有难同当。",
        .noticeTime = "03-01 08:00",
        .amount17 = 2000LL * level,
        .value20 = 10 * level,
    };
}

// Returns the stored map itself, so changes made through it last.
std::map<int32_t, UnionDetailData_NET>& unions(Server& server) {
    return server.state<Unions>().byId;
}

// Looks through all roles, as a union keeps no list of its members. The pointers belong to the
// server, and an id that nobody bears gives an empty list.
std::vector<Role*> membersOf(Server& server, int32_t unionId) {
    std::vector<Role*> members;
    for (const auto& [id, role] : server.roles()) {
        if (role.attack.unionId == unionId) members.push_back(server.findRole(id));
    }
    return members;
}

UnionDetailData_NET unionDetail(Server& server, int32_t unionId) {
    // A copy, so the values filled in below never reach the stored record. An unknown id makes at
    // throw.
    UnionDetailData_NET detail = unions(server).at(unionId);
    const auto members = membersOf(server, unionId);
    int32_t levels = 0;
    for (const Role* member : members) {
        levels += member->data.level;
        // Comes after the level is added, so that plain members still count towards the average.
        if (member->unionPost != UnionPost::Leader) continue;
        detail.value4 = member->id();
        detail.text5 = member->data.headKey;
        detail.text6 = member->data.nickname;
    }
    detail.value7 = static_cast<int32_t>(members.size());
    // Whole-number division: levels 181 and 126 give 307 / 2 = 153. The max avoids a division by
    // zero for a union without members.
    detail.value18 = levels / std::max(detail.value7, 1);
    return detail;
}

// The role must be in a union, because at throws for an id that the map does not hold. The
// computed fields are not filled in here.
UnionDetailData_NET& ownUnion(Client& client) {
    return unions(client.server()).at(client.role().attack.unionId);
}

UnionDetailData_NET ownDetail(Client& client) {
    return unionDetail(client.server(), client.role().attack.unionId);
}

// Goes through unionDetail, because the leader's id, head and name exist only in the computed
// copy.
UnionItemSimpleData_NET unionSummary(Server& server, int32_t unionId) {
    const UnionDetailData_NET detail = unionDetail(server, unionId);
    return {unionId,      detail.name,  detail.value3, detail.value4,
            detail.text5, detail.text6, detail.rate12, detail.rate13};
}

// Needs nothing but the role. The two times are fixed texts, the same for every member.
UnionMemberData_NET memberRecord(const Role& role) {
    return {
        .unionId = role.attack.unionId,
        .roleId = role.id(),
        .headKey = role.data.headKey,
        .name = role.data.nickname,
        .value5 = role.contribution,
        .value6 = HighestContribution,
        .value7 = role.unionPost,
        .text8 = "02-14 20:00",
        .text9 = "03-08 09:30",
    };
}

// The fourth column is the union level a mission asks for: a union of level 3 meets it for the
// first four, and the fifth asks for 9.
const std::vector<GroupMissionBase_NET>& unionMissions() {
    static const std::vector<GroupMissionBase_NET> rows{
        // id, name, unused, union level, energy, contribution, funds
        {1, "洒扫山门", 0, 1, 20, 5, 500},      {2, "巡夜值更", 0, 1, 40, 10, 1200},
        {3, "护送镖车", 0, 2, 60, 20, 3000},    {4, "清剿山贼", 0, 3, 100, 40, 8000},
        {5, "远征塞外", 0, 9, 200, 100, 30000},
    };
    return rows;
}

// Members, qi, funds and highest proficiency all rise with the bonus, from 3 members for 0.03 to 7
// members for 0.08.
const std::vector<GroupSkillBase_NET>& unionFormations() {
    static const std::vector<GroupSkillBase_NET> rows{
        // id, name, two unused, members, qi, funds, highest proficiency, bonus
        {1, "三才阵", 0, 0, 3, 1, 5000, 100, 0.03f},
        {2, "五行阵", 0, 0, 5, 2, 20000, 200, 0.05f},
        {3, "北斗七星阵", 0, 0, 7, 3, 80000, 400, 0.08f},
    };
    return rows;
}

}  // namespace bxxl::practice::world
