/*
 * Hands server answers about other players to the screen that wants them. Summaries, head pictures
 * and fight checks go through route: first the current screen, if it is in the list of takers for
 * that kind of answer, then the friend list, if it is waiting for that player. Chat and union list
 * heads skip this and go straight to their screen. An answer that finds no taker is dropped.
 */
#include "engine/log.h"
#include "protocol/display/player_data.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// The current screen, when it is one of those that ask for it. Over the map, the bounty list is not current under
// its own id, so its rows wait until it comes back from a player's detail.
Screen* shownTaker(std::initializer_list<ScreenId> takers) {
    LayerManage& manager = screens();
    // The count serves as a yes or no. The result is also null when a listed screen is current but
    // has no layer, and route then tries the friend list.
    return std::ranges::count(takers, manager.currentScreen()) ? manager.currentLayer() : nullptr;
}

// An answer about another player goes to the shown screen when it is one of those that ask for it, and otherwise to
// the friend list if that waits for it.
void route(int32_t roleId, RowDetail detail, std::initializer_list<ScreenId> takers,
           const std::function<void(Screen&)>& deliver) {
    // Only one screen gets the answer. The shown screen is not asked whether it waits for this
    // player, so it must cope with a roleId it does not list.
    if (Screen* shown = shownTaker(takers)) return deliver(*shown);
    Screen* friends = screens().built(ScreenId::FriendList);
    // Example: a head for role 7 arrives while Mission is current. Mission is not in HeadTakers,
    // so the friend list gets it, provided it is built and findWaitList(7, RowDetail::Head) says
    // yes.
    if (friends && friends->findWaitList(roleId, detail)) deliver(*friends);
}

// A screen that shows other players' heads must be listed here to receive them through route.
// FriendList is listed too, so while current it is served without the findWaitList check.
constexpr std::initializer_list<ScreenId> HeadTakers{ScreenId::Challenge,
                                                     ScreenId::Bathcell,
                                                     ScreenId::UnionFormations,
                                                     ScreenId::HeroList,
                                                     ScreenId::UnionHeroList,
                                                     ScreenId::UnionFight,
                                                     ScreenId::Hit,
                                                     ScreenId::UnionNews,
                                                     ScreenId::UnionChat,
                                                     ScreenId::GoldAttic,
                                                     ScreenId::CopyFight,
                                                     ScreenId::BossTeamList,
                                                     ScreenId::BossMemberList,
                                                     ScreenId::CloudAttic,
                                                     ScreenId::LocalRingList,
                                                     ScreenId::SpouseJoust,
                                                     ScreenId::LoveRanking,
                                                     ScreenId::LoveRankingLastWeek,
                                                     ScreenId::ArenaWeekRecord,
                                                     ScreenId::FriendList};

constexpr std::initializer_list<ScreenId> SummaryTakers{ScreenId::Challenge, ScreenId::UnionHub, ScreenId::HeroList,
                                                        ScreenId::Hit, ScreenId::FriendList};
// Message takes fight checks but no summaries or heads through route; its heads come by
// setChatHandPath.
constexpr std::initializer_list<ScreenId> FightCheckTakers{ScreenId::Challenge, ScreenId::Message, ScreenId::HeroList,
                                                           ScreenId::FriendList};

}  // namespace

void LayerManage::setPlayerSimpleData(const PlayerSimpleData& summary) {
    // The lambda holds the summary by reference, which is sound because route calls it before
    // returning and does not keep it.
    route(summary.roleId, RowDetail::Summary, SummaryTakers,
          [&](Screen& screen) { screen.setPlayerSimpleData(summary); });
}

void LayerManage::setPlayerHeadPath(int32_t roleId, const std::string& path) {
    if (currentScreen() == ScreenId::Challenge) engine::log("CHALLENGE_LAYER::setPlayerHeadPath [%s]", path);
    if (currentScreen() == ScreenId::FriendList) engine::log("LayerManage::setPlayerHeadPath [%s]", path);
    route(roleId, RowDetail::Head, HeadTakers, [&](Screen& screen) { screen.setPlayerHeadPath(roleId, path); });
}

void LayerManage::changeFriendFightBtn(int32_t roleId, int32_t state) {
    route(roleId, RowDetail::FightCheck, FightCheckTakers,
          [&](Screen& screen) { screen.changeFightBtn(roleId, state); });
}

void LayerManage::setChatHandPath(int32_t roleId, const std::string& path) {
    // Goes to the message screen whenever it is built, even while another screen is current.
    if (Screen* screen = built(ScreenId::Message)) screen->setPlayerHeadPath(roleId, path);
}

void LayerManage::unionListSetHeadPath(int32_t roleId, const std::string& path) {
    if (Screen* screen = built(ScreenId::UnionList)) screen->setPlayerHeadPath(roleId, path);
}

void LayerManage::checkAllFightBtn(int kind) {
    // Kind 0 means the friend list, which is checked whenever it is built. Any other kind means
    // the challenge list, which must also be current.
    if (kind != 0 && currentScreen() != ScreenId::Challenge) return;
    if (Screen* list = built(kind == 0 ? ScreenId::FriendList : ScreenId::Challenge)) list->checkAllBtnState();
}

// Only the friend list and the challenge list wait for their fights.
void LayerManage::fightNetReceive() {
    if (currentScreen() != ScreenId::FriendList && currentScreen() != ScreenId::Challenge) return;
    if (Screen* shown = currentLayer()) shown->netRecieve();
}

bool LayerManage::isAgreeListEmpty() const {
    const Screen* friends = built(ScreenId::FriendList);
    // With no friend list built the answer is true, so true does not prove that the list was
    // looked at.
    return !friends || friends->isAgreeListEmpty();
}

}  // namespace bxxl
