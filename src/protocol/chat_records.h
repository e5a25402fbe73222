#pragma once

#include <cstdint>
#include <string>

// The lines of the message centre. Their fields are in wire order; no screen shows the leading ids.
namespace bxxl {

// A world line.
struct GlobalChatData {
    int32_t lineId = 0;
    int32_t senderId = 0;
    int32_t highlight = 0;  // 1: red
    std::string headKey;
    std::string name;
    std::string text;
    std::string time;
};

// A private line. On the wire its ids are the receiver's and the sender's; once stored, they are as named here.
struct RoleChatData {
    static constexpr int32_t FromPartner = 1, FromPlayer = 2;

    int32_t lineId = 0;
    int32_t highlight = 0;
    int32_t playerId = 0;
    int32_t partnerId = 0;
    std::string headKey;  // the writer's, like the name
    std::string name;
    int32_t direction = 0;
    std::string text;
    std::string time;
};

// Something that happened to the player.
struct RoleMessageData {
    int32_t messageId = 0;
    int32_t ownerId = 0;
    int32_t otherId = 0;
    std::string headKey;
    std::string text1;  // who
    int32_t type = 0;
    std::string text2;  // the heading
    std::string text3;  // follows the player's name
    std::string text4;  // only in the list, and not shown
    std::string text5;  // when
};

// The player's question to the GM, with its answer.
struct onlineHelp {
    static constexpr int32_t NoQuestion = 0, Answered = 2;  // any other state is an open question

    int32_t questionId = 0;
    int32_t roleId = 0;
    std::string firstText;
    int32_t state = NoQuestion;
    std::string questionTime;
    std::string question;
    std::string answer;
    std::string answerHeader;
};

}  // namespace bxxl
