#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// How a fight went: the outcome, then the player, then the opponent.
struct FightResultData_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;  // 1 if the opponent dodged
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;   // non-zero if the player won
    int64_t amount6 = 0;  // silver won or lost
    int32_t value7 = 0;   // change of blood
    int32_t value8 = 0;
    int32_t value9 = 0;   // experience gained
    int32_t value10 = 0;  // the player: role id
    std::string text11;
    std::string text12;   // name
    int32_t value13 = 0;  // fighting power
    int32_t value14 = 0;  // friends
    int32_t value15 = 0;  // attack
    int32_t value16 = 0;  // defence
    std::string text17;   // kung-fu bonus
    std::string text18;   // union bonus
    std::string text19;
    int32_t value20 = 0;  // the opponent: role id, or a gate keeper's place from 1
    std::string text21;
    std::string text22;   // name
    int32_t value23 = 0;  // fighting power
    int32_t value24 = 0;  // friends
    int32_t value25 = 0;  // attack
    int32_t value26 = 0;  // defence
    std::string text27;   // kung-fu bonus
    std::string text28;   // union bonus
    std::string text29;
};

// Where a page of the friend list lies.
struct FriendListData_NET {
    int32_t start = 0;
    int32_t count = 0;
    int32_t total = 0;
};

// One friend.
struct FriendListDetail_NET {
    int32_t value1 = 0;  // the player's own role id
    int32_t roleId = 0;  // the friend
    int32_t value3 = 0;
};

// One pushed message about the player. The message list carries one more text before the last.
struct RoleMessage_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;  // the other player's role id
    std::string text4;   // that player's head key
    std::string text5;   // shown before "在"
    int32_t kind = 0;
    std::string text7;  // the first line's heading
    std::string text8;  // the first line's text, or a union notice
    std::string text9;  // shown after "在"
};

// One private chat line.
struct RoleChat_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;  // 1 if highlighted
    int32_t value3 = 0;  // the receiver's role id
    int32_t value4 = 0;  // the sender's role id
    std::string text5;   // the sender's head key
    std::string text6;   // the sender's name
    int32_t value7 = 0;  // written by: 1 the partner, 2 the player
    std::string text8;   // the text
    std::string text9;   // the time
};

// One world chat line.
struct GlobalChat_NET {
    int32_t value1 = 0;
    int32_t value2 = 0;  // the sender's role id
    int32_t value3 = 0;  // 1 if highlighted
    std::string text4;   // the sender's head key
    std::string text5;   // the sender's name
    std::string text6;   // the text
    std::string text7;   // the time
};

// Another player's summary.
struct RoleSimpleDetailData_NET {
    int32_t roleId = 0;
    std::string headKey;  // "0" for none
    int32_t value3 = 0;   // faction
    std::string name;
    int32_t value5 = 0;   // level
    std::string text6;    // title text
    int64_t amount7 = 0;  // silver
    int32_t value8 = 0;   // attack
    int32_t value9 = 0;   // defence
    int32_t value10 = 0;
};

// One request to become the player's friend.
struct RoleFriendApplyData_NET {
    int32_t value1 = 0;
    int32_t roleId = 0;
    std::string name;
};

// The player's question to the GM, with its answer.
struct OnlineHelp_NET {
    int32_t value1 = 0;
    int32_t roleId = 0;
    std::string text3;
    int32_t value4 = 0;  // state: 0 no question, 2 answered, otherwise waiting
    std::string text5;   // when it was asked
    std::string text6;   // the question
    std::string text7;   // the answer
    std::string text8;   // the answer's heading
};

// One place of the marriage contest.
struct ContestDetailData_NET {
    int32_t cellId = 0;
    int32_t roleId = 0;  // the opener, 0 if the place is free
    std::string name;
    std::string text4;  // the opener's head key
    int32_t value5 = 0;
    int32_t value6 = 0;  // non-zero selects the second challenge picture
    std::string text7;   // the holder's name
    std::string text8;
    int32_t value9 = 0;
    int32_t value10 = 0;  // seconds left
};

// A role's partner.
struct ROLE_FereGet_Data_NET {
    int32_t value1 = 0;  // whose partner this is
    int32_t roleId = 0;  // the partner
    std::string name;    // empty without a partner
    int32_t value4 = 0;  // love value
    std::string text5;
    int32_t value6 = 0;  // capacity of the points bag
    int32_t value7 = 0;
};

// One big event.
struct ShowMessage_NET {
    int32_t value1 = 0;  // event id
    int32_t value2 = 0;  // kind
    std::string text3;
    std::string text4;
};

// A GM broadcast for the ticker.
struct GmMessage_NET {
    int32_t kind = 0;
    std::string name;
    std::string text;
};

}  // namespace bxxl
