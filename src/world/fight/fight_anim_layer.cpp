/*
 * Plays the introduction to a fight in stages: bands and portraits slide in, two flashes follow,
 * and the scene opens with fight_. Each stage starts the next from a callback, animStart to
 * animCallBack1 to animCallBack2. The opponent's portrait is chosen in the constructor, the
 * player's own at each start.
 */
#include "world/fight/fight_anim_layer.h"

#include <charconv>

#include "character/player_attribute.h"
#include "protocol/display/player_data.h"
#include "ui/layer_manage.h"
#include "ui/picture_table.h"
#include "world/fight/flash.h"

namespace bxxl {
namespace {

constexpr float SlideDistance = 220;
constexpr float BandSeconds = 0.5f;
constexpr float PortraitSeconds = 0.6f;
constexpr float FlashMoveSeconds = 0.2f;
constexpr int32_t Schools = 6;
constexpr int LastMaleHead = 6;

// Portraits are numbered in pairs by school, male first: school 3 gives 4 for a man and 5 for a
// woman. Clamping keeps the index within 0 to 11 for any school number.
const char* portraitOf(int32_t school, bool female) {
    return fightPortrait((std::clamp(school, 1, Schools) - 1) * 2 + (female ? 1 : 0));
}

// A summary has no sex, but the built-in heads are numbered men first.
bool isFemaleHead(std::string_view key) {
    // The search starts at "head", so digits before it don't count: "head7" gives 7, which is
    // female. A key without "head" or without digits after it leaves 0, which is male.
    const size_t digits = key.find_first_of("0123456789", key.find("head"));
    int number = 0;
    if (digits != key.npos) std::from_chars(key.data() + digits, key.data() + key.size(), number);
    return number > LastMaleHead;
}

}  // namespace

FightAnimLayer::FightAnimLayer(const PlayerSimpleData& opponent)
    : Popup(TouchPriority::Topmost), opponentPortrait_(portraitOf(opponent.school, isFemaleHead(opponent.headKey))) {}

void FightAnimLayer::animStart() {
    // Clearing first lets the animation be started again without doubling its pictures.
    removeAllChildren();
    addBackdrop("Friend/fight_bg.png");
    addPicture("Friend/bj1.png", {0, 420})->runAction(act::moveBy(BandSeconds, {SlideDistance, 0}));
    // Only this band carries the callback. It fires after 0.5 seconds, while the portraits still
    // have 0.1 seconds to slide.
    addPicture("Friend/bj2.png", {ScreenSize.width, 220})
        ->runAction(
            act::sequence({act::moveBy(BandSeconds, {-SlideDistance, 0}), act::call([this] { animCallBack1(); })}));
    addPicture(portraitOf(g_Player.school, g_Player.sex > 1), {80, 338}, {.anchor = Anchor::Bottom})
        ->runAction(act::moveBy(PortraitSeconds, {SlideDistance, 0}));
    addPicture(opponentPortrait_, {880, 120}, {.anchor = Anchor::Bottom})
        ->runAction(act::moveBy(PortraitSeconds, {-SlideDistance, 0}));
}

void FightAnimLayer::animCallBack1() {
    playFlash(*this, {"Friend/anim2.plist", {293, 409}, 1.2f, 0.2f})
        ->runAction(act::moveTo(FlashMoveSeconds, {568, 235}));
    // This flash alone leads on to the next stage; the one above has no callback.
    playFlash(*this, {"Friend/anim1.plist", {588, 325}, 0.9f}, [this] {
        animCallBack2();
    })->runAction(act::moveTo(FlashMoveSeconds, {443, 279}));
}

void FightAnimLayer::animCallBack2() {
    screens().fightToScene(fight_);
}

}  // namespace bxxl
