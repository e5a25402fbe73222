#pragma once

#include "ui/view.h"

namespace bxxl {

// "第12届武林大会"
std::string editionTitle(int32_t edition);

// The banner above a list of the tournament screen.
class ArenaListLayer : public View {
public:
    explicit ArenaListLayer(const std::string& title);
};

}  // namespace bxxl
