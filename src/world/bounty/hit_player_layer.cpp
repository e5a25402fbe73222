#include "world/bounty/hit_player_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {
namespace {

constexpr int64_t SilverPerLevel = 999;
constexpr int64_t DeadZone = 2;  // at the left end of the track
constexpr float KnobReach = 3;   // in knob sizes

}  // namespace

HitPlayerLayer::HitPlayerLayer(int32_t targetId, int32_t targetLevel, std::string headPath)
    : targetId_(targetId), minimum_(targetLevel * SilverPerLevel), price_(minimum_), headPath_(std::move(headPath)) {}

void HitPlayerLayer::init() {
    addVeil();
    const auto panel = addPicture("Hit/hit_bg.png", ScreenCenter);
    addLabel("每通缉一次，需消耗300能量", ScreenCenter + Point{0, 170}, {.color = Colors::Red});
    addAt<HeadPicture>(ScreenCenter + Point{0, 50}, 130.f)->showPath(headPath_);
    priceLabel_ = addLabel("", ScreenCenter + Point{0, -75}, {.size = 24, .maxWidth = panel->size().width - 40});
    if (g_Player.silver < minimum_) return priceLabel_->setText(fmt::format("悬赏金额不能小于{}", minimum_));

    setBox(panel->bounds());
    addSlider();
    addButton("Hit/hit_button.png", ScreenCenter + Point{0, -195}, [this] { post(); });
}

void HitPlayerLayer::addSlider() {
    track_ = addPicture("Hit/hit_slider_e.png", ScreenCenter + Point{0, -122})->bounds();
    fill_ = addAt<Gauge>({track_.x, track_.center().y}, "Hit/hit_slider_f.png");
    knob_ = addPicture("Hit/hit_slider_button.png", {});
    slideTo(track_.x);
}

bool HitPlayerLayer::onTouchBegan(const Touch& touch) {
    sliding_ =
        knob_ && Rect::around(knob_->position(), {knob_->size().width * KnobReach, knob_->size().height * KnobReach})
                     .contains(toLocal(touch.location));
    return sliding_ || DismissiblePopup::onTouchBegan(touch);
}

void HitPlayerLayer::onTouchMoved(const Touch& touch) {
    if (sliding_) slideTo(toLocal(touch.location).x);
}

void HitPlayerLayer::slideTo(float x) {
    const auto length = std::max<int64_t>(std::lround(track_.width), 1);
    const auto filled = std::clamp<int64_t>(std::lround(x - track_.x), 0, length);
    const int64_t spare = std::max<int64_t>(g_Player.silver - minimum_, 0);
    // In two parts, because the product of a fortune and a length may not fit.
    price_ = minimum_ + (filled <= DeadZone ? 0 : spare / length * filled + spare % length * filled / length);

    fill_->setValue(filled, length);
    knob_->setPosition({track_.x + static_cast<float>(filled), track_.center().y});
    priceLabel_->setText(fmt::format("悬赏{}两", price_));
}

void HitPlayerLayer::post() {
    if (price_ > g_Player.silver) return;
    close();
    screens().showLoading();
    send(pt_ROLE_CriminalAdd_REQ{.roleId = g_Player.roleId, .targetRoleId = targetId_, .bounty = price_});
}

}  // namespace bxxl
