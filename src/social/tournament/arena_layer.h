#pragma once

#include "ui/screen.h"
#include "world/fight/fight_log.h"

namespace bxxl {

class Countdown;
class FightLogLayer;
class Gauge;

// The tournament's status panel: the edition and its time left, the player's points, and the challenge button.
class ArenaLayer : public Screen, public FightLog {
public:
    void init() override;

    void updateinformation(int32_t mostActions, int32_t recoveryPeriod, int64_t secondsToEnd);
    // Takes the player's standing from the session.
    void updataEnterinformation();
    void AddDataResult(const std::string& outcome, const std::string& gains) override;
    void netHead(int32_t roleId, const std::string& path);
    void menuReturnCallBack();

protected:
    void onEnter() override;

private:
    struct Bar {
        void show(const char* name, int32_t value, int32_t maximum) const;

        std::shared_ptr<Gauge> fill;
        std::shared_ptr<Label> caption;
        float top = 0;  // of the track
    };

    std::shared_ptr<Label> addFigure(const char* name, Point position, float valueX);
    Bar addBar(const char* fill, float y);
    void recover();
    void updataheadShow();
    void updateheadPath(int32_t roleId, const std::string& headKey);
    void updataShow();
    void menuFightingCallBack();

    int32_t actions_ = 0;
    int32_t mostActions_ = 1;
    int32_t recoveryLeft_ = 0;  // seconds
    int32_t recoveryPeriod_ = 1;
    int32_t shakePoints_ = 0;
    int32_t score_ = 0;
    int32_t edition_ = 0;
    std::string headPath_;  // the own head, once the panel holds it

    std::shared_ptr<Label> shakePointsLabel_;
    std::shared_ptr<Label> scoreLabel_;
    std::shared_ptr<Label> editionLabel_;
    Bar recoveryBar_;
    Bar actionsBar_;
    std::shared_ptr<Sprite> head_;
    std::string shownPath_;    // by the head
    float figuresBottom_ = 0;  // of the lowest line of figures, which the own head stays under
    std::shared_ptr<FightLogLayer> results_;
    std::shared_ptr<Countdown> endClock_;
};

}  // namespace bxxl
