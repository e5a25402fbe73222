/*
 * Builds the union's hub in init() and then changes pages by attaching and detaching views that it
 * keeps. A press on the tab bar leads to openTab(), which has chooseMenu() settle what is visible
 * and which list takes touches, and then asks for the tab's content. The member and management
 * pages open only once detail_ is set, because own_ counts only along with it. Popups are added to
 * the hub itself rather than to frame_, so a change of page leaves them alone.
 */
#include "union/hub/union_control_layer.h"

#include "ui/boxes/fight_zhufu_popup.h"
#include "ui/layer_manage.h"
#include "ui/widgets/tab_bar.h"
#include "union/formations/new_un_skill_list_layer.h"
#include "union/hub/tabs/m_union_dynamic_list_layer.h"
#include "union/hub/tabs/m_union_goods_list_layer.h"
#include "union/hub/tabs/m_union_member_list_layer.h"
#include "union/hub/tabs/m_union_mission_list_layer.h"
#include "union/hub/tabs/m_union_study_skill_list_layer.h"
#include "union/hub/union_figures.h"
#include "union/management/manage_union_layer.h"
#include "union/members/union_member_list_layer.h"
#include "union/overview/union_manage_layer.h"
#include "union/own_union.h"
#include "union/union_texts.h"

namespace bxxl {
namespace {

constexpr Rect MemberArea{365, 24, 580, 470};
constexpr Rect ManagementArea{365, 24, 560, 470};
constexpr int ControlsZ = 1, ListsZ = 2, FormationsZ = 2;
constexpr int PopupTag = 5;
constexpr int TransferZ = 1006;
constexpr PictureStyle FromCorner{.anchor = Anchor::BottomLeft};

// Leaves the hub for the main menu first, as switchFromMainMenu() then opens the hero list from
// there.
void openUnionWar() {
    screens().SwitchLayerWithId(ScreenId::UnionHub, ScreenId::MainMenu);
    screens().switchFromMainMenu(ScreenId::UnionHeroList, "帮战");
    send(pt_GroupWar_GetDetail_REQ{.roleId = g_Player.roleId});
}

}  // namespace

void unionControlLayer::init() {
    // The build steps below add their views to this group, so it has to exist first.
    frame_ = addGroup();
    buildFrame();
    buildTabContents();
    buildControls();
    overview_ = engine::make<unionManageLayer>(*this);
    managementPage_ = engine::make<ManageUnionLayer>(*this, ManagementArea);
    studySkillList_ = engine::make<mUnionStudySkillListLayer>();
    // Comes last because chooseMenu() uses the tab bar, the tab groups, the lists and the
    // management page without checking for null.
    chooseMenu(Tab::Members);
}

void unionControlLayer::buildFrame() {
    frame_->addPicture("Common/shop_bg_2.png", {480, 0}, {.anchor = Anchor::Bottom});
    const auto ground = frame_->addPicture("Skill/skill_bg0.png", {480, 259});
    stretchTo(*ground, {ground->size().width, 484});
    frame_->addPicture("Common/state_line.png", {480, 546}, {.anchor = Anchor::Bottom});
    frame_->addPicture("arena/xinxi_bg.png", {21, 19}, FromCorner);
    figures_ = frame_->add<UnionFigures>();
    // The figures start from the session's union, while detail_ stays empty and getUnionData()
    // still returns null.
    figures_->build(UnionDetailData::from(session().unionDetail));
}

void unionControlLayer::buildTabContents() {
    for (auto& content : tabContents_) content = frame_->addGroup();
    // The groups stand in the order of Tab, because chooseMenu() uses the tab's number as an
    // index: Tab::News is 2 and shows the third group.
    const auto& [members, storage, news, missions, formations] = tabContents_;
    members->addPicture("arena/kuang1.png", {362, 19}, FromCorner);
    for (const auto& tab : {storage, news, missions, formations}) {
        tab->addPicture("arena/bangpai_bg.png", {365, 19}, FromCorner);
    }
    for (const auto& tab : {storage, formations}) tab->addPicture("arena/ling_bg.png", {365, 448}, FromCorner);
    missions->addLabel(UnionMissionTip, {390, 460}, {.size = 16, .anchor = Anchor::Left, .box = {400, 50}});

    // Built like the other lists, though nothing fills it or puts it up: the member page lists the members.
    memberTable_ = engine::make<mUnionMemberListLayer>();
    memberPage_ = engine::make<UnionMemberListLayer>(*this, MemberArea);
    // The lists stand over the overview page, and over the controls.
    goodsList_ = engine::make<mUnionGoodsListLayer>(*this);
    newsList_ = engine::make<mUnionDynamicListLayer>();
    missionList_ = engine::make<mUnionMissionListLayer>();
    // KeyedList::onExit() turns off only lists marked this way. The mission list is not marked, so
    // that step leaves its touch state alone.
    for (KeyedList* list : std::initializer_list<KeyedList*>{memberTable_.get(), goodsList_.get(), newsList_.get()}) {
        list->goDeadWhenLeaving();
    }
    for (const auto& list : tabLists()) frame_->addChild(list->shared_from_this(), ListsZ);
}

std::array<KeyedList*, 3> unionControlLayer::tabLists() const {
    return {goodsList_.get(), newsList_.get(), missionList_.get()};
}

void unionControlLayer::buildControls() {
    // Above the pages, the overview's included.
    frame_->addButton({"arena/bangzhan_normal.png", "arena/bangzhan_select.png"}, {142, 102}, openUnionWar,
                      {.anchor = Anchor::BottomLeft, .z = ControlsZ});
    frame_->addButton({"Common/bangzhanjifen_normal.png", "Common/bangzhanjifen_select.png"}, {50, 51}, {},
                      {.anchor = Anchor::BottomLeft, .z = ControlsZ});
    frame_->addButton({"Common/tuichugonghui_normal.png", "Common/tuichugonghui_select.png"}, {212, 51},
                      [this] { menuTuichugonghuiCallBack(); }, {.anchor = Anchor::BottomLeft, .z = ControlsZ});
    frame_->addButton({"Common/guanli_normal.png", "Common/guanli_select.png"}, {740, 499},
                      [this] { enterUnionManageLayer(); },
                      {.anchor = Anchor::BottomLeft, .scale = 1.1f, .z = ControlsZ});

    // The bar is kept in step by chooseMenu(): a tab may refuse to open, or open again.
    tabs_ = frame_->add<TabBar>([this](size_t) { tabs_->mark(static_cast<size_t>(tab_)); });
    tabs_->setZOrder(ControlsZ);
    // Pressing the open tab again does nothing, which spares a second request. Members is the
    // exception: the management page also leaves tab_ at Members, and this press is the way back
    // from it to the member page.
    tabs_->onPress = [this](size_t index) {
        const auto tab = static_cast<Tab>(index);
        if (tab == Tab::Members || tab != tab_) openTab(tab);
    };
    // The captions must keep the order of Tab, since onPress turns the index straight into one.
    // With a step of 95 the five buttons stand at y 400, 305, 210, 115 and 20.
    Point place{896, 400};
    for (const char* caption : {"成\n员", "仓\n库", "动\n态", "任\n务", "阵\n法"}) {
        tabs_->addTab({"arena/btn_normal.png", "arena/btn_select.png"}, place,
                      {.caption = caption, .size = 20, .anchor = Anchor::BottomLeft});
        place.y -= 95;
    }
}

void unionControlLayer::onEnter() {
    // A player without a union has nothing to ask for, so no loading screen goes up either.
    if (g_Player.unionId > 0) {
        sendForOwnUnion<pt_Group_Get_REQ>();
        screens().showLoading();
    }
    screens().removeShieldinglayer();
}

// From the union list the bars are the main menu's, with no way back but the overview's own return. When the overview
// goes, the compact bar takes its place.
void unionControlLayer::offerWayBack() {
    // The flag is cleared before the screen is checked, so one enterUnionManage() leads to one
    // attempt at most, even if another screen is current by then.
    if (!std::exchange(wayBackWanted_, false) || screens().currentScreen() != ScreenId::UnionHub) return;
    screens().setTitle("帮会");
    screens().showStatusBars();
}

// The overview page lies under the hub's controls and its tab lists, which stay as they are.
void unionControlLayer::showOverview() {
    // The overview is detached as well, since it may already be up and is about to be given a
    // parent again.
    overview_->removeFromParent();
    memberPage_->removeFromParent();
    managementPage_->removeFromParent();
    page_ = Page::Overview;
    // Once the union is dissolved, the rest of the hub stays away.
    if (emptied_) {
        addChild(overview_);
    } else {
        frame_->addChild(overview_);
    }
}

// Keeps tab_, the bar's mark, the visible group and the touch state in step. It neither asks for
// content nor changes page_; callers do that. The member page needs no handling here because it
// hangs in the first group and is hidden with it.
void unionControlLayer::chooseMenu(Tab tab) {
    tab_ = tab;
    managementPage_->removeFromParent();
    if (formationPanel_) formationPanel_->removeFromParent();
    const auto chosen = static_cast<size_t>(tab);
    tabs_->mark(chosen);
    for (size_t index = 0; index < TabCount; ++index) tabContents_[index]->setVisible(index == chosen);
    // A list accepts every touch that begins, wherever it lies, so all are switched off before the
    // chosen tab's own is switched on.
    memberTable_->disableTouch();
    for (KeyedList* list : tabLists()) {
        list->setVisible(list == tabList(tab));
        list->disableTouch();
    }
    if (tab == Tab::Members) memberTable_->resumeTouch();
    if (KeyedList* shown = tabList(tab)) shown->resumeTouch();
}

// Members and Formations have no list here. Their null matches none of tabLists(), so chooseMenu()
// then hides all three.
KeyedList* unionControlLayer::tabList(Tab tab) const {
    switch (tab) {
        case Tab::Storage: return goodsList_.get();
        case Tab::News: return newsList_.get();
        case Tab::Missions: return missionList_.get();
        default: return nullptr;
    }
}

void unionControlLayer::openTab(Tab tab) {
    // Refused before anything changes, so the current tab stays chosen until the union's detail is
    // there.
    if (tab == Tab::Members && !detail_) return;
    chooseMenu(tab);
    switch (tab) {
        // Returns past the loading screen below, as this branch sends no request itself.
        case Tab::Members: return enterMemberList();
        case Tab::Storage: sendForOwnUnion<pt_Group_GetStorage_REQ>(); break;
        case Tab::News: sendForOwnUnion<pt_Group_GetMessage_REQ>(); break;
        case Tab::Missions: sendForOwnUnion<pt_Group_GetMission_REQ>(); break;
        case Tab::Formations:
            // Made before the request goes out, because enterSkill() does nothing without a panel.
            // The panel is not attached here; enterSkill() does that.
            if (!formationPanel_) formationPanel_ = engine::make<NewUnSkillListLayer>(NewUnSkillListLayer::Host::Hub);
            sendForOwnUnion<pt_Group_GetSkill_REQ>();
            break;
    }
    screens().showLoading();
}

void unionControlLayer::enterUnionManage(bool founding, const Callback& enter, Callback back) {
    showOverview();
    wayBackWanted_ = true;
    overview_->enterUnionManage(founding, std::move(back));
    // Runs last, when the overview is already attached and has its way back.
    enter();
}

void unionControlLayer::exitManage() {
    // Leaves page_ and wayBackWanted_ as they are; the bars change only when enterRoster() calls
    // offerWayBack().
    overview_->removeFromParent();
}

void unionControlLayer::memberListToManage() {
    showOverview();
    overview_->netData();
}

void unionControlLayer::enterApplyList() {
    enterRoster(UnionRoster::Applications);
}

void unionControlLayer::enterMemberList() {
    enterRoster(UnionRoster::Members);
}

void unionControlLayer::enterRoster(UnionRoster roster) {
    if (!detail_) return;
    overview_->removeFromParent();
    offerWayBack();
    // Takes off the management page and the formation panel and makes the first group visible
    // before the member page is put into it.
    chooseMenu(Tab::Members);
    page_ = Page::Members;
    tabContents_.front()->addChild(memberPage_);
    memberPage_->enter(detail_->unionId, own_.post, roster);
}

// The overview page, if it is up, stays under the management page.
void unionControlLayer::enterUnionManageLayer() {
    if (!detail_) return;
    // Also detaches the management page, so it can be added again below even if it was already up.
    chooseMenu(Tab::Members);
    page_ = Page::Management;
    memberPage_->removeFromParent();
    frame_->addChild(managementPage_);
}

void unionControlLayer::enterSkill() {
    // There is no panel until openTab() has first opened the Formations tab.
    if (!formationPanel_) return;
    memberPage_->removeFromParent();
    managementPage_->removeFromParent();
    formationPanel_->removeFromParent();
    frame_->addChild(formationPanel_, FormationsZ);
}

void unionControlLayer::enterMission() {
    screens().SwitchLayerWithId(ScreenId::UnionHub, ScreenId::UnionMissions);
    sendForOwnUnion<pt_Group_GetMission_REQ>();
}

void unionControlLayer::enterBtnPopup(std::vector<UnionBtnItem> items, int32_t unionId, int32_t subject) {
    // A row's button is asked before the open column, which the same touch would have closed.
    exitBtnPopup();
    // PopupTag serves as both depth and tag; exitBtnPopup() and menuTuichugonghuiCallBack() find
    // the popup by the tag.
    addChild(engine::make<UnionBtnPopup>(std::move(items), unionId, subject), PopupTag, PopupTag);
}

void unionControlLayer::exitBtnPopup() {
    removeChildByTag(PopupTag);
}

void unionControlLayer::confirmTransfer(int32_t unionId, int32_t memberId) {
    // Added without a tag, so exitBtnPopup() does not remove it, and at 1006 it stands above the
    // action popup at 5.
    addChild(engine::make<FightZhufuPopup>(FightZhufuPopup::Kind::TransferUnion, unionId, memberId), TransferZ);
}

void unionControlLayer::menuTuichugonghuiCallBack() {
    // An open action popup is kept rather than replaced, which enterBtnPopup() would otherwise do.
    if (childByTag(PopupTag)) return;
    const auto sendMessage = [this](int32_t, int32_t) {
        // The post is read when the player confirms, not when the popup opens, so a change of
        // leader in between decides which request is sent.
        if (own_.post == UnionPost::Leader) return sendForOwnUnion<pt_Group_Dissolve_REQ>();
        sendForOwnUnion<pt_Group_ExitGroup_REQ>();
    };
    enterBtnPopup({{"确定", sendMessage}, {"取消"}}, g_Player.unionId, g_Player.unionId);
}

void unionControlLayer::menuJoinCallBack() {
    sendForOwnUnion<pt_Group_StudySkill_REQ>(0);
    screens().showLoading();
}

}  // namespace bxxl
