/*
 * Puts the backdrop and two looping water animations behind a screen.
 */
#include "login/landing_scenery.h"

namespace bxxl {
namespace {

constexpr float WaterSeconds = 0.6f;
constexpr int SceneryDepth = 1;  // over the backdrop, under the screen's own pictures

}  // namespace

RepeatingSprite::RepeatingSprite(std::string sheet, float cycleSeconds)
    : sheet_(std::move(sheet)), cycleSeconds_(cycleSeconds) {}

void RepeatingSprite::onEnter() {
    // The sheet is taken out again at once; the list of frames is what the animation runs on.
    auto frames = engine::spriteFrames().addSheet(sheet_);
    engine::spriteFrames().removeSheet(sheet_);
    // Without frames there is no first one to show, and the division below would be by zero.
    if (frames.empty()) return;
    setFrame(frames.front());
    // The time is for the whole cycle: 0.6 seconds over six frames gives 0.1 each.
    const float perFrame = cycleSeconds_ / static_cast<float>(frames.size());
    runAction(act::forever(act::animate(std::move(frames), perFrame)));
}

void addLandingScenery(View& screen) {
    screen.addBackdrop("Login/landing_layout_bg.png");
    screen.addAt<RepeatingSprite>({909, 385}, "Login/shuiliu1.plist", WaterSeconds)->setZOrder(SceneryDepth);
    screen.addAt<RepeatingSprite>({737, 102}, "Login/shuiliu2.plist", WaterSeconds)->setZOrder(SceneryDepth);
}

}  // namespace bxxl
