#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/display/business_data.h"

namespace bxxl {

// Another player in a row of the friend, challenge and ranking lists. The union ranking fills it with a union.
struct PlayerSimpleData {
    void setData(const PlayerSimpleData& other) { *this = other; }

    int32_t roleId = 0;
    std::string headKey;   // "0": no picture of the player's own
    std::string headPath;  // empty until known
    int32_t school = 0;
    std::string name;
    int32_t level = 0;
    std::string schoolText;  // the school's name followed by the worn title
    int64_t silver = 0;
    int32_t attack = 0;
    int32_t defence = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t score = 0;
    int32_t listKey = 0;  // the union's id in the union ranking
    int32_t unionLevel = 0;
    int32_t extra = 0;   // the last value of the summary answer
    float activity = 0;  // a union's, in per cent
};

// Another player on the detail screen.
struct PlayerDetailData : PlayerSimpleData {
    // Takes over a summary's figures; whose detail this is, and the head, stay.
    void setData(const PlayerSimpleData& summary);

    int32_t fightPower = 0;
    int32_t energyMax = 0;
    int32_t bloodMax = 0;
    int32_t qiMax = 0;
    int32_t friendCount = 0;
    std::array<int32_t, 8> titleLevel{};  // the level reached in each kind of title, 0 for none
    bool isFriend = false;
    int32_t sex = 0;  // 0 not yet determined, 1 male, otherwise female
    std::vector<FirendBusinessData> businesses;
    int32_t unionId = 0;  // 0: in no union
    std::string unionName;
    int32_t unionPost = 0;
    int32_t unionContribution = 0;
};

}  // namespace bxxl
