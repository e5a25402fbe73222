#pragma once

#include "ui/view.h"

namespace bxxl {

struct UnionDetailData;

// The hub's left half: the union's name and its seven figures.
class UnionFigures : public View {
public:
    void show(const UnionDetailData& detail);
};

}  // namespace bxxl
