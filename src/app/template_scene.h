#pragma once

#include "engine/layer.h"

namespace bxxl {

// The smallest scene that shows the engine at work: a picture, a greeting, and a button that ends the director.
class TemplateScene : public engine::Layer {
public:
    static constexpr engine::Point CloseButtonAt{840, 70};

    void init() override;
};

}  // namespace bxxl
