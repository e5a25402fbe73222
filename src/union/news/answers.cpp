/*
 * Carries the answer to a news request into the hub's news tab, one line at a time in wire order,
 * dropping the loading cover before the answer is checked.
 */
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "union/hub/tabs/m_union_dynamic_list_layer.h"
#include "union/hub/union_control_layer.h"
#include "union/news/union_message_data.h"

namespace bxxl {

void pt_Group_GetMessage_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    auto* hub = screens().getUnionControlInstance();
    if (failed(in, Prompt::Never, Failure::NonZero) || !hub) return;
    for (const auto& line : readList<UnionMessageData>(in)) hub->newsList().setData(line);
}

}  // namespace bxxl
