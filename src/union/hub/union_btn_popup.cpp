#include "union/hub/union_btn_popup.h"

#include <cmath>

namespace bxxl {

namespace {

// Asked just after the buttons, so that its own and every other control still take their touches.
constexpr int ColumnPriority = TouchPriority::Modal + 1;

}  // namespace

UnionBtnPopup::UnionBtnPopup(std::vector<UnionBtnItem> items, int32_t unionId, int32_t subject)
    : DismissiblePopup(ColumnPriority), items_(std::move(items)), unionId_(unionId), subject_(subject) {
    enableTouch(ColumnPriority, engine::TouchMode::Share);
}

// A touch outside the panel closes it and goes on to whatever lies beneath.
bool UnionBtnPopup::onTouchBegan(const Touch& touch) {
    if (!box().contains(toLocal(touch.location))) close();
    return false;
}

void UnionBtnPopup::init() {
    const auto count = static_cast<float>(items_.size());
    const auto box = addBox("Common/popup_bg_s.png");
    const Size natural = box->size();
    const Size panel{natural.width, natural.height * (items_.size() <= 2 ? 0.9f : 0.3f * count)};
    stretchTo(*box, panel);
    setBox({ScreenCenter.x - panel.width / 2, ScreenCenter.y - panel.height / 2, panel.width, panel.height});

    const float step = std::floor((panel.height - 40) / count);
    Point place{ScreenCenter.x, ScreenCenter.y + panel.height / 2 - 20 - step / 2};
    for (const UnionBtnItem& item : items_) {
        addTextButton(item.caption, place, [this, &item] { choose(item); });
        place.y -= step;
    }
}

void UnionBtnPopup::choose(const UnionBtnItem& item) {
    close();
    if (item.handler) item.handler(unionId_, subject_);
}

}  // namespace bxxl
