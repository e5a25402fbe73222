#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "protocol/display/union_data.h"
#include "ui/layer_manage.h"
#include "union/chat/union_chat_info_layer.h"

namespace bxxl {

void pt_Group_SetNotice_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    session->unionDetail = read<UnionDetailData_NET>(in);
    screens().updateUnionBullet(UnionDetailData::from(session->unionDetail));
}

void pt_Group_GroupGetChat_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    UnionChatInfoLayer::createGroupChatList(readList<UnionChatData>(in));
}

// The echoed line is read and dropped: it comes back as a push, like everyone else's.
void pt_Group_GroupChat_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!failed(in, Prompt::Always, Failure::NonZero)) read<UnionChatData>(in);
}

}  // namespace bxxl
