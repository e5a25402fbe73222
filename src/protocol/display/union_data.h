#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

struct UnionDetailData_NET;
struct UnionItemSimpleData_NET;
struct UnionMemberData_NET;

namespace UnionPost {
inline constexpr int32_t None = -1, Member = 0, ViceLeader = 1, Leader = 2;
}

// A union in the union lists.
struct UnionItemSimpleData {
    static UnionItemSimpleData from(const UnionItemSimpleData_NET& record);

    int32_t unionId = 0;
    std::string name;
    int32_t level = 0;
    int32_t leaderId = 0;        // the union's picture is its leader's head
    std::string leaderHeadKey;   // "0": no picture
    std::string leaderHeadPath;  // empty until known
    std::string leaderName;
    float bonus = 0;     // to attack and defence, as a fraction
    float activity = 0;  // in per cent
};

// A union on its own screens.
struct UnionDetailData : UnionItemSimpleData {
    static UnionDetailData from(const UnionDetailData_NET& record);

    int32_t memberCount = 0;
    int32_t secondCount = 0;
    int64_t funds = 0;
    int32_t offerLimit = 0;  // the contribution that the leader has set
    int32_t maxOfferLimit = 0;
    std::string notice;
    std::string noticeTime;
    std::string carriedText;  // no screen shows it
    int64_t dailyBonus = 0;   // what the leader may claim today
    int32_t averageLevel = 0;
    int64_t carriedAmount = 0;       // no screen shows it
    int32_t contributionReward = 0;  // the share that the leader may claim
};

// A member of a union.
struct UnionMemberData {
    static UnionMemberData from(const UnionMemberData_NET& record);

    // The copy that a list caches, whose head picture is looked up afresh.
    UnionMemberData withoutHeadPath() const {
        UnionMemberData copy = *this;
        copy.headPath.clear();
        return copy;
    }

    int32_t unionId = 0;  // 0: the player has no record in the union shown
    int32_t roleId = 0;
    std::string headKey;
    std::string headPath;  // empty until known
    std::string name;
    int32_t contribution = 0;
    int32_t maxContribution = 0;
    int32_t post = UnionPost::Member;
    std::string joinTime;
    std::string lastLogin;
};

// An application to join a union.
struct UnionApplyData {
    int32_t applicationId = 0;
    int32_t roleId = 0;
    int32_t level = 0;
    std::string headKey;
    std::string name;
};

// A union's mission or formation, as its panel shows it.
struct UnionMiSkData {
    std::string name;
    int32_t id = 0;
    int32_t fundsCost = 0;
    int32_t memberCost = 0;  // what joining costs each member
    int32_t membersNeeded = 1;
    int32_t maxProficiency = 1;
    int32_t membersJoined = 0;
    int32_t proficiency = 0;
};

}  // namespace bxxl
