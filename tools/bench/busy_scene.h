#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace bxxl::bench {

// A crowded screen, as data: a backdrop, a panel, 30 buttons and 40 labels. Its pictures last as long as it does.
class BusyScene {
public:
    static constexpr float FontSize = 22;

    struct Item {
        std::string content;  // a picture's path, or a text
        engine::Point center;
    };

    BusyScene();
    BusyScene(const BusyScene&) = delete;
    BusyScene& operator=(const BusyScene&) = delete;
    ~BusyScene();

    std::filesystem::path assets;
    Item backdrop;
    Item panel;
    std::vector<Item> buttons;
    std::vector<Item> labels;
};

}  // namespace bxxl::bench
