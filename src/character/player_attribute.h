#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace bxxl {

// The client's mirror of the player's own character: copies of the session's role, attack and title records, and the
// few values that only the client keeps. Main thread only. Assigning {} forgets the role.
class PlayerAttribute {
public:
    static constexpr int32_t Unchanged = -1;  // as an argument of a display setter: keep the held value
    static constexpr int32_t GuideOver = 117;
    static constexpr int32_t FirstMap = 1;
    static constexpr int32_t LastMap = 8;

    // The full first copy at the end of loading. Redraws nothing.
    void initData();
    // Sets the live guide step from the one that the server has stored.
    void resumeGuide();

    // Refreshes from the session; only what changed is redrawn.
    void updateData();
    void updateRole();
    void updateAttack();
    void updateTitleList();
    void updateDot();

    // Store a value and show it on the status bars. "Glod" is silver, "Dot" is gold and "Gas" is qi.
    void changeBlood(int32_t value, int32_t maximum);
    void changeEnergy(int32_t value, int32_t maximum);
    void changeGas(int32_t value, int32_t maximum);
    void changeExp(int32_t value, int32_t needed);
    void changeLvl(int32_t value);
    void changeGlod(int64_t amount);
    void changeDot() const;

    int32_t roleId = 0;
    std::string nickname;
    std::string headKey;  // "0": no picture of the player's own
    std::string headPath;
    int32_t sex = 0;           // 0 not yet determined, 1 male, otherwise female
    int32_t school = 0;        // 1-based index into the school table
    std::string factionTitle;  // the school's name followed by the worn title
    int32_t level = 0;
    int32_t exp = 0;
    int32_t expMax = 1;
    std::array<int32_t, 9> titleLevel{};  // the level reached in each kind of title, 0 for none

    int32_t blood = 0;
    int32_t bloodMax = 0;
    int32_t energy = 0;
    int32_t energyMax = 0;
    int32_t gas = 0;  // qi
    int32_t gasMax = 0;

    // Seconds until the next recovery or income; the status bars count them down.
    int32_t bloodTime = 0;
    int32_t energyTime = 0;
    int32_t gasTime = 0;
    int32_t incomeTime = 0;

    int64_t silver = 0;
    int32_t gold = 0;
    int32_t score = 0;  // 积分
    int64_t wallet = 0;
    int64_t income = 0;       // of all businesses, per period
    int64_t upkeep = 0;       // of all weapons
    int32_t bagCapacity = 0;  // of the points bag

    int32_t sword = 0;  // fighting power
    int32_t attack = 0;
    int32_t defend = 0;
    int32_t win = 0;
    int32_t lost = 0;
    int32_t friendNum = 0;
    int32_t ladderRank = 0;

    // In per cent.
    float gongFuAdd = 0;
    float storm = 0;  // the chance of a strong attack
    float dodge = 0;
    float ignoreAttack = 0;
    float ignoreDefend = 0;

    int32_t upgradePoints = 0;           // unspent attribute points
    std::array<int32_t, 5> rowPoints{};  // one per row of the points popup, kept to tell which row changed

    int32_t currentMap = 0;
    int32_t mapProgress = 0;  // the highest map unlocked

    int32_t unionId = 0;  // 0: in no union
    std::string unionName;
    int32_t unionPost = 0;  // 0 member, 1 vice leader, otherwise leader
    int32_t unionContribution = 0;
    float sociatyAdd = 0;  // the union's bonus as a fraction

    int32_t fereId = 0;    // the partner's role id
    std::string fereName;  // empty without a partner
    int32_t loveValue = 0;

    int32_t guideStage = 0;         // the guide step that the server has saved
    int32_t guideStep = GuideOver;  // the live step
    int32_t giftProgress = 0;       // of the gift-pack activity
};

inline PlayerAttribute g_Player;

}  // namespace bxxl
