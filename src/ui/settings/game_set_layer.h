#pragma once

#include <array>

#include "ui/popup.h"

namespace bxxl {

enum class GameSetting;

// The settings: switches for music, effects and fight animations, and the user centre of channels that have one.
class GameSetLayer : public Popup {
public:
    GameSetLayer() : Popup(TouchPriority::Modal) {}

    void init() override;

private:
    void addChannelButtons();
    void showSwitches();
    void menuReturnCallback();
    void menuResetCallback();
    void menuCloseCallback();
    // The user centre and payment of the channels that have their own.
    static void menuButtonZhongXinCall();
    static void menuButtonChongZiCall();
    static void menuButtonUUCZhongXinCall();
    static void menuButtonUUCZhuXiaoCall();

    std::array<std::shared_ptr<Button>, 3> switches_;
};

// The same three switches as sliding knobs.
class SetScrollLayer : public View {
public:
    void init() override;

private:
    // Slides the knob to its other side; `arrive` applies the new state.
    void moveKnob(size_t knob);
    void move(size_t knob, bool on, Callback arrive);
    void musicMoveCallBack();
    void effectMoveCallBack();
    void animationMoveCallBack();
    void arrive(GameSetting setting);

    std::array<std::shared_ptr<Button>, 3> knobs_;
    bool idle_ = true;
};

}  // namespace bxxl
