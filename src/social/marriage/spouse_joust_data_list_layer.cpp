#include "social/marriage/spouse_joust_data_list_layer.h"

#include "net/player_session.h"
#include "social/player_list/head_button.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 160;
constexpr float Origin = 110;  // a couple's own origin, above the bottom of its row
constexpr float Head = 55;     // the default picture at half size

int32_t loveOf(const ELoveTopVOData_NET& entry, LovePeriod period) {
    if (period == LovePeriod::Total) return entry.value6;
    return period == LovePeriod::ThisWeek ? entry.value7 : entry.value8;
}

// The head at (x, headY) and the name resting on nameY under it, from the couple's origin.
void drawPartner(View& row, const SpouseJoustSimpleData::Partner& partner, float x, float headY, float nameY) {
    addHeadButton(row, Rect::around({x, Origin + headY}, {Head, Head}), partner.roleId);
    row.addLabel(partner.name, {x, Origin + nameY},
                 {.color = Colors::Black, .anchor = Anchor::Bottom, .box = {160, 0}, .align = Align::Center});
}

void drawCouple(View& row, const SpouseJoustSimpleData& couple) {
    row.addPicture("SpouseJoust/marrylist.png", {240, Origin - 20})->setScale(1.4f, 0.9f);
    drawPartner(row, couple.first, 120, 0, -75);
    drawPartner(row, couple.second, 360, -36, -5);
    row.addLabel(std::to_string(couple.love), {240, Origin - 70}, {.color = Colors::Black});
}

}  // namespace

SpouseJoustDataListLayer::SpouseJoustDataListLayer(Rect viewport, LovePeriod period)
    : MyRectLayer(viewport), period_(period) {}

void SpouseJoustDataListLayer::initData() {
    for (const auto& [firstId, entry] : session().loveRanking) {
        insert({{entry.roleId, entry.name}, {entry.value4, entry.text5}, loveOf(entry, period_)});
    }
    showRows();
}

void SpouseJoustDataListLayer::insert(SpouseJoustSimpleData couple) {
    const auto listed =
        std::ranges::find(couples_, couple.first.roleId, [](const auto& other) { return other.first.roleId; });
    if (listed != couples_.end()) {
        listed->kept = true;
        return;
    }
    // It goes above its equals.
    const auto place = std::ranges::lower_bound(couples_, couple.love, std::greater{}, &SpouseJoustSimpleData::love);
    couples_.insert(place, std::move(couple));
}

void SpouseJoustDataListLayer::showRows() {
    setRows(couples_.size(), RowHeight, [this](View& row, size_t index) { drawCouple(row, couples_[index]); });
    // One row more than the rows fill.
    SetTotalHeight(RowHeight * static_cast<float>(couples_.size() + 1));
}

bool SpouseJoustDataListLayer::lists(int32_t roleId) const {
    return std::ranges::any_of(
        couples_, [=](const auto& couple) { return couple.first.roleId == roleId || couple.second.roleId == roleId; });
}

void SpouseJoustDataListLayer::clearAllShowListData() {
    couples_.clear();
    clear();
}

void SpouseJoustDataListLayer::setShowListDataNotRefresh() {
    for (SpouseJoustSimpleData& couple : couples_) couple.kept = false;
}

void SpouseJoustDataListLayer::clearNotRefreshData() {
    std::erase_if(couples_, [](const SpouseJoustSimpleData& couple) { return !couple.kept; });
    showRows();
}

}  // namespace bxxl
