#include "social/marriage/spouse_joust_data_list_layer.h"

#include "net/player_session.h"
#include "social/player_list/head_button.h"

namespace bxxl {
namespace {

constexpr float RowHeight = 136;

int32_t loveOf(const ELoveTopVOData_NET& entry, LovePeriod period) {
    if (period == LovePeriod::Total) return entry.value6;
    return period == LovePeriod::ThisWeek ? entry.value7 : entry.value8;
}

void drawPartner(View& row, const SpouseJoustSimpleData::Partner& partner, float x) {
    addHeadButton(row, Rect::around({x, 82}, {76, 76}), partner.roleId);
    row.addLabel(partner.name, {x, 28}, {.color = Colors::Black, .maxWidth = 160});
}

void drawCouple(View& row, const SpouseJoustSimpleData& couple, float width) {
    row.addPanel("SpouseJoust/marrylist.png", {0, 3, width, RowHeight - 6});
    drawPartner(row, couple.first, width * 0.22f);
    drawPartner(row, couple.second, width * 0.78f);
    row.addPicture("SpouseJoust/marry.png", {width / 2, 82});
    row.addLabel(std::to_string(couple.love), {width / 2, 32}, {.size = 24, .color = Colors::Black, .maxWidth = 100});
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
    setRows(couples_.size(), RowHeight,
            [this](View& row, size_t index) { drawCouple(row, couples_[index], size().width); });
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
