/*
 * Runs the screen that lists the unions and leads on to the hub and to the war. init builds the
 * rows, the buttons and the countdown, and has to come before the calls that bring data, which use
 * them unchecked. News of unions goes straight to the rows. The war's timetable decides whether
 * the war button or the time left is shown in their common place, and the countdown's end asks for
 * a new timetable.
 */
#include "union/list/union_list_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/countdown.h"
#include "union/list/union_item_list_layer.h"
#include "union/war/war_timetable.h"

namespace bxxl {
namespace {

constexpr Rect RowArea{0, 56, 960, 554};
constexpr Point WarPlace{480, 35};
constexpr int OverBottomBar = 5;
constexpr int32_t CloseGuideStep = 217;

void openHub(bool founding) {
    screens().sceneToUnionManage(
        founding, [] { screens().unionListToUnionManage(); }, [] { screens().unionManageToUnionList(); });
}

// A player with a union asks for the war's detail too, whichever union is entered.
void askAbout(int32_t unionId) {
    if (g_Player.unionId > 0) send(pt_GroupWar_GetDetail_REQ{.roleId = g_Player.roleId});
    send(pt_Group_Get_REQ{.roleId = g_Player.roleId, .unionId = unionId});
}

void menuEnterCallBack(int32_t unionId) {
    askAbout(unionId);
    openHub(false);
}

void menuEnterUnionCallBack() {
    // Without a union the hub opens for founding and nothing is asked.
    openHub(g_Player.unionId == 0);
    if (g_Player.unionId != 0) askAbout(g_Player.unionId);
}

void menuUnionFightCallBack() {
    screens().sceneToUnionHeroList();
    send(pt_GroupWar_GetDetail_REQ{.roleId = g_Player.roleId});
}

}  // namespace

void UnionListLayer::menuReturnCallBack() {
    // The post-increment reports 217 and leaves the player at 218.
    if (g_Player.guideStep == CloseGuideStep) screens().reportGuideStep(g_Player.guideStep++);
    rows_->clear();
    screens().unionListLayerToScene();
}

void UnionListLayer::init() {
    addBackdrop("Common/bg.png");
    rows_ = add<UnionItemListLayer>(RowArea, menuEnterCallBack);
    addButton(Pictures::standard(), {ScreenSize.width - 70, WarPlace.y}, menuEnterUnionCallBack,
              {.caption = "我的公会", .size = StandardCaption, .z = OverBottomBar});
    warButton_ = addButton("arena/group_fight.png", WarPlace, menuUnionFightCallBack, {.z = OverBottomBar});
    timeLeft_ = addLabel(formatCountdown(0), WarPlace, {.size = 18, .z = OverBottomBar});
    timeLeft_->setVisible(false);
    // The label keeps its text until the first tick, and a fresh timetable is asked for one tick after zero.
    const Countdown::Rules rules{.interval = 1,
                                 .ends = Countdown::Ends::OnTheTickAfterZero,
                                 .away = Countdown::Away::Waits,
                                 .writesAtStart = false,
                                 .writesBeforeCounting = false};
    countdown_ = add<Countdown>(
        rules,
        [this](int64_t seconds) {
            // The countdown also runs in other states, when the label is hidden and needs no text.
            if (state_ == WarState::AboutToStart) timeLeft_->setText(formatCountdown(seconds));
        },
        [] { send(pt_GroupWar_GetConfig_REQ{.roleId = g_Player.roleId}); });
    LayerManage::backBtn(*this, [this] { menuReturnCallBack(); });
}

void UnionListLayer::onEnter() {
    UpdataGuide();
}

void UnionListLayer::UpdataGuide() {
    screens().removeShieldinglayer();
}

void UnionListLayer::setData(const UnionItemSimpleData& summary) {
    rows_->setData(summary);
}

void UnionListLayer::delData(int32_t unionId) {
    rows_->delData(unionId);
}

void UnionListLayer::setPlayerHeadPath(int32_t leaderId, const std::string& path) {
    rows_->setHeadPath(leaderId, path);
}

void UnionListLayer::updataGroupWarConfig() {
    const GroupWarConfigData_NET& timetable = session().warTimetable;
    state_ = timetable.state;
    warButton_->setVisible(timetable.state != WarState::AboutToStart);
    timeLeft_->setVisible(timetable.state == WarState::AboutToStart);
    // 90 seconds left before the war, for example, hide the button, show the label and start the
    // countdown at 90. With 0 or less the value is set without a start.
    if (timetable.secondsLeft > 0) return countdown_->start(timetable.secondsLeft);
    countdown_->set(timetable.secondsLeft);
}

}  // namespace bxxl
