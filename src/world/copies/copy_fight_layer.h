#pragma once

#include "protocol/mission_records.h"
#include "ui/screen.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/head_picture.h"
#include "world/fight/fight_log_layer.h"

namespace bxxl {

using RoleCopyFightResultLayer = FightLogLayer;

// The daily copy: its guard, the attempts that are left, and the results of this visit.
class CopyFightLayer : public Screen {
public:
    void init() override;
    // Shows the session's attempts and guard.
    void updataEnterinformation();
    // Logs a fight against the guard that is shown.
    void updataCopyFightResult(bool won, int32_t exp);
    void setPlayerHeadPath(int32_t roleId, const std::string& path) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addGuard();
    void addAttempts();
    void updataShow();
    void updataheadShow();
    void updateheadPath(int32_t roleId, const std::string& headKey);
    void netHead(int32_t roleId, const std::string& path);
    void showAttempts();
    void menuFightingCallBack();
    void menuBuyCallBack();

    RoleEnterCopyFightData_NET attempts_{.attemptsPerDay = 1};
    EnemyCopyFightData_NET guard_{.name = "没有对手"};

    std::string ownHeadPath_;
    std::shared_ptr<HeadPicture> ownHead_;
    std::shared_ptr<Sprite> guardHead_;
    std::shared_ptr<Label> guardName_;
    std::shared_ptr<Label> guardAttack_;
    std::shared_ptr<Label> guardDefence_;
    std::shared_ptr<Gauge> attemptsBar_;
    std::shared_ptr<Label> attemptsLabel_;
    std::shared_ptr<RoleCopyFightResultLayer> results_;
};

}  // namespace bxxl
