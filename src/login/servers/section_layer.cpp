/*
 * Puts the server screen together: scenery and birds at the back, the sign and the list in front.
 * The bars come from the session's server list, which has to be filled before init runs. Each bird
 * keeps itself going, as the end of one flight starts the next.
 */
#include "login/servers/section_layer.h"

#include <random>

#include "login/landing_scenery.h"
#include "login/servers/section_list_layer.h"
#include "net/player_session.h"
#include "platform/channels.h"
#include "platform/end_game.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Rect ListArea{0, 105, 960, 365};
constexpr int Birds = 2;
constexpr int BirdDepth = 1;
constexpr int FrontDepth = 2;  // the sign and the list

// Crosses the sky from left to right, in flights to random points.
class Bird : public RepeatingSprite {
public:
    Bird() : RepeatingSprite("Login/feiniao.plist", 1) {}

private:
    static constexpr Rect Sky{0, 300, 960, 320};
    static constexpr float Perch = -20;  // out of sight
    static constexpr float FlightSeconds = 10;

    void onEnter() override {
        RepeatingSprite::onEnter();
        setPosition(somewhere());
        fly();
    }

    void fly() {
        // Wraps before the target is chosen, so that the new flight is measured from the left
        // perch; the height is kept, so the bird comes back at the level where it left.
        if (position().x > Sky.right()) setPosition({Perch, position().y});
        Point target = somewhere();
        // Mirrors a target that lies behind, so a bird never turns back. From x 700, a random 400
        // becomes 1000, which is past the right edge at 960, and the next flight then starts from
        // -20.
        target.x = position().x + std::abs(target.x - position().x);
        runAction(
            act::sequence({act::easeBounceOut(act::moveTo(FlightSeconds, target)), act::call([this] { fly(); })}));
    }

    Point somewhere() {
        using Between = std::uniform_real_distribution<float>;
        return {Between(Sky.x, Sky.right())(random_), Between(Sky.y, Sky.top())(random_)};
    }

    std::minstd_rand random_{std::random_device{}()};
};

}  // namespace

SectionLayer::~SectionLayer() {
    LayerManage::LayerremoveTexture(ScreenId::Section);
}

void SectionLayer::init() {
    addLandingScenery(*this);
    for (int bird = 0; bird < Birds; ++bird) add<Bird>()->setZOrder(BirdDepth);
    addPicture("Login/login.png", ScreenCenter, {.z = FrontDepth});
    list_ = add<SectionListLayer>(ListArea);
    list_->setZOrder(FrontDepth);
    initData();
}

void SectionLayer::initData() {
    // The list drops a repeated sectionId, so the first record of a server is the one shown.
    for (const SectionData_NET& server : session().serverList) list_->setData(server);
}

bool SectionLayer::onKey(engine::Key key) {
    if (key == engine::Key::Back && keypadEnabled_) keyBackClicked();
    return true;
}

void SectionLayer::keyBackClicked() {
    if (getPlatId() != PlatformId::Nd91) endGame();
    destory();
}

void SectionLayer::menuNoticeCallback() {
    showNoticeDialog();
}

}  // namespace bxxl
