#include "pastimes/casino/guess_fist_result_popup.h"

#include "character/head_icons.h"

namespace bxxl {

void GuessFistResultPopup::init() {
    const Rect area = addPicture("Common/popup_bg_b.png", ScreenCenter)->bounds();
    const bool lost = result_.outcome == -1;
    addLabel(lost ? "败" : (result_.outcome == 0 ? "平" : "胜"), {ScreenCenter.x, 480},
             {.size = 60, .color = lost ? Colors::Red : Colors::Yellow});
    addPicture("Common/line.png", ScreenCenter + Point{0, 10}, {.stretch = {area.width - 40, 4}});
    addPicture("Common/line.png", ScreenCenter - Point{0, 115}, {.stretch = {230, 4}})->setRotation(90);

    const GuessFistData_NET& hand = result_.hand;
    addSide(area.x + 110, hand.value8, hand.text9, result_.answererChange, hand.value12);
    addSide(area.right() - 110, hand.value2, hand.text3, result_.posterChange, hand.value11);
}

void GuessFistResultPopup::addSide(float x, int32_t roleId, const std::string& name, int32_t change, int32_t hand) {
    fitInto(*addPicture(fighterHead(roleId), {x, 480}), {110, 110});
    addLabel(name, {x, 395}, {.size = 22, .maxWidth = 190});
    addLabel("积分：", {x, 290}, {.size = 24, .color = Parchment});
    addLabel(fmt::sprintf(change > 0 ? "+%d" : "%d", change), {x, 245},
             {.size = 28, .color = change > 0 ? Colors::Green : Colors::White});
    if (hand >= 1 && hand <= HandCount) addPicture(handPicture(hand), {x, 160});
}

}  // namespace bxxl
