/*
 * Shows the music, effect and animation settings in two forms, both of which read a setting
 * through isOn() and change it through turn(). GameSetLayer flips a setting on the tap and then
 * repaints its switches from the stored values. SetScrollLayer slides a knob first and flips the
 * setting when the knob arrives, so its idle_ flag admits one slide at a time. An index stands for
 * the same setting in each array here and is cast straight to GameSetting.
 */
#include "ui/settings/game_set_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/channels.h"
#include "platform/java_bridge.h"
#include "ui/layer_manage.h"
#include "ui/settings/sound_play.h"

namespace bxxl {
namespace {

constexpr const char* SwitchOn = "Common/gameset_btn_on.png";
constexpr const char* SwitchOff = "Common/gameset_btn_off.png";
constexpr std::array Captions{"音乐", "音效", "动画"};
constexpr float KnobTravel = 64;

bool isOn(size_t index) {
    return LayerManage::getGameSetFile(static_cast<GameSetting>(index));
}

// Applies the setting to the running game at once, then hands it to LayerManage, which isOn()
// asks.
void turn(size_t index, bool on) {
    const auto setting = static_cast<GameSetting>(index);
    switch (setting) {
        case GameSetting::Music: SoundPlay::SetBackSound(on); break;
        case GameSetting::Effect: SoundPlay::SetEffectound(on); break;
        case GameSetting::Animation: screens().isOpenAnimation = on; break;
    }
    LayerManage::GameSetSave(setting, on);
}

}  // namespace

void GameSetLayer::init() {
    add<engine::ColorLayer>(Color{118, 116, 106}, 204);
    addPicture("Common/xitong_bg.png", ScreenCenter);
    addButton(Pictures::close(), {649, 564}, [this] { menuReturnCallback(); }, {.anchor = Anchor::BottomLeft});
    addButton({"Common/chongzhi_normal.png", "Common/chongzhi_select.png"}, {400, 95}, [this] { menuResetCallback(); });
    addButton({"Common/guanbi_normal.png", "Common/guanbi_select.png"}, {560, 95}, [this] { menuCloseCallback(); });
    constexpr std::array switchHeights{420.0, 308.0, 196.0};
    for (size_t index = 0; index < switches_.size(); ++index) {
        addLabel(Captions[index], {ScreenCenter.x - 150, ScreenCenter.y + 128 - 100.0 * index},
                 {.size = 28, .color = Parchment, .anchor = Anchor::Left});
        // The state is read at the tap, not kept in the button, so the flip starts from the
        // present value.
        switches_[index] = addButton(SwitchOn, {480, switchHeights[index]}, [this, index] {
            turn(index, !isOn(index));
            showSwitches();
        });
    }
    // The switches were all made with the on picture; this gives them their real state, and needs
    // the whole array filled.
    showSwitches();
    addChannelButtons();
}

void GameSetLayer::addChannelButtons() {
    // Below the last caption, one under the other.
    constexpr Point first{ScreenCenter.x - 100, ScreenCenter.y + 128 - 300};
    // With the screen's centre at (480, 320), first is (380, 148) and this is (380, 48).
    constexpr Point second{first.x, first.y - 100};
    const auto add = [this](const char* caption, Point at, void (*onTap)()) {
        addButton(Pictures::standard(), at, onTap, {.caption = caption, .size = StandardCaption, .z = 6});
    };
    // A channel that is neither of the two gets no button.
    if (getChannelId() == ChannelId::PayByRole) {
        add("个人中心", first, menuButtonZhongXinCall);
        add("充值", second, menuButtonChongZiCall);
    } else if (getChannelId() == ChannelId::UserCentre) {
        add("个人中心", first, menuButtonUUCZhongXinCall);
        add("", second, menuButtonUUCZhuXiaoCall);
    }
}

void GameSetLayer::menuButtonZhongXinCall() {
    if (getChannelId() == ChannelId::PayByRole) EnterZhongXin();
}

void GameSetLayer::menuButtonChongZiCall() {
    if (getChannelId() != ChannelId::PayByRole) return;
    pay(std::to_string(g_Player.roleId), std::to_string(session().serverId), 1, 1, 1, "1");
}

void GameSetLayer::menuButtonUUCZhongXinCall() {
    if (getChannelId() == ChannelId::UserCentre) EnterZhongXinUUC();
}

void GameSetLayer::menuButtonUUCZhuXiaoCall() {
    if (getChannelId() == ChannelId::UserCentre) EnterZhuXiaoUUC();
}

void GameSetLayer::showSwitches() {
    for (size_t index = 0; index < switches_.size(); ++index) {
        switches_[index]->setPictures({isOn(index) ? SwitchOn : SwitchOff});
    }
}

void GameSetLayer::menuReturnCallback() {
    screens().SetToScene();
}

void GameSetLayer::menuResetCallback() {
    // Turns on what is already on as well; a tune that is playing goes on, since
    // MainBackSoundPlay() does not restart it.
    for (size_t index = 0; index < switches_.size(); ++index) turn(index, true);
    showSwitches();
}

void GameSetLayer::menuCloseCallback() {
    screens().SetToScene();
    // Uses no member, so it does not depend on the layer outliving SetToScene().
    if (getPlatId() == PlatformId::ReportsRole) ndToolBarShow();
}

void SetScrollLayer::init() {
    for (size_t knob = 0; knob < knobs_.size(); ++knob) {
        // On is the right end, x = 360, and off the left, x = 296; the rows lie at 370, 270 and
        // 170.
        const Point place{360 - (isOn(knob) ? 0 : KnobTravel), 370 - 100.0 * knob};
        knobs_[knob] = addButton(SwitchOn, place, [this, knob] { moveKnob(knob); }, {.scale = 1.5f});
    }
}

void SetScrollLayer::moveKnob(size_t knob) {
    constexpr std::array<void (SetScrollLayer::*)(), 3> arrivals{&SetScrollLayer::musicMoveCallBack,
                                                                 &SetScrollLayer::effectMoveCallBack,
                                                                 &SetScrollLayer::animationMoveCallBack};
    move(knob, !isOn(knob), [this, arrival = arrivals[knob]] { (this->*arrival)(); });
}

void SetScrollLayer::move(size_t knob, bool on, Callback arrive) {
    // A tap during a slide is dropped, whichever knob it hits. The setting flips only on arrival,
    // so a second tap would slide the same way again and leave the knob 64 past its end.
    if (!std::exchange(idle_, false)) return;
    knobs_[knob]->runAction(
        act::sequence({act::moveBy(0.1f, {on ? KnobTravel : -KnobTravel, 0}), act::call(std::move(arrive))}));
}

// Ends a slide: until idle_ is set again here, move() ignores taps on every knob.
void SetScrollLayer::arrive(GameSetting setting) {
    const auto index = static_cast<size_t>(setting);
    turn(index, !isOn(index));
    idle_ = true;
}

// clang-format off
void SetScrollLayer::musicMoveCallBack() { arrive(GameSetting::Music); }
void SetScrollLayer::effectMoveCallBack() { arrive(GameSetting::Effect); }
void SetScrollLayer::animationMoveCallBack() { arrive(GameSetting::Animation); }
// clang-format on

}  // namespace bxxl
