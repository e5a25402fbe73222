/*
 * Takes the server's answers about listing, applying to and creating unions. The list comes in
 * pages, and each answer fills the chooser and asks for the page after it. A created union updates
 * the player and the hub's data before the hub is opened.
 */
#include "character/player_updates.h"
#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "union/founding/union_choose_layer.h"
#include "union/hub/union_control_layer.h"

namespace bxxl {

void pt_Group_GetAll_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (failed(in, Prompt::Always)) return;
    const auto total = read<int32_t>(in);
    const auto start = read<int32_t>(in);
    read<int32_t>(in);
    const auto page = readList<UnionItemSimpleData_NET>(in);
    if (auto* chooser = screens().find<unionChooseLayer>()) {
        for (const auto& summary : page) chooser->setData(UnionItemSimpleData::from(summary));
    }
    // The sum is made in 64 bits, so it cannot overflow. From 20, with 20 rows of 45, the next
    // page starts at 40; an empty page stops the chain, which would otherwise ask for the same
    // place again.
    const int64_t next = start + std::ssize(page);
    if (!page.empty() && next < total) unionChooseLayer::requestPage(static_cast<int32_t>(next));
}

void pt_Group_AddApplys_RESP_handler::handler(CInputStream in, PlayerSession*) {
    if (!failed(in, Prompt::Always)) screens().popupPrompt("申请成功");
}

void pt_Group_Create_RESP_handler::handler(CInputStream in, PlayerSession*) {
    screens().disMissLoading();
    if (failed(in, Prompt::Always)) return;
    takeRoleAndAttack(in);
    const auto detail = UnionDetailData::from(read<UnionDetailData_NET>(in));
    const auto founder = UnionMemberData::from(read<UnionMemberData_NET>(in));
    if (auto* hub = screens().getUnionControlInstance()) hub->manageNetData(detail, founder);

    screens().unionToScene();
    screens().switchFromMainMenu(ScreenId::UnionHub, "帮会");
}

}  // namespace bxxl
