/*
 * Shows how an answered hand of guess-fist ended, from the answering player's point of view. The
 * verdict stands at the top, and beneath it the answerer is drawn on the left and the poster on
 * the right by the same method, mirrored. Positions follow from the bounds of the background
 * picture and the screen's centre.
 */
#include "pastimes/casino/guess_fist_result_popup.h"

#include <cmath>

#include "character/head_icons.h"

namespace bxxl {

void GuessFistResultPopup::init() {
    // A light ground of its own, for the black names and words.
    const Rect area = addPicture("Duchang/fist_result_bg.png", ScreenCenter)->bounds();
    const bool lost = result_.outcome == -1;
    addLabel(lost ? "败" : (result_.outcome == 0 ? "平" : "胜"), {ScreenCenter.x, area.top() - 50},
             {.size = 60, .color = lost ? Colors::Red : Colors::Black});
    addPicture("Common/line.png", ScreenCenter + Point{0, 10}, {.stretch = {area.width - 40, 4}});
    // Stretched to 230 long and then turned upright, it parts the two sides from 10 to 240 below
    // the centre.
    addPicture("Common/line.png", ScreenCenter - Point{0, 125}, {.stretch = {230, 4}})->setRotation(90);

    const GuessFistData_NET& hand = result_.hand;
    addSide(area, false, hand.value8, hand.text9, result_.answererChange, hand.value12);
    addSide(area, true, hand.value2, hand.text3, result_.posterChange, hand.value11);
}

void GuessFistResultPopup::addSide(Rect area, bool right, int32_t roleId, const std::string& name, int32_t change,
                                   int32_t hand) {
    constexpr float Inset = 20;
    constexpr float NameGap = 10;  // between the two names where they meet in the middle
    const auto head =
        addPicture(fighterHead(roleId), {right ? area.right() - Inset : area.x + Inset, area.top() - Inset},
                   {.anchor = right ? Anchor::TopRight : Anchor::TopLeft});
    // The head hangs by its outer corner, so its centre is taken from its bounds. The name starts
    // there and runs toward the middle: 200 away from it, the name may be 195 wide, which leaves
    // half the gap to each side.
    const Point center = head->bounds().center();
    addLabel(name, {center.x, center.y - 65},
             {.size = 22,
              .color = Colors::Black,
              .anchor = right ? Anchor::TopRight : Anchor::TopLeft,
              .maxWidth = std::abs(ScreenCenter.x - center.x) - NameGap / 2});

    const Point column{right ? ScreenCenter.x + Inset : area.x + Inset, ScreenCenter.y};
    const TextStyle left{.size = 24, .color = Colors::Black, .anchor = Anchor::Left};
    addLabel("积分：", column - Point{0, 20}, left);
    const Point figure = column + Point{50, -70};
    // A gain needs its plus sign written out; a loss brings its own minus, and a draw shows a bare
    // 0.
    addLabel(fmt::sprintf(change > 0 ? "+%d" : "%d", change), figure,
             {.size = 28, .color = Colors::Black, .anchor = Anchor::Left});
    // Any other value, such as 0 for no hand, has no picture.
    if (hand >= 1 && hand <= HandCount) addPicture(handPicture(hand), figure - Point{0, 70}, {.anchor = Anchor::Left});
}

}  // namespace bxxl
