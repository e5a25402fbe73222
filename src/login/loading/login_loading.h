#pragma once

#include "login/loading/loading_steps.h"
#include "ui/screen.h"

namespace bxxl {

class Gauge;

// The loading screen. It runs the loading steps, one a frame at most and each once the answers to the one before have
// come, and then hands over to the main scene.
class LoginLoading : public Screen {
public:
    void init() override;
    // The answer that is being handled has been stored. One that no step waits for changes nothing.
    void stepNext();

private:
    void onEnter() override;
    void onExit() override;
    void update();
    void showProgress(int step);
    void playAni();
    void finish();

    std::shared_ptr<Label> label_;
    std::shared_ptr<Gauge> bar_;
    std::shared_ptr<Sprite> sparkle_;
    std::span<const LoadingStep> stepsLeft_;
    AwaitedAnswers awaited_;
};

}  // namespace bxxl
