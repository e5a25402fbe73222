#pragma once

#include <vector>

#include "protocol/display/mission_data.h"
#include "ui/screen.h"

namespace bxxl {

class MissionItemLayer;

// The adventure screen: a crystal mine with its sweep controls on the left, the guard of the copy on the right.
class MissionLayer : public Screen {
public:
    void init() override;
    // Reads the mines from the session's mission table.
    void initData();
    void setKuangquID(int32_t mineId);
    // Redraws the copy block from the session, and closes the overlay.
    void updateDate();
    // Plays the dig, then asks the server for it.
    void dealMissionOP(std::string missionId, int32_t count);
    // The result byte of the dig's answer.
    void netReceive(int result);
    // The guide goes on from a level-up. Any other end of its dig must lead back to the dig button.
    void repeatGuidedDig();

    void UpdataGuide() override;
    void onEnergyChanged() override;
    void onPlayerChanged() override;

protected:
    void onEnter() override;

private:
    void addMineBlock();
    void addCopyBlock();
    const MissionData* mine() const;
    void showRequirements();
    void showEffect(std::shared_ptr<engine::Node> effect);
    void playAni();
    void openMenu();
    void advanceGuideFrom(int32_t step);
    void menuWabaoCallback();
    void menuTiaozhanCallback();
    void menuAddYYDCallback();

    std::vector<MissionData> mines_;
    int32_t mineId_ = 1;
    std::string pendingMission_;
    int32_t pendingCount_ = 0;

    std::shared_ptr<engine::Menu> menu_;
    std::shared_ptr<MissionItemLayer> sweepRow_;
    std::shared_ptr<Label> mineTitle_, crystalName_, attackNeeded_, defenceNeeded_;
    std::shared_ptr<Label> attempts_, guardName_, guardAttack_, guardDefence_;
    std::shared_ptr<Sprite> crystal_, thief_;
};

}  // namespace bxxl
