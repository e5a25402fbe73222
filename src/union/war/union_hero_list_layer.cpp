/*
 * Drives the war screen, whose stage shows the union panel, a ranking, the arena or the bracket.
 * Showing a ranking empties its list and sends a request; the answers come back through
 * updataList(), which inserts the rows, and setPlayerSimpleData(), which fills them. The state of
 * the sign-up arrives on its own through updateUnionWarBut() and decides what a tap on the button
 * does. Both lists, the panel and the arena are held by the layer itself, so clearing the stage
 * only takes them off.
 */
#include "union/war/union_hero_list_layer.h"

#include "social/player_list/friend_item_list_layer.h"
#include "ui/help/rules_texts.h"
#include "ui/whole_number.h"
#include "union/own_union.h"
#include "union/war/union_fight_layer.h"
#include "union/war/war_bracket.h"
#include "union/war/war_timetable.h"

namespace bxxl {
namespace {

// The lists are clipped to the screen's width from y 10 to 500; their rows start at x 40, or at x 10 after a switch.
constexpr Rect ListArea{0, 10, 960, 490};
constexpr float ListX = 40, SwitchedListX = 10;
constexpr Point EntryPlace{480, 300};

struct RankingTab {
    const char* picture;  // without "_normal.png" or "_select.png"
    float x;
    // A pointer to a member keeps the table constant and free of an instance; addTabs() joins it
    // to this screen when it builds the button.
    void (UnionHeroListLayer::*onTap)();
};

constexpr RankingTab Tabs[] = {
    {"Common/bppaiming", 50, &UnionHeroListLayer::menuBangpaipaimingCallBack},
    {"Union/lijieguanjun", 160, &UnionHeroListLayer::menuLijieguanjunCallBack},
    {"Union/gerenpaiwei", 685, &UnionHeroListLayer::menuGerenpaiweiCallBack},
    {"Union/benjiepaiwei", 795, &UnionHeroListLayer::menuBenjiepaiweiCallBack},
};

void addUnionBox(View& view, Point corner, const UnionDetailData& detail) {
    view.addPicture("arena/xinxi_bg.png", corner, {.anchor = Anchor::BottomLeft});
    view.addLabel(detail.name, corner + Point{164, 448}, {.size = 24});
    // Each line sits 25 below the one before, so the seven of them run from 370 down to 370 - 6 *
    // 25 = 220 above the corner.
    Point place = corner + Point{69, 370};
    for (const std::string& line : {
             "帮主:" + detail.leaderName,
             fmt::sprintf("等级:%d", detail.level),
             fmt::sprintf("人数:%d", detail.memberCount),
             fmt::sprintf("活跃度:%d%%", wholeNumber(detail.activity)),
             fmt::sprintf("帮贡:%d/%d", detail.offerLimit, detail.maxOfferLimit),
             fmt::sprintf("资金:%lld", static_cast<long long>(detail.funds)),
             fmt::sprintf("攻防加成:%d%%", wholeNumber(detail.bonus * 100)),
         }) {
        view.addLabel(line, place, {.size = 16, .anchor = Anchor::Left});
        place.y -= 25;
    }
}

}  // namespace

void UnionHeroListLayer::init() {
    addPicture("Common/shop_bg_2.png", {480, 0}, {.anchor = Anchor::Bottom});
    const auto ground = addPicture("Union/yuxuan_bg.png", {480, 272});
    stretchTo(*ground, {ground->size().width, 510});
    addPicture("Common/state_line.png", {480, 545}, {.anchor = Anchor::Bottom});
    addTabs();
    // What changes goes into this group. The background and the tabs stay outside it, where
    // clearStage() doesn't reach them.
    stage_ = addGroup();

    // Both lists are built off the stage; showRanking() or switchRanking() puts one of them on it.
    unionList_ = engine::make<FriendItemListLayer>(ListArea, ListType::UnionWarUnions);
    memberList_ = engine::make<FriendItemListLayer>(
        ListArea, period_ == WarPeriod::Current ? ListType::UnionWarMembers : ListType::UnionWarPast);
    unionList_->setListX(ListX);
    memberList_->setListX(ListX);
    const auto onTap = [this] { menuRegisterCallBack(); };
    signUpButton_ = makeButton({"Common/shenqing_normal.png", "Common/shenqing_select.png"}, EntryPlace, onTap);
    buildSwitches();
    // This has to follow both buttons, since it writes the caption of registerButton_ and, in a
    // running war, changes the pictures of signUpButton_.
    updateUnionWarBut(entry_);
    // Built once, from the union's detail as it is now.
    panel_ = engine::make<View>();
    const auto detail = UnionDetailData::from(session().unionDetail);
    addUnionBox(*panel_, {30, 16}, detail);
    addUnionBox(*panel_, {604, 16}, detail);
    panel_->addChild(signUpButton_, 5);
}

void UnionHeroListLayer::buildSwitches() {
    const bool current = period_ == WarPeriod::Current;
    groupButton_ = makeButton(Pictures::standard(), {}, [this] { menuGroupCallBack(); },
                              {.caption = current ? "公会排名" : "上届排名"});
    personalButton_ = makeButton(Pictures::standard(), {}, [this] { menuPersonalCallBack(); },
                                 {.caption = current ? "个人排名" : "本月排名"});
    registerButton_ = makeButton(Pictures::standard(), {}, [this] { menuRegisterCallBack(); }, {.caption = "报名"});
    warPicture_ = engine::make<Sprite>("arena/group_fight.png");
}

// Plain buttons: none stays down, and the one whose ranking is shown asks again.
void UnionHeroListLayer::addTabs() {
    tabs_ = addGroup();
    tabs_->setZOrder(5);
    for (const RankingTab& tab : Tabs) {
        const std::string picture = tab.picture;
        tabs_->addButton({picture + "_normal.png", picture + "_select.png"}, {tab.x, 499},
                         [this, onTap = tab.onTap] { (this->*onTap)(); }, {.anchor = Anchor::BottomLeft});
    }
}

void UnionHeroListLayer::onEnter() {
    // Each entry begins with the union panel, whatever the stage held when the screen was left.
    initBanghui();
}

void UnionHeroListLayer::clearStage() {
    stage_->removeAllChildren();
}

void UnionHeroListLayer::initBanghui() {
    clearStage();
    stage_->addChild(panel_, 6);
}

void UnionHeroListLayer::updateUnionWarBut(WarEntry entry) {
    entry_ = entry;
    // The captions are picked by the enum's number, so they must keep the order of WarEntry, and a
    // new state needs its caption here.
    constexpr const char* Captions[] = {"报名", "报名成功", "参战"};
    setCaption(*registerButton_, Captions[static_cast<int>(entry)]);
    // Once the war has run, the button keeps its challenge look.
    if (entry == WarEntry::Running) {
        signUpButton_->setPictures({"Common/tiaozhan_normal.png", "Common/tiaozhan_highlight.png"});
    }
}

void UnionHeroListLayer::menuRegisterCallBack() {
    if (entry_ == WarEntry::NotSignedUp) return sendForOwnUnion<pt_GroupWar_SignUp_REQ>();
    // A signed-up union whose war hasn't begun gets no reaction. The timetable is tested besides
    // entry_, because a renewal stores a new timetable without touching entry_.
    if (entry_ != WarEntry::Running || !isWarRunning(session().warTimetable)) return;
    send(pt_GroupWar_MemberSignUp_REQ{.roleId = g_Player.roleId});
    // The arena is built on the first entry and kept, so a later entry finds it with its log of
    // fights. Until it exists, updates meant for it are dropped on the way.
    if (!arena_) arena_ = engine::make<UnionFightLayer>();
    clearStage();
    stage_->addChild(arena_, 2);
}

FriendItemListLayer& UnionHeroListLayer::listOf(WarRanking ranking) const {
    return ranking == WarRanking::Unions ? *unionList_ : *memberList_;
}

void UnionHeroListLayer::showRanking(WarRanking ranking, WarPeriod period) {
    // The new ranking is set before clearLastinfor(), which empties the list that ranking_ names.
    // Set later, the rows of the list being left would go and old rows would stay in the one being
    // opened.
    ranking_ = ranking;
    period_ = period;
    clearStage();
    clearLastinfor();
    // The row type depends on the period, so it is set before rows are asked for.
    setListTypes();
    listOf(ranking).setPosition(ListArea.origin());
    listOf(ranking).setListX(ListX);
    stage_->addChild(listOf(ranking).shared_from_this(), 2);
    getListinfor();
}

void UnionHeroListLayer::switchRanking(WarRanking ranking) {
    // Unlike showRanking(), this keeps the period and swaps the list alone, without clearing the
    // stage. If the wanted list is already on show, the other has no parent, and the rows are just
    // emptied and asked for again.
    FriendItemListLayer& other = listOf(ranking == WarRanking::Unions ? WarRanking::Members : WarRanking::Unions);
    ranking_ = ranking;
    clearLastinfor();
    setListTypes();
    FriendItemListLayer& list = listOf(ranking);
    list.setPosition(ListArea.origin());
    list.setListX(SwitchedListX);
    // Only a list that was shown gives way to the other. It is taken off and kept, since the tabs show it again.
    if (other.parent()) {
        other.removeFromParent();
        stage_->addChild(list.shared_from_this(), 1);
    }
    getListinfor();
}

// The previous period's answer lists role ids, also for the unions' tab.
void UnionHeroListLayer::setListTypes() {
    unionList_->setType(period_ == WarPeriod::Current ? ListType::UnionWarUnions : ListType::UnionWarPast);
}

void UnionHeroListLayer::getListinfor() {
    const bool unions = ranking_ == WarRanking::Unions;
    // The period chooses the pair of requests and the ranking chooses within the pair; the
    // handlers of the answers name the same ranking again when they call back.
    if (period_ == WarPeriod::Previous) {
        return unions ? sendForOwnUnion<pt_GroupWar_InPreTop_REQ>() : sendForOwnUnion<pt_GroupWar_InMonthTop_REQ>();
    }
    unions ? send(pt_GroupWar_GroupTop_REQ{.roleId = g_Player.roleId})
           : send(pt_GroupWar_MemberTop_REQ{.roleId = g_Player.roleId});
}

void UnionHeroListLayer::updataList(size_t start, size_t count, WarRanking ranking) {
    const std::vector<int32_t>& ids = session().rankingIds;
    // The end is held to the ids at hand: start 0 and count 20 with 12 ids inserts 12 rows. An
    // empty answer inserts none.
    for (size_t index = start; index < std::min(start + count, ids.size()); ++index) {
        listOf(ranking).insertNeedList(ids[index], true, RowType::Table);
    }
}

void UnionHeroListLayer::setPlayerSimpleData(PlayerSimpleData summary, WarRanking ranking) {
    // In the current period the summary already has its score and goes to the list of the ranking
    // it came with.
    if (period_ == WarPeriod::Current) return listOf(ranking).setPlayerItemData(summary);
    const auto& members = session().warMembers;
    const auto member = std::ranges::find(members, summary.roleId, &GroupWarMemberData_NET::roleId);
    // A past score comes from the member records stored with the ranking, matched by role id. A
    // role that isn't among them keeps the score it arrived with.
    if (member != members.end()) summary.score = member->value6;
    // The list on show is used here and not the ranking passed in: in the previous period the
    // unions' tab holds role ids too, so a member's summary may belong to it.
    listOf(ranking_).setPlayerItemData(summary);
}

void UnionHeroListLayer::setPlayerSimpleData(const PlayerSimpleData& summary) {
    // A summary that comes without a ranking is a player's and counts as one for the members'
    // list.
    setPlayerSimpleData(summary, WarRanking::Members);
}

void UnionHeroListLayer::setPlayerHeadPath(int32_t roleId, const std::string& path) {
    // No ranking comes with a picture, so it goes to the list that was chosen last.
    listOf(ranking_).setPlayerItemHead(roleId, path);
}

void UnionHeroListLayer::clearLastinfor() {
    listOf(ranking_).removeAllItems();
}

void UnionHeroListLayer::initSaishi8() {
    clearStage();
    // The bracket is held by the stage alone, so it is built anew each time and goes with the next
    // clearStage().
    stage_->add<WarBracket>();
}

void UnionHeroListLayer::menuRefreshCallBack() {
    screens().entryHelp(UnionWarRules);
}

void UnionHeroListLayer::menuReturnCallBack() {
    screens().UnionHeroListToScene();
}

}  // namespace bxxl
