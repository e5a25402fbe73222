#include "union/hub/union_btn_popup.h"

namespace bxxl {
namespace {

constexpr float Width = 340;
constexpr float Margin = 24;
constexpr float LineHeight = 72;

}  // namespace

UnionBtnPopup::UnionBtnPopup(std::vector<UnionBtnItem> items, int32_t unionId, int32_t subject, std::string question)
    : items_(std::move(items)), unionId_(unionId), subject_(subject), question_(std::move(question)) {}

void UnionBtnPopup::init() {
    const auto lines = static_cast<float>(items_.size() + (question_.empty() ? 0 : 1));
    addBox("Common/popup_bg_s.png", ScreenCenter, {.stretch = {Width, lines * LineHeight + 2 * Margin}});

    Point place{ScreenCenter.x, ScreenCenter.y + (lines - 1) * LineHeight / 2};
    if (!question_.empty()) {
        addLabel(question_, place, {.size = 24});
        place.y -= LineHeight;
    }
    for (const UnionBtnItem& item : items_) {
        addTextButton(
            item.caption, place, [this, &item] { choose(item); }, 1.15f);
        place.y -= LineHeight;
    }
}

void UnionBtnPopup::choose(const UnionBtnItem& item) {
    close();
    if (item.handler) item.handler(unionId_, subject_);
}

}  // namespace bxxl
