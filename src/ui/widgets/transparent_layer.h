#pragma once

#include "ui/view.h"

namespace bxxl {

// An invisible shield that swallows every touch while screens slide.
class TransparentLayer : public engine::Layer {
public:
    TransparentLayer() { enableTouch(TouchPriority::Modal); }
};

}  // namespace bxxl
