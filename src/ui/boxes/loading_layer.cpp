/*
 * Provides the spinner and two overlays that share its look. LoadingLayer waits until it is
 * dismissed or its timer runs out, and may run a callback as it closes. CSwitchLoadScene instead
 * works through the picture table and closes itself at the end.
 */
#include "ui/boxes/loading_layer.h"

#include "engine/texture.h"
#include "ui/image_util.h"
#include "ui/layer_manage.h"
#include "ui/picture_table.h"

namespace bxxl {
namespace {

constexpr float TimeOutSeconds = 15;
constexpr int SpinnerFrames = 11;

void addWaitLook(View& overlay) {
    overlay.addVeil();
    auto spinner = makeSpinner();
    spinner->setPosition(ScreenCenter);
    overlay.addChild(spinner);
}

}  // namespace

// It returns a blank sprite when no frames are found, so callers can add the result unchecked.
// Missing frames are skipped and the turn keeps its length: 11 frames in 1.1 s last 0.1 s each.
std::shared_ptr<Sprite> makeSpinner(float seconds) {
    // The frames turn by their numbers, whatever order the sheet lists them in.
    if (engine::spriteFrames().addSheet("Common/loading.plist").empty()) return engine::make<Sprite>();
    std::vector<engine::SpriteFrame> frames;
    for (int number = 0; number < SpinnerFrames; ++number) {
        if (auto frame = engine::spriteFrames().frame(fmt::format("loading_{}.png", number))) frames.push_back(*frame);
    }
    if (frames.empty()) return engine::make<Sprite>();
    auto spinner = engine::make<Sprite>(frames.front());
    const float perFrame = seconds / static_cast<float>(frames.size());
    spinner->runAction(act::forever(act::animate(std::move(frames), perFrame)));
    return spinner;
}

void LoadingLayer::init() {
    addWaitLook(*this);
    scheduleOnce("loadupdate", TimeOutSeconds, [this] { loadupdate(); });
}

void LoadingLayer::dismiss(bool callSuccess) {
    dismiss2(callSuccess, false);
}

// Success outranks failure when both flags are set, and with neither set no callback runs.
void LoadingLayer::dismiss2(bool success, bool failure) {
    close();
    if (success && onSuccess_) onSuccess_();
    if (!success && failure && onFailure_) onFailure_();
    engine::textures().removeUnused();
}

void LoadingLayer::loadupdate() {
    // A time-out runs neither callback, as dismiss() always passes a false failure flag.
    dismiss(false);
    if (!screens().isSectionLayer()) screens().popupPrompt("网络超时，请稍后再试！");
}

void CSwitchLoadScene::init() {
    addWaitLook(*this);
    schedule("load", 0, [this] { loadNext(); });
}

void CSwitchLoadScene::loadNext() {
    // The overlay closes on the call after the last picture, so three pictures take four calls.
    if (next_ >= pictureTable().size()) return close();
    ImageUtil::getImage(pictureTable()[next_++]);
}

}  // namespace bxxl
