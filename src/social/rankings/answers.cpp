/*
 * Reads the server's ranking answers, keeps the lists in the session and tells the screens. Each
 * handler checks for failure before it reads the payload, and a failed answer leaves the former
 * list standing. Four rankings share takeRanking(); the rest differ in what they store or in which
 * screen hears of it.
 */
#include "character/player_summary.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "social/rankings/hero_list_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

void takeRanking(CInputStream& in, std::vector<int32_t>& ids, HeroListLayer::Tab tab) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    ids = readList<int32_t>(in);
    // `ids` is the session's own vector, so the new ranking is in place before the screen is told
    // its size.
    screens().updataHeroList(0, ids.size(), tab);
}

}  // namespace

void pt_TOP_ATK_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    takeRanking(in, session->rankingIds, HeroListLayer::Attack);
}

void pt_TOP_DEF_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    takeRanking(in, session->defenceRanking, HeroListLayer::Defence);
}

void pt_TOP_LEV_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    takeRanking(in, session->levelRanking, HeroListLayer::Level);
}

void pt_TOP_PAY_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    takeRanking(in, session->paymentRanking, HeroListLayer::Recharge);
}

void pt_TOP_HERO_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    session->challengeList = readList<int32_t>(in);
    screens().updataFriendList(0, session->challengeList.size(), ScreenId::HeroList);
}

void pt_TOP_HERODETAIL_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::OnRefusalOnly)) return;
    screens().setPlayerSimpleData(playerSummary(read<RoleAchieveDetailData_NET>(in)));
}

void pt_ROLE_GetCLoveTop_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Always)) return;
    session->heartRanking.set_role_Data_NET(readList<GetTotalChargeData_NET>(in));
    // The ranking is stored first, and kept even when there is no screen to show it.
    if (Screen* ranking = screens().obtain(ScreenId::ChinaHeart)) ranking->updateData();
}

}  // namespace bxxl
