#include "engine/director.h"

#include "engine/audio.h"
#include "engine/input_dispatcher.h"
#include "engine/instance.h"
#include "engine/keyboard.h"
#include "engine/message_box.h"
#include "engine/renderer.h"
#include "engine/scheduler.h"
#include "engine/sdl/canvas.h"
#include "engine/sdl/font.h"
#include "engine/sdl/picture_file.h"
#include "engine/sdl/window.h"
#include "engine/texture.h"
#include "engine/user_defaults.h"

namespace engine {

// Everything that close() forgets.
struct Director::State {
    std::unique_ptr<sdl::Window> window;
    std::unique_ptr<sdl::Canvas> canvas;
    std::shared_ptr<Node> scene;
    std::vector<std::shared_ptr<Node>> kept;
    InputDispatcher input;
    uint64_t frameCount = 0;
    double time = 0;
    float deltaTime = 0;
    float animationInterval = 1.f / 60;
    bool paused = false;
    bool ended = false;
    bool inBackground = false;
    std::function<void()> enteredBackground;
    std::function<void()> leftBackground;
};

Director::Director() : state_(std::make_unique<State>()) {}
Director::~Director() = default;

std::string Director::open(const Surface& surface) {
    if (isOpen()) return "The game is already open.";
    if (std::min(surface.width, surface.height) < 1 || std::max(surface.width, surface.height) > MaxBitmapSide) {
        return fmt::format("The size {}x{} is not possible: each side is 1 to {}.", surface.width, surface.height,
                           MaxBitmapSide);
    }
    try {
        sdl::font(sdl::Weight::Regular).require();
        sdl::font(sdl::Weight::Bold).require();
        auto window =
            surface.headless ? nullptr : std::make_unique<sdl::Window>(surface.title, surface.width, surface.height);
        auto canvas = window ? std::make_unique<sdl::Canvas>(*window)
                             : std::make_unique<sdl::Canvas>(surface.width, surface.height);
        if (!setWritablePath(surface.writable)) {
            return fmt::format("Cannot write to the data folder {}.", surface.writable.string());
        }
        state_->window = std::move(window);
        state_->canvas = std::move(canvas);
    } catch (const sdl::Error& error) {
        return error.what();
    }
    setAssetFolder(surface.assets);
    audio().reset(!surface.headless);
    return {};
}

bool Director::isOpen() const {
    return state_->canvas != nullptr;
}

void Director::close() {
    keyboard().detach();
    runScene(nullptr);
    scheduler().clear();
    releaseKeptNodes();

    keyboard() = {};
    resetMessageBoxes();
    spriteFrames() = {};
    textures() = {};
    audio().reset(false);
    setAssetFolder({});
    setWritablePath({});
    state_ = std::make_unique<State>();
}

void Director::runScene(std::shared_ptr<Node> scene) {
    if (scene == state_->scene) return;
    state_->input.cancelTouch();
    if (const auto former = state_->scene) {
        keepUntilFrameEnd(former);
        former->exit();
        former->cleanUp();
    }
    state_->scene = scene;
    if (scene) scene->enter();
}

Node* Director::scene() const {
    return state_->scene.get();
}

void Director::frame(float seconds) {
    readInput();
    update(seconds);
    render();
}

void Director::readInput() {
    if (!state_->window) return;
    state_->window->setTyping(keyboard().target() != nullptr);
    using Kind = sdl::InputEvent::Kind;
    for (const sdl::InputEvent& event : state_->window->takeEvents()) {
        switch (event.kind) {
            case Kind::Press: touchBegan(event.location); break;
            case Kind::Drag: touchMoved(event.location); break;
            case Kind::Release: touchEnded(event.location); break;
            case Kind::Text: typeText(event.text); break;
            case Kind::Backspace: deleteBackward(); break;
            case Kind::Back: pressKey(Key::Back); break;
            case Kind::Menu: pressKey(Key::Menu); break;
            case Kind::SurfaceLost: textures().reloadAll(); break;
            case Kind::Hidden: setInBackground(true); break;
            case Kind::Shown: setInBackground(false); break;
            case Kind::Close: end(); break;
        }
    }
}

void Director::update(float seconds) {
    ++state_->frameCount;
    state_->deltaTime = !state_->paused && std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    state_->time += state_->deltaTime;
    if (!state_->paused) scheduler().update(state_->deltaTime);
    releaseKeptNodes();
}

void Director::releaseKeptNodes() {
    // A destructor may hand over further nodes.
    while (!state_->kept.empty()) std::exchange(state_->kept, {}).clear();
}

void Director::drawScene() {
    state_->canvas->clear();
    if (state_->scene) Renderer(*state_->canvas).drawScene(*state_->scene);
}

void Director::render() {
    if (!isOpen()) return;
    drawScene();
    state_->canvas->present();
}

Bitmap Director::capture() {
    if (!isOpen()) return {};
    drawScene();
    return state_->canvas->readPixels();
}

bool Director::saveScreenshot(const std::filesystem::path& png) {
    return sdl::savePng(capture(), png);
}

uint64_t Director::frameCount() const {
    return state_->frameCount;
}

double Director::time() const {
    return state_->time;
}

float Director::deltaTime() const {
    return state_->deltaTime;
}

float Director::animationInterval() const {
    return state_->animationInterval;
}

void Director::setAnimationInterval(float seconds) {
    if (seconds > 0) state_->animationInterval = seconds;
}

void Director::pause() {
    state_->paused = true;
}

void Director::resume() {
    state_->paused = false;
}

void Director::setBackgroundHandlers(std::function<void()> entered, std::function<void()> left) {
    state_->enteredBackground = std::move(entered);
    state_->leftBackground = std::move(left);
}

void Director::setInBackground(bool inBackground) {
    if (std::exchange(state_->inBackground, inBackground) == inBackground) return;
    const auto& handler = inBackground ? state_->enteredBackground : state_->leftBackground;
    if (handler) handler();
}

bool Director::isPaused() const {
    return state_->paused;
}

void Director::end() {
    state_->ended = true;
}

bool Director::hasEnded() const {
    return state_->ended;
}

Rect Director::visibleRect() const {
    return {{}, DesignSize};
}

// A picture's pixel is one design unit, whatever the surface.
float Director::contentScaleFactor() const {
    return 1;
}

Size Director::surfaceSize() const {
    return isOpen() ? state_->canvas->size() : DesignSize;
}

void Director::touchBegan(Point location) {
    if (const auto scene = state_->scene) state_->input.touchBegan(*scene, location);
}

void Director::touchMoved(Point location) {
    state_->input.touchMoved(location);
}

void Director::touchEnded(Point location) {
    state_->input.touchEnded(location);
}

void Director::cancelTouch() {
    state_->input.cancelTouch();
}

std::vector<std::shared_ptr<Layer>> Director::touchClaimants() const {
    return state_->input.claimants();
}

void Director::pressKey(Key key) {
    if (state_->scene) InputDispatcher::pressKey(*state_->scene, key);
}

bool Director::typeText(std::string_view text) {
    return keyboard().type(text);
}

bool Director::deleteBackward() {
    return keyboard().deleteBackward();
}

void Director::keepUntilFrameEnd(std::shared_ptr<Node> node) {
    state_->kept.push_back(std::move(node));
}

void Director::runDetached(std::shared_ptr<Node> node) {
    scheduler().addDetached(std::move(node));
}

Director& director() {
    return instance<Director>();
}

}  // namespace engine
