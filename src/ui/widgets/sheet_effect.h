#pragma once

#include "ui/view.h"

namespace bxxl {

// A sprite that plays a sheet's frames once, fades out, calls back and removes itself. A missing sheet only takes its
// time.
class SheetEffect : public Sprite {
public:
    SheetEffect(std::string_view sheet, float seconds, float fadeSeconds, Callback onFinished = {});
};

}  // namespace bxxl
