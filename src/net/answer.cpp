/*
 * Reads the result byte that opens an answer, decides by the caller's rule whether it is a
 * failure, and shows the failure's text if the prompt rule allows it. A handler can do all this
 * with the stream version of failed(), or call readResult() first and pass its Result to the other
 * version.
 */
#include "net/answer.h"

#include "engine/utf8.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

constexpr size_t MaxFailureTextBytes = 99;

bool isFailure(const Result& result, Failure rule) {
    switch (rule) {
        case Failure::ErrorOrRefusal: return result.isError() || result.isRefusal();
        // A code of -3 fails here, but not under ErrorOrRefusal.
        case Failure::Negative: return result.code < 0;
        case Failure::NonZero: return result.code != 0;
    }
    return false;
}

bool isShown(const Result& failure, Prompt prompt) {
    switch (prompt) {
        case Prompt::Never: return false;
        case Prompt::OnRefusalOnly: return failure.isRefusal();
        case Prompt::OnErrorOnly: return failure.isError();
        case Prompt::Always: return true;
    }
    return false;
}

}  // namespace

void setAnswers(std::span<const Answer> gatewayRows, std::span<const Answer> gameRows) {
    session().setAnswers(gatewayRows, gameRows);
}

Result readResult(CInputStream& in, Failure rule) {
    Result result{.code = read<int8_t>(in)};
    result.failed = isFailure(result, rule);
    // Text is read only after a failure, so a success leaves the stream just behind the byte.
    if (result.failed) result.text = engine::cutUtf8(read<std::string>(in), MaxFailureTextBytes);
    return result;
}

bool failed(const Result& result, Prompt prompt) {
    if (result.failed && isShown(result, prompt)) session().listener().showPrompt(result.text);
    return result.failed;
}

bool failed(CInputStream& in, Prompt prompt, Failure rule) {
    return failed(readResult(in, rule), prompt);
}

}  // namespace bxxl
