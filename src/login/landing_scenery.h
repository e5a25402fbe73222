#pragma once

#include "ui/view.h"

namespace bxxl {

// Plays the frames of a sheet over and over, for as long as it is on the scene.
class RepeatingSprite : public Sprite {
public:
    RepeatingSprite(std::string sheet, float cycleSeconds);

protected:
    void onEnter() override;

private:
    std::string sheet_;
    float cycleSeconds_;
};

// The lake with its running water that lies behind the screens between the title and the game.
void addLandingScenery(View& screen);

}  // namespace bxxl
