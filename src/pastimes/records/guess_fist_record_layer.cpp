#include "pastimes/records/guess_fist_record_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "pastimes/faces.h"

namespace bxxl {
namespace {

constexpr Size GamesBox{460, 520};
constexpr Rect ReportRegion{55, 38, 628, 442};
constexpr float TitleHeight = 46;
constexpr Size Separator{440 * 0.8f, 4};  // the line, shortened
constexpr float Trailer = 100;            // of space that a drag may bring up under the last line

}  // namespace

GuessFistRecordLayer::GuessFistRecordLayer(RecordKind kind) : kind_(kind) {}

void GuessFistRecordLayer::init() {
    if (kind_ != RecordKind::GuessFist) disableTouch();
    const Rect region = kind_ == RecordKind::GuessFist ? addGamesFrame() : addReportFrame();
    // The games' list closes on a touch anywhere outside it, the title and the margins included.
    if (kind_ == RecordKind::GuessFist) setBox(region);
    list_ = add<HeldList>(region, HeldList::popupLimit);
    // Only the games' list is dragged; a report stands still.
    if (kind_ != RecordKind::GuessFist) list_->disableTouch();
}

Rect GuessFistRecordLayer::addGamesFrame() {
    addBox("Common/popup_bg_b.png", ScreenCenter, {.stretch = GamesBox});
    addLabel("战绩", {ScreenCenter.x, box().top() - 40}, {.size = 28, .color = Parchment});
    return {box().x + 10, box().y + 10, GamesBox.width - 20, GamesBox.height - 74};
}

Rect GuessFistRecordLayer::addReportFrame() {
    const Rect region = ReportRegion;
    const Point title{region.center().x, region.top() + TitleHeight / 2 + 4};
    addPicture("arena/ling_bg1.png", title)->setScale(1.19f, 1);
    addPicture("arena/wulin_title_bg.png", title);
    addLabel("战报", title, {.size = 24});
    return region;
}

void GuessFistRecordLayer::onEnter() {
    if (kind_ == RecordKind::GuessFist) send(pt_ROLE_RPSRecordGet_REQ{.roleId = g_Player.roleId});
}

void GuessFistRecordLayer::UpdataLayer() {
    list_->clear();
    if (kind_ == RecordKind::GuessFist) {
        for (const auto& record : session().guessFistRecords) addLine(record.text);
    } else {
        for (const auto& line : session().fightRecordLines) addLine(line.text);
    }
    list_->SetTotalHeight(list_->totalHeight() + Trailer);
}

// A line, and under it a separator with 20 units below it; the boss report's lines start further right.
void GuessFistRecordLayer::addLine(const std::string& text) {
    const bool games = kind_ == RecordKind::GuessFist;
    const float wrap = games ? 340 : 460;
    auto label = games ? makeLabel(text, {}, {.face = Bold, .box = {wrap, 0}, .align = Align::Center})
                       : makeLabel(text, {}, {.face = Bold, .anchor = Anchor::Left, .box = {wrap, 0}});
    const float height = label->size().height;
    View& row = list_->addRow(height + (games ? 20 : 30));
    label->setPosition({games ? 180.f : 80.f, 20 + height / 2});
    row.addChild(std::move(label));
    row.addPicture("Common/line.png", {games ? 190.f : 290.f, 20}, {.stretch = Separator});
}

}  // namespace bxxl
