#include "social/tournament/ranking_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "social/tournament/arena_layer.h"
#include "social/tournament/arena_list_layer.h"
#include "social/tournament/arena_ranking_layer.h"
#include "social/tournament/get_reward_popup.h"
#include "ui/help/rules_texts.h"
#include "ui/layer_manage.h"
#include "ui/widgets/tab_bar.h"

namespace bxxl {
namespace {

constexpr size_t ReportTab = 0;
constexpr int PopupDepth = 6;

}  // namespace

void RankingLayer::init() {
    addPicture("Common/shop_bg_2.png", ScreenCenter);
    addPicture("Common/shop_bg_3.png", {50, 25}, {.anchor = Anchor::BottomLeft});
    addPicture("arena/wulin_boss_bg.png", {680, 23});
    addButton({"arena/wulin_lj.png", "arena/wulin_lj_press.png"}, {818, 440}, [this] { menuAchieveCallBack(); });
    buildTabs();
    page_ = addGroup();
    ranking_ = engine::make<ArenaRankingLayer>();

    ArenaLayer& panel = screens().obtain<ArenaLayer>(ScreenId::Arena);
    panel.removeFromParent();
    panel.setPosition({684, 28});
    addChild(panel.shared_from_this());
}

void RankingLayer::buildTabs() {
    struct Tab {
        const char* caption;
        void (RankingLayer::*open)();
    };
    static constexpr Tab tabs[] = {
        {"战\n报", &RankingLayer::menuZhanbaoCallBack},
        {"本\n届\n排\n名", &RankingLayer::menuBenJieGuanJunCallBack},
        {"历\n届\n盟\n主", &RankingLayer::menuWeekRecordCallBack},
    };
    tabBar_ = add<TabBar>([this](size_t tab) {
        clearPage();
        (this->*tabs[tab].open)();
    });
    Point place{31, 489};
    for (const Tab& tab : tabs) {
        tabBar_->addTab({"Business/shengyi_normal.png", "Business/shengyi_selected.png"}, place,
                        {.caption = tab.caption, .size = 20});
        place.y -= 104;
    }
}

void RankingLayer::onEnter() {
    tabBar_->select(ReportTab);
}

void RankingLayer::onExit() {
    clearPage();
    tabBar_->mark(TabBar::None);
}

void RankingLayer::clearPage() {
    page_->removeAllChildren();
    report_.reset();
}

void RankingLayer::updateData() {
    if (report_) report_->updateData();
}

void RankingLayer::menuZhanbaoCallBack() {
    send(pt_ROLE_ArenaGetRoleRecord_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
    report_ = screens().getGuessFistRecordLayer(RecordKind::Report);
    page_->addChild(report_);
}

void RankingLayer::menuBenJieGuanJunCallBack() {
    // Built the first time, it stays over the other tabs too.
    if (!banner_) {
        banner_ = add<ArenaListLayer>(editionTitle(session().arena.value9));
        banner_->setZOrder(1);
    }
    page_->addChild(ranking_);
}

void RankingLayer::menuWeekRecordCallBack() {
    if (Screen* champions = screens().GetLayerById(ScreenId::ArenaWeekRecord)) {
        page_->addChild(champions->shared_from_this());
    }
}

void RankingLayer::menuAchieveCallBack() {
    addChild(engine::make<GetRewardPopup>(), PopupDepth);
}

void RankingLayer::menuUpdateCallBack() {
    screens().entryHelp(TournamentRules);
}

void RankingLayer::menuReturnCallBack() {
    screens().SwitchLayerWithId(ScreenId::ArenaRanking, ScreenId::MainMenu, true);
}

}  // namespace bxxl
