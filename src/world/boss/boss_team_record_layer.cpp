#include "world/boss/boss_team_record_layer.h"

#include <set>

#include "net/player_session.h"

namespace bxxl {
namespace {

constexpr float LineHeight = 50;
constexpr float Margin = 14;

}  // namespace

void BossTeamRecordLayer::init() {
    addPanel("Common/shop_bg_3.png", area_);
    list_ = add<MyRectLayer>(Rect::around(area_.center(), {area_.width - 2 * Margin, area_.height - 2 * Margin}));
}

void BossTeamRecordLayer::showLines() {
    const float width = list_->size().width;
    std::set<int32_t> shown;
    list_->clear();
    for (const CarbonTeamRecordVOData_NET& line : session().fightRecordLines) {
        if (!shown.insert(line.lineNo).second) continue;
        View& row = list_->addRow(LineHeight);
        row.addPicture("BossFight/team3.png", {width / 2, LineHeight / 2});
        row.addLabel(line.text, {Margin, LineHeight / 2},
                     {.size = 24, .anchor = Anchor::Left, .maxWidth = width - 2 * Margin});
    }
}

}  // namespace bxxl
