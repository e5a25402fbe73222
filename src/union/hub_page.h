#pragma once

#include "ui/screen.h"

namespace bxxl {

// A full screen behind a button of the union's overview. Its bottom bar is the way back, so it hides the status bars.
class HubPage : public Screen {
protected:
    void buildFrame(Callback onReturn);
    void onEnter() override;
};

// The thin line along the bottom of a row on such a screen.
void addRule(View& row);

}  // namespace bxxl
