/*
 * Shows rankings of players as tabs over a shared table, with one list per ranking and at most one
 * of them on the scene. Entering the screen asks for the attack ranking and opening another list
 * tab asks for its own, once each; updataList later turns ranges of the session's ids into rows.
 * Summaries and heads go to the list on show, or to the love screen while that covers it. The side
 * buttons act on the row that selectedPlayer finds in the current list. tab_ keeps naming that
 * list under the love panel, so that it can be put back.
 */
#include "social/rankings/hero_list_layer.h"

#include "character/player_attribute.h"
#include "engine/log.h"
#include "net/player_session.h"
#include "protocol/requests.h"
#include "social/detail/friendship.h"
#include "social/player_list/friend_item_list_layer.h"
#include "ui/layer_manage.h"
#include "ui/widgets/tab_bar.h"

namespace bxxl {
namespace {

using Tab = HeroListLayer::Tab;

constexpr Rect ListArea{90, 78, 700, 406};
constexpr int LovePanelZ = 3;
constexpr Point LovePanelPlace{120, 0};
// No index reaches this value, so updataList passes true for each row of the attack ranking.
constexpr size_t AllRows = std::numeric_limits<size_t>::max();

// Each request type gives its own plain function of one signature, which lets Rankings hold them
// as pointers.
template <class Request>
void ask() {
    send(Request{.roleId = g_Player.roleId});
}

// What sets one list tab apart from another. Rankings is indexed by Tab, so its five entries must
// keep the order from Attack to Heroes; Love, with value 5, has no entry.
struct Ranking {
    void (*request)();
    // Names the session's vector without holding it: updataList applies it to session() at each
    // call.
    std::vector<int32_t> LoginStores::*ids;
    size_t queuedAtOnce;
    ListType listType = ListType::Ranking;
    RowType rowType = RowType::Table;
};

// By tab.
constexpr Ranking Rankings[] = {
    {ask<pt_TOP_ATK_REQ>, &LoginStores::rankingIds, AllRows},
    {ask<pt_TOP_DEF_REQ>, &LoginStores::defenceRanking, 8},
    {ask<pt_TOP_LEV_REQ>, &LoginStores::levelRanking, 8},
    {ask<pt_TOP_PAY_REQ>, &LoginStores::paymentRanking, 7, ListType::Ranking, RowType::Recharge},
    {ask<pt_TOP_HERO_REQ>, &LoginStores::challengeList, 8, ListType::Heroes},
};

struct TabButton {
    Tab tab;
    const char* caption;
};

// The buttons stand in another order than Tab: button 3 is Heroes, whose value is 4. A tap
// therefore goes through this table to get its tab, and markTab searches it for the way back.
constexpr TabButton TabButtons[] = {
    {Tab::Attack, "攻\n击"},     {Tab::Defence, "防\n御"},  {Tab::Level, "等\n级"},
    {Tab::Heroes, "英\n雄\n榜"}, {Tab::Love, "爱\n情\n榜"},
};

}  // namespace

void HeroListLayer::init() {
    addPicture("Common/shop_bg_2.png", ScreenCenter);
    addPicture("Common/shop_bg_3.png", {50, 25}, {.anchor = Anchor::BottomLeft});
    buildTable();
    buildSideButtons();
    buildTabs();
    // The lists are all built at once and held by lists_, so a tab keeps its rows while another
    // one is on the scene.
    for (size_t tab = 0; tab < ListTabs; ++tab) {
        lists_[tab] = engine::make<FriendItemListLayer>(ListArea, Rankings[tab].listType);
    }
    addChild(lists_[tab_]);
}

void HeroListLayer::buildTable() {
    table_ = addGroup();
    table_->addPicture("Common/paihangbang_bg.png", {67, 71}, {.anchor = Anchor::BottomLeft});
    const std::pair<const char*, float> headings[] = {{"名次", 150}, {"姓名", 263}, {"等级", 376},
                                                      {"门派", 489}, {"公会", 602}, {"战绩", 715}};
    for (const auto& [heading, x] : headings) table_->addLabel(heading, {x, 510}, {.size = 24});
}

void HeroListLayer::buildSideButtons() {
    const Callback nothing = [] {};
    const std::pair<Pictures, Callback> buttons[] = {
        {{"Common/btn_ck_1.png", "Common/btn_ck_2.png"}, [this] { menuChakanCallBack(); }},
        {{"Common/btn_sl_1.png", "Common/btn_sl_2.png"}, [this] { menuSiliaoCallBack(); }},
        {{"Common/btn_jwxy_1.png", "Common/btn_jwxy_2.png"}, [this] { menuJiahaoyouCallBack(); }},
        // The game has no invitations to a union or a team.
        {{"Common/yqbh_normal.png", "Common/yqbh_selected.png"}, nothing},
        {{"Common/yqzd_normal.png", "Common/yqzd_selected.png"}, nothing},
    };
    const float bottoms[] = {461, 374, 283, 191, 100};
    for (size_t index = 0; index < std::size(buttons); ++index) {
        const auto& [pictures, onTap] = buttons[index];
        table_->addButton(pictures, {821, bottoms[index]}, onTap, {.anchor = Anchor::BottomLeft});
    }
}

void HeroListLayer::buildTabs() {
    tabBar_ = add<TabBar>([this](size_t button) { showTab(TabButtons[button].tab); });
    Point place{31, 489};
    for (const TabButton& button : TabButtons) {
        tabBar_->addTab({"Business/shengyi_normal.png", "Business/shengyi_selected.png"}, place,
                        {.caption = button.caption, .size = 24 * 0.8f});
        // The tabs run down from y 489 in steps of 102, which puts the fifth at 81.
        place.y -= 102;
    }
    // Button 0 is Attack, the tab that tab_ starts with.
    tabBar_->mark(0);
}

void HeroListLayer::onEnter() {
    screens().heroListShown = true;
    // Entering again sends nothing, because asked_ keeps its mark as long as this object lives.
    askOnce(Attack);
}

void HeroListLayer::onExit() {
    screens().heroListShown = false;
}

void HeroListLayer::askOnce(Tab tab) {
    // Love has to be ruled out first, since asked_ and Rankings both end at Heroes.
    if (tab != Love && !std::exchange(asked_[tab], true)) Rankings[tab].request();
}

void HeroListLayer::showTab(Tab tab) {
    if (tab == Love) return showLove();
    // The love panel stands in the place of the list it was opened over, which it hands back.
    const bool leftLove = hideLove();
    // Returning from the love panel to the same tab must go on, because showLove took that list
    // off the scene.
    if (tab == tab_ && !leftLove) return;
    askOnce(tab);
    // After the love panel the old list is off the scene already. Otherwise it has to leave before
    // tab_ changes, while tab_ still names it.
    if (!leftLove) lists_[tab_]->removeFromParent(engine::Cleanup::Keep);
    tab_ = tab;
    markTab(tab);
    addChild(lists_[tab]);
}

void HeroListLayer::markTab(Tab tab) {
    // The position in TabButtons is the button's index: Heroes gives 3, and Recharge, which has no
    // button, gives 5.
    tabBar_->mark(std::ranges::find(TabButtons, tab, &TabButton::tab) - std::begin(TabButtons));
}

// In the place of the list, which leaves the scene and stops asking; the side buttons keep acting on it.
void HeroListLayer::showLove() {
    if (loveShown_) return;
    View* love = screens().obtain(ScreenId::LoveRanking);
    // Nothing has changed up to here, so without a panel the list and its marked tab stay as they
    // were.
    if (!love) return;
    loveShown_ = true;
    lists_[tab_]->removeFromParent(engine::Cleanup::Keep);
    markTab(Love);
    love->setPosition(LovePanelPlace);
    addChild(love->shared_from_this(), LovePanelZ);
}

// Tells whether the panel was open. The flag is cleared even when the love screen is no longer
// built, so the list can come back.
bool HeroListLayer::hideLove() {
    if (!std::exchange(loveShown_, false)) return false;
    if (Screen* love = screens().built(ScreenId::LoveRanking)) love->removeFromParent(engine::Cleanup::Keep);
    return true;
}

void HeroListLayer::updataList(size_t start, size_t count, Tab tab) {
    if (tab < Attack || tab >= Love) return;
    const Ranking& ranking = Rankings[tab];
    const std::vector<int32_t>& ids = session().*ranking.ids;
    // The range is cut to the ids at hand: start 8 and count 8 with 12 ids add rows 8 to 11. The
    // index counts from the start of the ranking, so with queuedAtOnce at 8 these four pass false.
    for (size_t index = start; index < std::min(start + count, ids.size()); ++index) {
        lists_[tab]->insertNeedList(ids[index], index < ranking.queuedAtOnce, ranking.rowType);
    }
}

void HeroListLayer::setPlayerSimpleData(const PlayerSimpleData& summary) {
    // A summary does not name its ranking, so it goes to whatever is on show.
    if (!loveShown_) return lists_[tab_]->setPlayerItemData(summary);
    if (Screen* love = screens().built(ScreenId::LoveRanking)) love->setPlayerSimpleData(summary);
}

void HeroListLayer::setPlayerHeadPath(int32_t roleId, const std::string& path) {
    engine::log("HeroListLayer::setPlayerHeadPath [%s]", path);
    if (!loveShown_) return lists_[tab_]->setPlayerItemHead(roleId, path);
    // The love rankings are shown inside this screen and take its heads.
    if (Screen* love = screens().built(ScreenId::LoveRanking)) love->setPlayerHeadPath(roleId, path);
}

void HeroListLayer::changeFightBtn(int32_t roleId, int32_t state) {
    // Goes to the heroes list whichever tab is open, since that list exists from init on.
    lists_[Heroes]->changeFightBtn(roleId, state);
}

const PlayerSimpleData* HeroListLayer::selectedPlayer() const {
    const PlayerItem* row = lists_[tab_]->selectedItem();
    return row ? row->data() : nullptr;
}

void HeroListLayer::menuChakanCallBack() {
    // The check covers both the row and its summary, so there is a row to dereference.
    if (selectedPlayer()) lists_[tab_]->openDetail(*lists_[tab_]->selectedItem());
}

void HeroListLayer::menuSiliaoCallBack() {
    const PlayerSimpleData* player = selectedPlayer();
    if (!player) return;
    if (Screen* detail = screens().built(ScreenId::FriendInfo)) detail->setDeleteData(false);
    screens().sceneToWhisper(player->roleId);
}

void HeroListLayer::menuJiahaoyouCallBack() {
    if (const PlayerSimpleData* player = selectedPlayer()) requestFriendship(player->roleId);
}

void HeroListLayer::menuReturnCallBack() {
    screens().HeroListToScene();
    screens().release(ScreenId::LoveRanking);
}

}  // namespace bxxl
