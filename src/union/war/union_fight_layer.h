#pragma once

#include "protocol/display/union_data.h"
#include "ui/screen.h"
#include "world/fight/fight_log.h"

namespace bxxl {

class Countdown;
class FightLogLayer;
class Gauge;
class HeadPicture;

// The union war's arena: both unions' scores, the player's score and war qi, the round's clock and the fight button.
class UnionFightLayer : public Screen, public FightLog {
public:
    void init() override;
    // Takes the round's two unions, and redraws. An opponent without a name is none.
    void updataEnterinformationbase(const UnionItemSimpleData& own, const UnionItemSimpleData& opponent);
    // Redraws from the session and sets the clocks.
    void updataEnterinformation();
    // Shows the unions' heads that are known, and asks for the others; they show on the next call.
    void updataheadShow();
    void setPlayerHeadPath(int32_t id, const std::string& path) override { netHead(id, path); }
    void AddDataResult(const std::string& outcome, const std::string& gains) override;

    void menuFightzhufuCallBack();
    void menuReturnCallBack();

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Side {
        UnionItemSimpleData summary;
        std::shared_ptr<HeadPicture> head;
        std::shared_ptr<Label> name;
        std::shared_ptr<Label> score;
    };
    struct Bar {
        void show(const char* name, int64_t value, int64_t maximum) const;

        std::shared_ptr<Gauge> fill;
        std::shared_ptr<Label> caption;
    };

    Side addSide(float x);
    Bar addBar(const char* fill, float y);
    void updataShow();
    void recoverQi();
    void updateheadPath(int32_t id, const std::string& headKey);
    void netHead(int32_t id, const std::string& path);
    void endPhase();

    Side own_;
    Side opponent_;
    Bar recovery_;
    Bar qi_;
    std::shared_ptr<Sprite> backdrop_;
    std::shared_ptr<Label> playerScore_;
    std::shared_ptr<Label> round_;
    std::shared_ptr<Countdown> phaseClock_;
    int64_t qiSeconds_ = 0;  // until the next point of qi
    std::shared_ptr<FightLogLayer> results_;
};

}  // namespace bxxl
