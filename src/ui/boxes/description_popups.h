#pragma once

#include "ui/popup.h"

namespace bxxl {

// Explains one attribute of the points popup. Any touch closes it.
class PointDescPopup : public Popup {
public:
    explicit PointDescPopup(int kind) : kind_(kind) {}

    void init() override;

protected:
    void onTouchOutside() override;

private:
    int kind_;
};

// Tells how a map is unlocked. Any touch closes it.
class MapDescPopup : public DismissiblePopup {
public:
    MapDescPopup(std::string text, int number) : text_(std::move(text)), number_(number) {}

    void init() override;

private:
    std::string text_;
    int number_;
};

}  // namespace bxxl
