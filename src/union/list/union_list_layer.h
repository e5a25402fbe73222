#pragma once

#include "ui/screen.h"

namespace bxxl {

class Countdown;
class UnionItemListLayer;
struct UnionItemSimpleData;

// The union list screen, which leads to the player's own union and to the war, or counts down to the war.
class UnionListLayer : public Screen {
public:
    void init() override;
    void UpdataGuide() override;

    void setData(const UnionItemSimpleData& summary);
    void delData(int32_t unionId);
    void setPlayerHeadPath(int32_t leaderId, const std::string& path) override;
    // Takes the war's timetable from the session.
    void updataGroupWarConfig();

protected:
    void onEnter() override;

private:
    std::shared_ptr<UnionItemListLayer> rows_;
    std::shared_ptr<Button> warButton_;
    std::shared_ptr<Label> timeLeft_;
    std::shared_ptr<Countdown> countdown_;
};

}  // namespace bxxl
