/*
 * Builds a popup with two tabs, one for routine tasks and one for scene missions. Both lists are
 * made once and kept by the popup, and the tab callbacks attach one while detaching the other. The
 * routine list is drawn from the shared task data and its buttons end by closing the popup, either
 * on the way to another screen or after collecting a reward. The scene list gets its missions
 * through the popup's setData.
 */
#include "world/missions/bonus_mission_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/tab_bar.h"

namespace bxxl {
namespace {

constexpr float MissionHeight = 200, TaskHeight = 50;
constexpr float GapBelowTheLastMission = 20;
constexpr size_t RoutineTab = 0;

// The frame of the scene missions: it stops dead at its top, and once its last row ends a little above its bottom.
class BonusItemRect : public MyRectLayer {
public:
    using MyRectLayer::MyRectLayer;

protected:
    // The offset is held to its limits on every move, so a drag never overshoots and has nothing
    // to spring back from.
    void onDrag(const Touch& touch) override { setOffset(restingOffset(offset() + touch.delta().y)); }
    float restingOffset(float offset) const override {
        // Content that fits the frame does not scroll. This also keeps the upper limit below from
        // falling under zero, which std::clamp does not allow. Content 600 high in a frame of 400
        // may move from 0 to 220.
        if (totalHeight() <= size().height) return 0;
        return std::clamp(offset, 0.f, totalHeight() + GapBelowTheLastMission - size().height);
    }
};

}  // namespace

BonusItemLayer::BonusItemLayer(Rect viewport)
    : SceneMissionList(engine::make<BonusItemRect>(viewport), MissionHeight) {}

void BonusItemLayer::oneItem(View& row, const BonusMissionData& mission) {
    // Heights are counted down from the row's upper edge: with rows of 200, the name sits at 180
    // and the needed items at 100.
    constexpr float Top = MissionHeight;
    row.addPicture("Mission/mission_bg.png", {0, Top}, {.anchor = Anchor::TopLeft})->setScale(0.85f, 1);
    row.addLabel(mission.name, {10, Top - 20}, {.size = 24, .color = Colors::Black, .anchor = Anchor::Left});
    addNeededItems(row, mission, "Mission/mission_wbg.png", {50, Top - 100}, 80);
    row.addLabel(mission.dropText, {20, 42}, {.anchor = Anchor::Left, .box = {120, 50}});
    addStartButton(row, mission, {rowWidth() - 78, 42});
}

RichangMissionLayer::RichangMissionLayer(Rect viewport, Callback leave)
    : RectLayer(viewport), leave_(std::move(leave)) {}

void RichangMissionLayer::initData() {
    // The old rows go first, so this can be called again whenever the tasks change.
    clear();
    for (const RichangSimpleData& task : routineTasks()) addTask(task);
}

void RichangMissionLayer::addTask(const RichangSimpleData& task) {
    const float width = size().width;
    View& row = addRow(TaskHeight);
    row.addLabel(fmt::sprintf("%s(%d/%d)", task.name, task.progress, task.target), {30, TaskHeight / 2},
                 {.size = 24, .color = Colors::Black, .anchor = Anchor::Left, .maxWidth = width - 180});

    const Point place{width - 90, TaskHeight / 2};
    // The buttons keep a copy of the id, because the task reference is good only during this call.
    const int32_t id = task.taskId;
    // A running task gets a button that leads to where it is done, a done one gets a button for
    // its reward, and a task in any other state gets none.
    if (task.state == TaskState::Running)
        row.addTextButton(
            "前往", place, [this, id] { menuSendCallBack(id); }, 0.8f);
    if (task.state == TaskState::Done)
        row.addTextButton(
            "领奖", place, [this, id] { menuLingjiangCallBack(id); }, 0.8f);
}

void RichangMissionLayer::menuSendCallBack(int32_t taskId) {
    // The popup closes before the next screen is opened. An id without a case below only closes
    // it.
    leave_();
    switch (taskId) {
        case 1:
        case 3: return screens().sceneToChallenge();
        case 2: screens().sceneToFriend(); return screens().requestFriendListOnce();
        case 4:
        case 5: return screens().sceneToMapMenu();
        default: return;
    }
}

void RichangMissionLayer::menuLingjiangCallBack(int32_t taskId) {
    collectTaskReward(taskId);
    leave_();
}

void BonusMissionLayer::init() {
    addBox("Common/popup_bg_b.png");
    // Leaves 30 below the lists and 80 above them for the tabs. In a box from 100 to 600 the lists
    // reach from 130 to 520, and the tabs stand at 550.
    const Rect lists{box().x + 10, box().y + 30, box().width, box().height - 110};
    sceneMissions_ = engine::make<BonusItemLayer>(lists);
    routineTasks_ = engine::make<RichangMissionLayer>(lists, [this] { close(); });

    // Made after both lists, since its callback attaches and detaches them.
    const auto tabs =
        add<TabBar>([this](size_t tab) { tab == RoutineTab ? menuRiChangCallBack() : menuMeiRiCallBack(); });
    const Pictures tab{"LittleHelper/LittleHelperTileBtn.png", "LittleHelper/LittleHelperTileBtnSle.png"};
    tabs->addTab(tab, {ScreenCenter.x - 90, box().top() - 50}, {.caption = "日常任务"});
    tabs->addTab(tab, {ScreenCenter.x + 90, box().top() - 50}, {.caption = "场景任务"});
    tabs->select(RoutineTab);
}

void BonusMissionLayer::onEnter() {
    // Sent each time the popup is entered. The rows are not touched here; UpdataRiChangMission
    // rebuilds them.
    send(pt_ROLE_GetDayMission_REQ{.roleId = g_Player.roleId});
}

void BonusMissionLayer::menuRiChangCallBack() {
    // The popup's own pointer keeps the detached list alive, so it can be attached again later.
    sceneMissions_->removeFromParent();
    addChild(routineTasks_);
}

void BonusMissionLayer::menuMeiRiCallBack() {
    routineTasks_->removeFromParent();
    addChild(sceneMissions_);
}

void BonusMissionLayer::UpdataGuide() {
    constexpr int32_t TasksSeenStep = 110;
    // Sets the step outright, whatever it was, before the shield over the screen is lifted.
    g_Player.guideStep = TasksSeenStep;
    screens().removeShieldinglayer();
}

}  // namespace bxxl
