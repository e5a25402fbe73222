#pragma once

#include "protocol/display/union_data.h"
#include "ui/screen.h"
#include "world/fight/fight_log.h"

namespace bxxl {

class FightLogLayer;
class Countdown;
class Gauge;
class HeadPicture;

// The union war's arena: both unions' scores, the player's score and war qi, the round's clock and the fight button.
class UnionFightLayer : public Screen, public FightLog {
public:
    void init() override;
    // Takes the round's two unions and the opponent's score, and redraws. An opponent without a name is none.
    void updataEnterinformationbase(const UnionItemSimpleData& own, const UnionItemSimpleData& opponent,
                                    int32_t opponentScore);
    // Redraws from the session, the two unions' scores included.
    void updataEnterinformation();
    // Shows the unions' pictures that are known, and asks for the others, which come back through netHead().
    void updataheadShow();
    void updateheadPath(int32_t unionId, const std::string& headKey);
    void netHead(int32_t unionId, const std::string& path);
    void setPlayerHeadPath(int32_t roleId, const std::string& path) override { netHead(roleId, path); }
    void AddDataResult(const std::string& outcome, const std::string& gains) override;

    void menuFightzhufuCallBack();
    void menuReturnCallBack();

protected:
    void onExit() override;

private:
    struct Side {
        UnionItemSimpleData summary;
        int32_t score = 0;
        std::string headPath;
        std::shared_ptr<HeadPicture> head;
        std::shared_ptr<Label> name;
        std::shared_ptr<Label> score_;
    };
    struct Bar {
        void show(const char* name, int64_t value, int64_t maximum) const;

        std::shared_ptr<Gauge> fill;
        std::shared_ptr<Label> caption;
    };

    Bar addBar(const char* fill, float y);
    // What the player's war record and the timetable say, and the clock.
    void takeFromStore();
    void updataShow();
    // The round's caption, from the timetable and the own union's standing that the last update took.
    void UpdateMsgShow();
    void recoverQi();
    void menuFightingCallBack();

    Side own_;
    Side opponent_;
    int32_t qi_ = 0, qiCeiling_ = 1, recoveryPeriod_ = 1, secondsToQi_ = 0, playerScore_ = 0;
    Bar recovery_;
    Bar qiBar_;
    std::shared_ptr<Label> playerScoreLabel_;
    std::shared_ptr<Label> round_;
    std::shared_ptr<Label> timeLeft_;
    std::shared_ptr<Countdown> clock_;
    std::shared_ptr<FightLogLayer> results_;
};

}  // namespace bxxl
