#include "social/marriage/spouse_joust_list_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/display/player_data.h"
#include "social/marriage/spouse_joust_data_list_layer.h"
#include "social/marriage/spouse_joust_eternal_layer.h"
#include "social/marriage/spouse_joust_last_week_layer.h"
#include "ui/layer_manage.h"
#include "ui/widgets/tab_bar.h"

namespace bxxl {
namespace {

// Over the screen's right part, from the panel's place beside the hero rankings' tabs.
constexpr Rect ListArea{0, 28, 840, 474};
constexpr Point ListOrigin{0, 488 - ListArea.top()};
constexpr const char* LoveLockCode = "no37973";

struct TabButton {
    const char* caption;
    float x;
};

// By tab.
constexpr TabButton TabButtons[] = {{"周榜", 80}, {"总榜", 300}, {"永恒", 410}, {"上周奖励", 190}};

template <class Request, class... Fields>
void askAndWait(Fields... fields) {
    send(Request{Request{}.id, g_Player.roleId, fields...});
    screens().showLoading();
}

}  // namespace

void SpouseJoustListLayer::init() {
    addPicture("Common/shop_bg_3.png", {-70, 25}, {.anchor = Anchor::BottomLeft});
    page_ = addGroup();
    week_ = engine::make<SpouseJoustDataListLayer>(ListArea, LovePeriod::ThisWeek, ListOrigin);
    total_ = engine::make<SpouseJoustDataListLayer>(ListArea, LovePeriod::Total, ListOrigin);
    eternal_ = engine::make<SpouseJoustEternalLayer>(ListArea, ListOrigin);
    buildTabs();
}

void SpouseJoustListLayer::buildTabs() {
    tabBar_ = add<TabBar>([this](size_t tab) { openAfresh(static_cast<Tab>(tab)); });
    for (const auto& [caption, x] : TabButtons) {
        tabBar_->addTab(Pictures::standard(), {x, 518}, {.caption = caption})->setScale(0.9f, 0.8f);
    }
}

void SpouseJoustListLayer::onEnter() {
    SetSelectButtonAndLayer(Week);
    askAndWait<pt_TOP_WEEKELOVE_REQ>();
}

View& SpouseJoustListLayer::layerOf(Tab tab) const {
    switch (tab) {
        case Week: return *week_;
        case Total: return *total_;
        case Eternal: return *eternal_;
        case LastWeek: break;
    }
    return screens().obtain<SpouseJoustLastWeekLayer>(ScreenId::LoveRankingLastWeek);
}

void SpouseJoustListLayer::SetSelectButtonAndLayer(Tab tab) {
    View& layer = layerOf(tab);
    if (layer.parent()) return;
    tabBar_->mark(tab);
    page_->removeAllChildren();
    page_->addChild(layer.shared_from_this());
}

void SpouseJoustListLayer::openAfresh(Tab tab) {
    SetSelectButtonAndLayer(tab);
    switch (tab) {
        case Week: week_->clearAllShowListData(); return askAndWait<pt_TOP_WEEKELOVE_REQ>();
        case Total: total_->clearAllShowListData(); return askAndWait<pt_TOP_ELOVE_REQ>();
        case Eternal: eternal_->clearAllShowListData(); return askAndWait<pt_TOP_WEAPON_REQ>(LoveLockCode);
        case LastWeek: return;  // it asks when it enters, and keeps its rows
    }
}

void SpouseJoustListLayer::setPlayerSimpleData(const PlayerSimpleData& summary) {
    eternal_->init(summary.name, summary.roleId);
}

void SpouseJoustListLayer::setPlayerHeadPath(int32_t roleId, const std::string& path) {
    if (week_->parent()) week_->setHeadPath(roleId, path);
    if (total_->parent()) total_->setHeadPath(roleId, path);
    if (eternal_->parent()) eternal_->setHeadPath(roleId, path);
}

void SpouseJoustListLayer::menuReturnCallBack() {
    screens().SwitchLayerWithId(ScreenId::LoveRanking, ScreenId::MainMenu, true);
}

}  // namespace bxxl
