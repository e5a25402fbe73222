#pragma once

#include "ui/popup.h"
#include "world/missions/routine_tasks.h"
#include "world/missions/scene_mission_list.h"

namespace bxxl {

// The scene missions in the narrow rows of the task popup.
class BonusItemLayer : public SceneMissionList {
public:
    explicit BonusItemLayer(Rect viewport);

protected:
    void onEnter() override { updateData(); }

private:
    void oneItem(View& row, const BonusMissionData& mission) override;
};

// The routine tasks of the task popup, one line each. Its buttons close the popup through `leave`.
class RichangMissionLayer : public RectLayer {
public:
    RichangMissionLayer(Rect viewport, Callback leave);

    void init() override { initData(); }
    void initData();

private:
    void addTask(const RichangSimpleData& task);
    void menuSendCallBack(int32_t taskId);
    void menuLingjiangCallBack(int32_t taskId);

    Callback leave_;
};

// Both task lists as the tabs of one popup: the compact counterpart of the helper panel's task pages.
class BonusMissionLayer : public DismissiblePopup {
public:
    void init() override;
    void initData() { sceneMissions_->initData(); }
    void setData(std::vector<BonusMissionData> missions) { sceneMissions_->setData(std::move(missions)); }
    void changeItem(int32_t itemId, int32_t count) { sceneMissions_->changeItem(itemId, count); }
    void changeBtnLabel(int32_t missionId, int32_t state) { sceneMissions_->changeBtnLabel(missionId, state); }
    void UpdataRiChangMission() { routineTasks_->initData(); }
    void UpdataGuide() override;

protected:
    void onEnter() override;

private:
    void menuRiChangCallBack();
    void menuMeiRiCallBack();

    std::shared_ptr<BonusItemLayer> sceneMissions_;
    std::shared_ptr<RichangMissionLayer> routineTasks_;
};

}  // namespace bxxl
