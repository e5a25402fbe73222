/*
 * Puts the proposed opponents into the session's challengeList, cut to one while guideStep is at
 * most 26, and then has cards added for the whole list.
 */
#include "character/player_attribute.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_ROLE_FightGetList_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    constexpr int32_t LastStepWithOneOpponent = 26;
    if (failed(in, Prompt::OnRefusalOnly)) return;
    auto& opponents = session->challengeList = readList<int32_t>(in);
    if (g_Player.guideStep <= LastStepWithOneOpponent && opponents.size() > 1) opponents.resize(1);
    screens().updataFriendList(0, opponents.size(), ScreenId::Challenge);
}

}  // namespace bxxl
