#pragma once

#include <cstdint>
#include <optional>

#include "ui/popup.h"

namespace bxxl {

// The guide's speech bubble. A touch closes it and, in some steps, moves the guide on.
class NewcomerGuide : public Popup {
public:
    struct Bubble {
        size_t picture;
        size_t text;
    };

    // Most steps have none.
    static std::optional<Bubble> bubbleOf(int32_t step);
    explicit NewcomerGuide(Bubble bubble);

    void init() override;

protected:
    void onTouchOutside() override;

private:
    Bubble bubble_;
};

}  // namespace bxxl
