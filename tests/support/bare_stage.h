#pragma once

#include "tests/support/journey.h"
#include "ui/layer_manage.h"

namespace bxxl {

// The running game with an empty screen in place of the title screen, for trying out widgets and boxes by touch.
class BareStage : public Journey {
protected:
    void SetUp() override {
        launch();
        settle();
        screens().releaseAll();
    }

    View& stage() {
        Screen& screen = screens().obtain<Screen>(ScreenId::Title);
        if (!screen.parent()) screens().attach(ScreenId::Title);
        return screen;
    }
};

}  // namespace bxxl
