#include "union/war/union_hero_list_layer.h"

#include "social/player_list/friend_item_list_layer.h"
#include "ui/help/rules_texts.h"
#include "ui/widgets/tab_bar.h"
#include "union/own_union.h"
#include "union/war/union_fight_layer.h"
#include "union/war/war_bracket.h"
#include "union/war/war_timetable.h"

namespace bxxl {
namespace {

constexpr Rect ListArea{40, 24, 880, 432};
constexpr Point EntryPlace{480, 300};

struct RankingTab {
    const char* picture;  // without "_normal.png" or "_select.png"
    float x;
    WarRanking ranking;
    WarPeriod period;
};

constexpr RankingTab Tabs[] = {
    {"Common/bppaiming", 50, WarRanking::Unions, WarPeriod::Current},
    {"Union/lijieguanjun", 160, WarRanking::Unions, WarPeriod::Previous},
    {"Union/gerenpaiwei", 685, WarRanking::Members, WarPeriod::Current},
    {"Union/benjiepaiwei", 795, WarRanking::Members, WarPeriod::Previous},
};

void addUnionBox(View& view, Point corner, const UnionDetailData& detail) {
    view.addPicture("arena/xinxi_bg.png", corner, {.anchor = Anchor::BottomLeft});
    view.addLabel(detail.name, corner + Point{164, 440}, {.size = 26, .maxWidth = 290});
    Point place = corner + Point{69, 370};
    for (const std::string& line : {
             "帮主:" + detail.leaderName,
             fmt::sprintf("等级:%d", detail.level),
             fmt::sprintf("人数:%d", detail.memberCount),
             fmt::sprintf("活跃度:%.0f%%", std::trunc(detail.activity)),
             fmt::sprintf("帮贡:%d/%d", detail.offerLimit, detail.maxOfferLimit),
             fmt::sprintf("资金:%d", detail.funds),
             fmt::sprintf("攻防加成:%.0f%%", detail.bonus * 100),
         }) {
        view.addLabel(line, place, {.anchor = Anchor::Left, .maxWidth = 240});
        place.y -= 44;
    }
}

void addHeadings(View& view, bool ofUnions) {
    size_t column = 0;
    for (const char* heading : {"排名", "名称", "等级", ofUnions ? "" : "门派", "帮会"}) {
        view.addLabel(heading, {ListArea.x + PlayerItem::columnCenter(column++, ListArea.width), 475},
                      {.color = Parchment});
    }
}

}  // namespace

void UnionHeroListLayer::init() {
    addPicture("Common/shop_bg_2.png", {480, 0}, {.anchor = Anchor::Bottom});
    addPicture("Union/yuxuan_bg.png", {480, 252});
    addPicture("Common/state_line.png", {480, 545}, {.anchor = Anchor::Bottom});
    addTabs();
    stage_ = addGroup();

    unionList_ = engine::make<FriendItemListLayer>(ListArea, ListType::UnionWarUnions);
    memberList_ = engine::make<FriendItemListLayer>(
        ListArea, period_ == WarPeriod::Current ? ListType::UnionWarMembers : ListType::UnionWarPast);
    const auto onTap = [this] { menuRegisterCallBack(); };
    signUpButton_ = makeButton({"Common/shenqing_normal.png", "Common/shenqing_select.png"}, EntryPlace, onTap);
    enterButton_ = makeButton({"Common/tiaozhan_normal.png", "Common/tiaozhan_highlight.png"}, EntryPlace, onTap);
    updateUnionWarBut(entry_);
}

void UnionHeroListLayer::addTabs() {
    tabs_ = add<TabBar>([](size_t) {});
    // The tab that is shown asks again, too.
    tabs_->onPress = [this](size_t tab) { showRanking(Tabs[tab].ranking, Tabs[tab].period); };
    for (const RankingTab& tab : Tabs) {
        const std::string picture = tab.picture;
        tabs_->addTab({picture + "_normal.png", picture + "_select.png"}, {tab.x, 499}, {.anchor = Anchor::BottomLeft});
    }
}

void UnionHeroListLayer::onEnter() {
    initBanghui();
}

void UnionHeroListLayer::clearStage() {
    stage_->removeAllChildren();
    tabs_->mark(TabBar::None);
}

void UnionHeroListLayer::initBanghui() {
    clearStage();
    const auto detail = UnionDetailData::from(session().unionDetail);
    addUnionBox(*stage_, {30, 16}, detail);
    addUnionBox(*stage_, {604, 16}, detail);
    stage_->addChild(signUpButton_);
    stage_->addChild(enterButton_);
}

void UnionHeroListLayer::updateUnionWarBut(WarEntry entry) {
    entry_ = entry;
    signUpButton_->setVisible(entry != WarEntry::Running);
    enterButton_->setVisible(entry == WarEntry::Running);
}

void UnionHeroListLayer::menuRegisterCallBack() {
    if (entry_ == WarEntry::NotSignedUp) return sendForOwnUnion<pt_GroupWar_SignUp_REQ>();
    if (entry_ != WarEntry::Running || !isWarRunning(session().warTimetable)) return;
    send(pt_GroupWar_MemberSignUp_REQ{.roleId = g_Player.roleId});
    if (!arena_) arena_ = engine::make<UnionFightLayer>();
    clearStage();
    stage_->addChild(arena_);
}

FriendItemListLayer& UnionHeroListLayer::listOf(WarRanking ranking) const {
    return ranking == WarRanking::Unions ? *unionList_ : *memberList_;
}

void UnionHeroListLayer::showRanking(WarRanking ranking, WarPeriod period) {
    ranking_ = ranking;
    period_ = period;
    clearStage();
    clearLastinfor();
    // The previous period's answer lists role ids, also for the unions' tab.
    const bool current = period == WarPeriod::Current;
    unionList_->setType(current ? ListType::UnionWarUnions : ListType::UnionWarPast);
    addHeadings(*stage_, current && ranking == WarRanking::Unions);
    stage_->addChild(listOf(ranking).shared_from_this());
    getListinfor();
}

void UnionHeroListLayer::getListinfor() {
    const bool unions = ranking_ == WarRanking::Unions;
    if (period_ == WarPeriod::Previous) {
        return unions ? sendForOwnUnion<pt_GroupWar_InPreTop_REQ>() : sendForOwnUnion<pt_GroupWar_InMonthTop_REQ>();
    }
    unions ? send(pt_GroupWar_GroupTop_REQ{.roleId = g_Player.roleId})
           : send(pt_GroupWar_MemberTop_REQ{.roleId = g_Player.roleId});
}

void UnionHeroListLayer::updataList(size_t start, size_t count, WarRanking ranking) {
    // The answer for a tab that was left in the meantime may have filled the list.
    if (start == 0) listOf(ranking).removeAllItems();
    const std::vector<int32_t>& ids = session().rankingIds;
    for (size_t index = start; index < std::min(start + count, ids.size()); ++index) {
        listOf(ranking).insertNeedList(ids[index], true, RowType::Table);
    }
}

void UnionHeroListLayer::setPlayerSimpleData(PlayerSimpleData summary, WarRanking ranking) {
    if (period_ == WarPeriod::Current) return listOf(ranking).setPlayerItemData(summary);
    const auto& members = session().warMembers;
    const auto member = std::ranges::find(members, summary.roleId, &GroupWarMemberData_NET::roleId);
    if (member != members.end()) summary.score = member->value6;
    listOf(ranking_).setPlayerItemData(summary);
}

void UnionHeroListLayer::setPlayerSimpleData(const PlayerSimpleData& summary) {
    setPlayerSimpleData(summary, WarRanking::Members);
}

void UnionHeroListLayer::setPlayerHeadPath(int32_t roleId, const std::string& path) {
    listOf(ranking_).setPlayerItemHead(roleId, path);
}

void UnionHeroListLayer::clearLastinfor() {
    listOf(ranking_).removeAllItems();
}

void UnionHeroListLayer::initSaishi8() {
    clearStage();
    stage_->add<WarBracket>();
}

void UnionHeroListLayer::menuRefreshCallBack() {
    screens().entryHelp(UnionWarRules);
}

void UnionHeroListLayer::menuReturnCallBack() {
    screens().UnionHeroListToScene();
}

}  // namespace bxxl
