/*
 * Drives the loading sequence from a callback that is scheduled for every frame. On entry the step
 * list starts afresh; update then begins a step whenever awaited_ is empty, and stepNext takes ids
 * out of that set as their answers are handled. When the steps and their answers are through,
 * finish stops the callback, opens the main scene and stores the data version.
 */
#include "login/loading/login_loading.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/gauge.h"

namespace bxxl {
namespace {

constexpr float BarY = 70;
constexpr float FillInset = 22;
constexpr const char* SparkleSheet = "Login/effects.plist";
constexpr float SparkleSeconds = 1.6f;
constexpr int SparkleDepth = 5000;
// The sparkle waits here until the first step that fills the bar moves it to the bar's end.
constexpr Point SparkleStart{240, 71};

}  // namespace

void LoginLoading::init() {
    addBackdrop("Login/login_bg.png");
    const auto track = addPicture("Login/login_prog_e.png", {0, BarY}, {.anchor = Anchor::Left});
    track->setPosition({(ScreenSize.width - track->size().width) / 2, BarY});
    bar_ = addAt<Gauge>({track->position().x + FillInset, BarY}, "Login/login_prog_f.png");
    label_ = addLabel("加载图片", {ScreenCenter.x, BarY + 2}, {.z = 2});
    sparkle_ = add<Sprite>();
    sparkle_->setZOrder(SparkleDepth);
}

void LoginLoading::onEnter() {
    stepsLeft_ = loadingSteps();
    awaited_.clear();
    schedule("update", 0, [this] { update(); });
}

void LoginLoading::onExit() {
    LayerManage::LayerremoveTexture(ScreenId::Loading);
}

void LoginLoading::stepNext() {
    awaited_.erase(session().answerInHand());
}

void LoginLoading::update() {
    // Tested before the end of the list, so that finish also waits for the answers to the last
    // step.
    if (!awaited_.empty()) return;
    if (stepsLeft_.empty()) return finish();

    const LoadingStep& step = stepsLeft_.front();
    stepsLeft_ = stepsLeft_.subspan(1);
    if (step.label) LayerManage::changeLabel(*label_, step.label);
    if (step.number == 0) playAni();
    // Step 44 fails this test, so the bar stays at 43 of 75 for that frame.
    if (step.number == 0 || step.number % 2 == 1) showProgress(step.number);
    step.run(awaited_);
}

void LoginLoading::showProgress(int step) {
    bar_->setValue(step, loadingSteps().back().number);
    if (step > 0) sparkle_->setPosition({bar_->position().x + bar_->size().width, BarY});
}

void LoginLoading::playAni() {
    const auto frames = engine::spriteFrames().addSheet(SparkleSheet);
    engine::spriteFrames().removeSheet(SparkleSheet);
    if (frames.empty()) return;
    sparkle_->setPosition(SparkleStart);
    sparkle_->setFrame(frames.front());
    // One round lasts 1.6 seconds whatever the number of frames: 16 frames would show for 0.1
    // seconds each.
    sparkle_->runAction(act::forever(act::animate(frames, SparkleSeconds / static_cast<float>(frames.size()))));
}

void LoginLoading::finish() {
    // Without this, the next frame would find no steps left and finish a second time.
    unscheduleAll();
    g_Player.resumeGuide();
    // Both branches release this screen, so the lines after them touch none of its members.
    if (g_Player.guideStep == 0) {
        screens().LogopicToSence();
    } else {
        screens().loadingToScene();
    }

    // Only now: a login that stops part way must fetch every table again.
    const std::string& version = session().config.dataVersion;
    if (LayerManage::getGameVersion() != version) LayerManage::gameVersionSave(version);
    session().phase = Phase::InGame;
}

}  // namespace bxxl
