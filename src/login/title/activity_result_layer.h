#pragma once

#include "ui/popup.h"

namespace bxxl {

// Tells of a login reward or a payment's gift. Any touch takes it away.
class ActivityResultLayer : public Popup {
public:
    // With this flag the touch also lets the guide's first bubble come.
    static constexpr int ReleasesGuide = 1;

    // An empty text shows nothing.
    static void showActivityResultLayer(const std::string& text, int flag);

    ActivityResultLayer(std::string text, int flag);
    void init() override;

private:
    void onTouchOutside() override;

    std::string text_;
    int flag_;
};

}  // namespace bxxl
