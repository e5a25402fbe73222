/*
 * Lets the player set a bounty with a slider and sends it. The constructor fixes the minimum from
 * the target's level, and init builds the slider and button only if the player's silver reaches
 * it. Touches then flow through onTouchMoved into slide, which moves the fill and derives price_
 * from it, and post sends that price. Touch positions, the track and the fill share the layer's
 * local coordinates.
 */
#include "world/bounty/hit_player_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {
namespace {

constexpr int64_t SilverPerLevel = 999;
constexpr float LeastFill = 2;  // a fill this narrow or less keeps the lowest price
constexpr float StartingFill = 1;
constexpr float KnobReach = 3;  // in knob sizes
constexpr float PanelWidening = 1.2f;
constexpr float HeadScale = 1.2f;
constexpr float FillScale = 100;  // steps of the gauge in a unit

}  // namespace

// The lowest price grows with the target's level: level 10 gives 10 * 999 = 9990 silver, which is
// also the price before the slider is moved.
HitPlayerLayer::HitPlayerLayer(int32_t targetId, int32_t targetLevel, std::string headPath)
    : targetId_(targetId),
      minimum_(static_cast<int64_t>(targetLevel * static_cast<int32_t>(SilverPerLevel))),
      price_(minimum_),
      headPath_(std::move(headPath)) {}

void HitPlayerLayer::init() {
    addVeil();
    const auto panel = addPicture("Hit/hit_bg.png", ScreenCenter);
    panel->setScale(PanelWidening, 1);
    panel_ = panel->bounds();
    addLabel("每通缉一次，需消耗300能量", ScreenCenter + Point{0, 186}, {.color = Colors::Red});
    addAt<HeadPicture>(ScreenCenter + Point{0, 60}, HeadScale)->showPath(headPath_);
    priceLabel_ =
        addLabel("", ScreenCenter + Point{0, -90}, {.size = 24, .face = "Verdana-Bold", .anchor = Anchor::Bottom});
    // Returning here leaves fill_ and knob_ null and adds no button, so onTouchMoved tests knob_
    // before sliding and onTouchEnded closes on any touch.
    if (g_Player.silver < minimum_) return priceLabel_->setText(fmt::format("悬赏金额不能小于{}", minimum_));

    addSlider();
    addButton("Hit/hit_button.png", ScreenCenter + Point{0, -200}, [this] { post(); });
}

void HitPlayerLayer::addSlider() {
    track_ = addPicture("Hit/hit_slider_e.png", ScreenCenter + Point{0, -128}, {.anchor = Anchor::Bottom})->bounds();
    fill_ = addAt<Gauge>(track_.origin(), "Hit/hit_slider_f.png");
    fill_->setAnchor(Anchor::BottomLeft);
    knob_ = addPicture("Hit/hit_slider_button.png", {}, {.anchor = Anchor::Bottom});
    // showFill uses track_, fill_ and knob_, so all three must be set before this call.
    showFill(StartingFill);
    priceLabel_->setText(fmt::format("悬赏{}两", price_));
}

bool HitPlayerLayer::onTouchBegan(const Touch& touch) {
    last_ = toLocal(touch.location);
    return true;
}

void HitPlayerLayer::onTouchMoved(const Touch& touch) {
    const Point point = toLocal(touch.location);
    if (knob_ && g_Player.silver >= minimum_) slide(point);
    last_ = point;
}

void HitPlayerLayer::slide(Point point) {
    const Rect knob = knob_->bounds();
    // The box is three knobs wide and centred on the knob, so a finger may stray one and a half
    // knob widths to either side before the drag stops counting.
    const Rect reach = Rect::around(knob.center(), {knob.width * KnobReach, knob.height * KnobReach});
    if (!reach.contains(point) || point.x <= track_.x || point.x >= track_.right()) return;
    if (fillWidth_ + (point.x - last_.x) <= 0) return;
    showFill(point.x - track_.x);

    const int64_t spare = g_Player.silver - minimum_;
    // The fill's share of the track is the share of the spare silver added to the minimum. With
    // 19990 silver, a minimum of 9990 and a half-filled track, the price is 9990 + 10000 / 2 =
    // 14990.
    price_ = minimum_ + static_cast<int64_t>(static_cast<long double>(spare) * fillWidth_ / track_.width);
    if (price_ > g_Player.silver || fillWidth_ == track_.width) price_ = g_Player.silver;
    if (price_ < minimum_ || fillWidth_ <= LeastFill) price_ = minimum_;
    priceLabel_->setText(fmt::format("悬赏{}两", price_));
}

void HitPlayerLayer::showFill(float width) {
    fillWidth_ = width;
    fill_->setValue(std::lround(width * FillScale), std::lround(track_.width * FillScale));
    knob_->setPosition({track_.x + width, track_.y});
}

void HitPlayerLayer::onTouchEnded(const Touch& touch) {
    if (g_Player.silver < minimum_ || !panel_.contains(toLocal(touch.location))) close();
}

void HitPlayerLayer::post() {
    // Silver is read again here, so a price chosen before the balance fell below it is not sent.
    if (price_ > g_Player.silver) return;
    close();
    screens().showLoading();
    send(pt_ROLE_CriminalAdd_REQ{.roleId = g_Player.roleId, .targetRoleId = targetId_, .bounty = price_});
}

}  // namespace bxxl
