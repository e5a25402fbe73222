#include "union/hub/union_figures.h"

#include "protocol/display/union_data.h"
#include "union/union_texts.h"

namespace bxxl {

void UnionFigures::show(const UnionDetailData& detail) {
    removeAllChildren();
    addPicture("arena/xinxi_bg.png", {21, 19}, {.anchor = Anchor::BottomLeft});
    addLabel(detail.name, {185, 464}, {.size = 26, .maxWidth = 290});
    addPanel("Common/line.png", {45, 436, 280, 4});

    Point place{90, 408};
    for (const std::string& line : {
             "帮主:" + detail.leaderName,
             fmt::sprintf("等级:%d", detail.level),
             fmt::sprintf("成员数:%d", detail.memberCount),
             activityLine(detail.activity),
             fmt::sprintf("帮贡:%d/%d", detail.offerLimit, detail.maxOfferLimit),
             fundsLine(detail.funds),
             bonusLine(detail.bonus),
         }) {
        addLabel(line, place, {.anchor = Anchor::Left, .maxWidth = 240});
        place.y -= 31;
    }
}

}  // namespace bxxl
