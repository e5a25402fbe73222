#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void pt_ROLE_FereGet_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->spouses.set_role_Data_NET({read<ROLE_FereGet_Data_NET>(in)});
    if (screens().isLoadingLayer() || screens().currentScreen() == ScreenId::PlayerInfo) screens().updataXiaLvInfor();
    screens().loadingNextStep();
}

}  // namespace bxxl
