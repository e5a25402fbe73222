#include "social/marriage/marry_list_layer.h"

#include <array>

#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "social/marriage/marry_cell_data.h"

namespace bxxl {
namespace {

constexpr Rect ListArea{11, 28, 938, 502};
constexpr size_t Columns = 3, PerPage = 9;
// As many pages as the places fill, swiped as the other screens' pages are.
constexpr Paging Swiping{.pages = 1,
                         .swipe = 240,
                         .judge = SwipeJudge::Latched,
                         .tap = {Axis::Horizontal, 240, true},
                         .settle = {0.3f, Ease::BounceOut, true},
                         .firstPageOnEnter = false};

// The cells' lower-left corners on the screen.
Point placeOnPage(size_t index) {
    static constexpr std::array<float, Columns> Xs{11, 321, 632}, Ys{372, 204, 34};
    const size_t column = index % Columns, line = index % PerPage / Columns;
    return {Xs.at(column), Ys.at(line)};
}

}  // namespace

MarryListLayer::MarryListLayer() : PagedLayer(ListArea, ScreenSize.width, Swiping) {}

void MarryListLayer::onEnter() {
    PagedLayer::onEnter();
    headCursor_ = 0;
    sendGetNextHandImg();
    // The cells' countdowns go with the same beat.
    schedule("updateTime", 1, [this] { sendGetNextHandImg(); });
}

void MarryListLayer::setMarryListHeadPath(int32_t roleId, const std::string& path) {
    session().headPaths.try_emplace(roleId, path);
    sendGetNextHandImg();
}

// One place a step. The cursor stays on a place whose head has been asked for, until the head has arrived.
void MarryListLayer::sendGetNextHandImg() {
    if (headCursor_ >= cells_.size()) return;
    MarryCellData& cell = *cells_[headCursor_];
    if (cell.openerId() > 0) {
        if (const std::string known = session().get_head_Path_By_id(cell.openerId()); !known.empty()) {
            cell.showHead(known);
        } else if (cell.headKey() != "0") {
            return getUseHead(cell.openerId(), HeadTarget::PlayerRow);
        }
    }
    ++headCursor_;
}

void MarryListLayer::MarryCellListEnter() {
    content().removeAllChildren();
    cells_.clear();
    headCursor_ = 0;
    for (const ContestDetailData_NET& place : session().contestPlaces) {
        const size_t index = cells_.size();
        cells_.push_back(content().addAt<MarryCellData>(onPage(index / PerPage, placeOnPage(index))));
        cells_.back()->show(place);
    }
    setItemCount(cells_.size(), PerPage);
}

void MarryListLayer::MarryCellUpdateInfor() {
    for (const ContestDetailData_NET& place : session().contestPlaces) {
        for (const auto& cell : cells_) {
            if (cell->placeId() == place.cellId) cell->show(place);
        }
    }
}

}  // namespace bxxl
