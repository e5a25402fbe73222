/*
 * Builds a tabbed screen and swaps the content under its tabs. init() sets up the frame, the tabs
 * and the status panel once; onEnter() then opens the report tab, and onExit() drops the page and
 * the tab mark. A tab choice first runs clearPage() and then its own opener, which hands its
 * content to showPage(). Pages share one tag, so whichever is open can be removed without knowing
 * which it is.
 */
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
constexpr int PageDepth = 1, PanelDepth = 2, PopupDepth = 6;
// The banner has a tag of its own, so clearPage() removes the page and leaves the banner in place.
constexpr int PageTag = 100, BannerTag = 103;

}  // namespace

void RankingLayer::init() {
    addPicture("Common/shop_bg_2.png", ScreenCenter);
    addPicture("Common/shop_bg_3.png", {50, 25}, {.anchor = Anchor::BottomLeft});
    addPicture("arena/wulin_boss_bg.png", {680, 23});
    addButton({"arena/wulin_lj.png", "arena/wulin_lj_press.png"}, {818, 440}, [this] { menuAchieveCallBack(); });
    buildTabs();
    // Held by a member, the ranking outlives its removal from the screen, and the same object is
    // shown again when its tab is reopened.
    ranking_ = engine::make<ArenaRankingLayer>();

    ArenaLayer& panel = screens().obtain<ArenaLayer>(ScreenId::Arena);
    // The panel comes from the screen manager and may still hang under another parent, so it is
    // detached before it is added here.
    panel.removeFromParent();
    panel.setPosition({684, 28});
    addChild(panel.shared_from_this(), PanelDepth);
}

void RankingLayer::buildTabs() {
    struct Tab {
        const char* caption;
        void (RankingLayer::*open)();
    };
    // A row's position is the index its tab reports, so ReportTab must stay the position of the
    // report's row.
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
        // The tabs run downwards from 489, to 385 and 281.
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

// A tab's content comes after the banner among its equals, so that it lies over the banner where the two meet.
void RankingLayer::showPage(std::shared_ptr<engine::Node> page) {
    addChild(std::move(page), PageDepth, PageTag);
}

void RankingLayer::clearPage() {
    removeChildByTag(PageTag);
    // Without the report, updateData() does nothing while another tab is open.
    report_.reset();
}

void RankingLayer::updateData() {
    if (report_) report_->updateData();
}

void RankingLayer::menuZhanbaoCallBack() {
    send(pt_ROLE_ArenaGetRoleRecord_REQ{.roleId = g_Player.roleId});
    // The page goes in at once, under the wait overlay, and updateData() redraws it when called.
    screens().showLoading();
    report_ = screens().getGuessFistRecordLayer(RecordKind::Report);
    showPage(report_);
}

void RankingLayer::menuBenJieGuanJunCallBack() {
    showPage(ranking_);
    // Built the first time, it stays on the screen under the other tabs' contents.
    if (!banner_) {
        banner_ = engine::make<ArenaListLayer>(editionTitle(session().arena.value9));
        addChild(banner_, PageDepth, BannerTag);
    }
}

void RankingLayer::menuWeekRecordCallBack() {
    // Without that screen the tab stays empty, since clearPage() has already run.
    if (Screen* champions = screens().GetLayerById(ScreenId::ArenaWeekRecord)) {
        showPage(champions->shared_from_this());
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
