#pragma once

#include "ui/popup.h"

namespace bxxl {

// One kind of title: the levels reached, the next one in red, and a button to wear it. Any other touch closes it.
class InfoPopupLayer : public DismissiblePopup {
public:
    explicit InfoPopupLayer(int kind) : kind_(kind) {}

    void init() override;

protected:
    void onTouchInside() override { close(); }

private:
    void menuLevelCallback();

    int kind_;
};

}  // namespace bxxl
