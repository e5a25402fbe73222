#include <algorithm>

#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "social/big_events/da_shi_jian_layer.h"
#include "ui/awaited_answer.h"

namespace bxxl {

void pt_ROLE_GetShowMessage_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    constexpr int32_t MostEvents = 20;
    // An error leaves the wait to its own time-out and that prompt.
    if (failedOrTimesOut(in)) return;
    std::vector<ShowMessage_NET> events(static_cast<size_t>(std::clamp(read<int32_t>(in), 0, MostEvents)));
    for (ShowMessage_NET& event : events) event = read<ShowMessage_NET>(in);
    session->bigEvents.set_role_Data_NET(std::move(events));
    if (auto* screen = screens().find<DaShiJianLayer>()) screen->updateData();
}

// The event itself is fetched when the list is opened.
void pt_Push_ShowMessage_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (in.bytesLeft() > 0 && failed(in, Prompt::Always, Failure::NonZero)) return;
    screens().setBigEventNews(true);
    if (screens().currentScreen() == ScreenId::MainMenu) screens().setMainMenuBlinkByTag(BigEventButtonTag);
}

}  // namespace bxxl
