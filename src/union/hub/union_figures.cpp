/*
 * Lays out a union's name and seven lines of figures and fills them. build makes the labels empty
 * and refresh needs them, so build comes first; both end in write, which alone sets the texts.
 */
#include "union/hub/union_figures.h"

#include "protocol/display/union_data.h"
#include "ui/whole_number.h"
#include "union/union_texts.h"

namespace bxxl {

void UnionFigures::build(const UnionDetailData& stored) {
    name_ = addLabel("", {185, 467}, {.size = 24});
    Point place{90, 400};
    // The lines go down in steps of 20, from y 400 to y 280.
    for (auto& line : lines_) {
        line = addLabel("", place, {.size = 16, .anchor = Anchor::Left});
        place.y -= 20;
    }
    write(stored, fmt::sprintf("活跃度:%d%%", wholeNumber(stored.activity)), stored.bonus);
}

void UnionFigures::refresh(const UnionDetailData& shown, const UnionDetailData& stored) {
    write(stored, activityLine(shown.activity), shown.bonus);
}

void UnionFigures::write(const UnionDetailData& stored, const std::string& activity, float bonus) {
    name_->setText(stored.name);
    const std::string texts[] = {
        "帮主:" + stored.leaderName,
        fmt::sprintf("等级:%d", stored.level),
        fmt::sprintf("成员数:%d", stored.memberCount),
        activity,
        fmt::sprintf("帮贡:%d/%d", stored.offerLimit, stored.maxOfferLimit),
        fundsLine(stored.funds),
        bonusLine(bonus),
    };
    // Line and text are paired by index, so texts needs one entry for each label.
    for (size_t index = 0; index < lines_.size(); ++index) lines_[index]->setText(texts[index]);
}

}  // namespace bxxl
