/*
 * Draws the tree from the champion's place outwards, each half mirroring the other through the
 * sign of its side, with the same waiting text on every plate.
 */
#include "union/war/war_bracket.h"

namespace bxxl {
namespace {

constexpr Point Champion{480, 260};

}  // namespace

void WarBracket::init() {
    addPicture("Union/guanjun_icon.png", Champion + Point{0, 70});
    addPlate(Champion);
    addHalf(-1, 1);
    addHalf(1, 5);
}

void WarBracket::addPlate(Point place) {
    addPicture("Union/name_bg.png", place);
    addLabel("虚位以待", place, {.size = 18});
}

// `side` is -1 for the left half and 1 for the right.
void WarBracket::addHalf(float side, int firstNumber) {
    const auto at = [side](float outwards, float up) { return Champion + Point{side * outwards, up}; };
    addPicture("Union/hebing1.png", at(82, 0))->setRotation(side > 0 ? 180 : 0);
    int number = firstNumber;
    for (const float semiFinal : {50.f, -50.f}) {
        addPlate(at(163, semiFinal));
        addPicture("Union/hebing2.png", at(245, semiFinal))->setFlip(side > 0);
        // Entrants end up 75, 25, -25 and -75 from the middle, evenly spaced, and are numbered
        // from top to bottom: 1 to 4 on the left, 5 to 8 on the right.
        for (const float entrant : {semiFinal + 25, semiFinal - 25}) {
            addPlate(at(326, entrant));
            addPicture("Union/xiaokuang.png", at(408, entrant));
            addLabel(std::to_string(number++), at(408, entrant));
        }
    }
}

}  // namespace bxxl
