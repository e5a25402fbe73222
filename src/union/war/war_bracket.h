#pragma once

#include "ui/view.h"

namespace bxxl {

// The tree of the knockout rounds, from eight unions to the champion. No answer names its places yet.
class WarBracket : public View {
public:
    void init() override;

private:
    void addPlate(Point place);
    void addHalf(float side, int firstNumber);
};

}  // namespace bxxl
