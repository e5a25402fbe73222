#include "pastimes/records/guess_fist_record_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

constexpr Size GamesBox{460, 520};
constexpr Size ReportBox{668, 542};
constexpr Rect EmbeddedReport{55, 38, 628, 442};
constexpr float TitleHeight = 46;
constexpr float Margin = 20;
constexpr float LinePadding = 12;

}  // namespace

GuessFistRecordLayer::GuessFistRecordLayer(RecordKind kind, Form form) : kind_(kind), form_(form) {}

void GuessFistRecordLayer::init() {
    if (form_ == Form::Popup) {
        addVeil();
    } else {
        disableTouch();
    }
    list_ = add<RectLayer>(kind_ == RecordKind::GuessFist ? addGamesFrame() : addReportFrame());
}

Rect GuessFistRecordLayer::addGamesFrame() {
    addBox("Common/popup_bg_b.png", ScreenCenter, {.stretch = GamesBox});
    addLabel("战绩", {ScreenCenter.x, box().top() - 40}, {.size = 28, .color = Parchment});
    return {box().x + Margin, box().y + Margin, GamesBox.width - 2 * Margin,
            GamesBox.height - 2 * Margin - TitleHeight};
}

Rect GuessFistRecordLayer::addReportFrame() {
    Rect region = EmbeddedReport;
    if (form_ == Form::Popup) {
        addBox("Common/popup_bg_b.png", ScreenCenter, {.stretch = ReportBox});
        region = {box().origin() + Point{Margin, Margin}, region.size()};
    }
    const Point title{region.center().x, region.top() + TitleHeight / 2 + 4};
    addPicture("arena/ling_bg1.png", title, {.stretch = {region.width, TitleHeight}});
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
}

void GuessFistRecordLayer::addLine(const std::string& text) {
    const float width = list_->size().width;
    const Align align = kind_ == RecordKind::GuessFist ? Align::Center : Align::Left;
    auto label = makeLabel(text, {Margin, LinePadding},
                           {.anchor = Anchor::BottomLeft, .box = {width - 2 * Margin, 0}, .align = align});
    View& row = list_->addRow(label->size().height + 2 * LinePadding);
    row.addChild(std::move(label));
    row.addPanel("Common/line.png", {0, 0, width, 4});
}

}  // namespace bxxl
