/*
 * Handles three gateway answers on the title side: the notice, the version and being put offline.
 * Each checks for failure before it reads further.
 */
#include "engine/utf8.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_SectionGetGonggao_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::Always, Failure::Negative)) return;
    // Named locals fix the reading order; C++ leaves the order of call arguments open, so three
    // reads inside the call could swap the texts.
    const auto first = read<std::string>(in);
    const auto second = read<std::string>(in);
    screens().updateGonggao(first, second, read<std::string>(in));
}

// The client has no use for the versions that a success carries.
void pt_SectionGetVersion_RESP_handler::handler(CInputStream in, PlayerSession*) {
    failed(in, Prompt::Always, Failure::Negative);
}

void pt_Push_OffLine_RESP_handler::handler(CInputStream in, PlayerSession*) {
    constexpr size_t LongestReason = 99;  // bytes
    const Result result = readResult(in);
    // Only a refusal brings a text of its own; other failures prompt with an empty one.
    if (result.failed) return screens().popupPrompt(result.isRefusal() ? result.text : "");
    if (result.code != 0) return;
    screens().popupPrompt(std::string(engine::cutUtf8(read<std::string>(in), LongestReason)), PromptMode::ExitToLogin);
}

}  // namespace bxxl
