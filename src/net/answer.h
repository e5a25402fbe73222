#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "protocol/message_id.h"
#include "protocol/streams.h"

namespace bxxl {

class PlayerSession;

// One row of the table of answers.
struct Answer {
    MessageId id = 0;
    // Gets the body, which follows the id.
    void (*handler)(CInputStream in, PlayerSession* session) = nullptr;
    // Gets the whole message first, for the answers that are cached in a file.
    void (*saveData)(std::string_view message) = nullptr;
};

// Gives the session the answers of the gateway and those of a game server.
void setAnswers(std::span<const Answer> gatewayRows, std::span<const Answer> gameRows);

// Which result bytes an answer counts as failures.
enum class Failure {
    ErrorOrRefusal,  // -1 and -2
    Negative,        // 0x80 or more, read as unsigned
    NonZero,
};

// Which failures show their text to the player.
enum class Prompt {
    Never,
    OnRefusalOnly,  // -2
    OnErrorOnly,    // -1
    Always,
};

// The byte that opens an answer, and the text that follows it after a failure.
struct Result {
    static constexpr int8_t Error = -1;
    static constexpr int8_t Refusal = -2;

    int8_t code = 0;
    bool failed = false;
    std::string text;  // at most 99 bytes

    bool isError() const { return code == Error; }
    bool isRefusal() const { return code == Refusal; }
};

// Shows nothing: for the handler that has more to do on a failure, or something to do before the prompt.
Result readResult(CInputStream& in, Failure rule = Failure::ErrorOrRefusal);

// True for a failure, whose text has then been shown if the handler wants it shown.
bool failed(const Result& result, Prompt prompt);
bool failed(CInputStream& in, Prompt prompt, Failure rule = Failure::ErrorOrRefusal);

}  // namespace bxxl
