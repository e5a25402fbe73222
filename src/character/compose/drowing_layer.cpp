/*
 * Lists the player's blueprints in a scrolling grid and passes a tapped one to the host.
 * DrowingLayer makes the grid, with tabs on the compose screen and without them in the VIP centre.
 * Each show() filters the bag, lays out empty cells and starts a timer, and updateTime then fills
 * the cells one by one. ids_ and cells_ run in parallel, with drawn_ as the next index into both.
 */
#include "character/compose/drowing_layer.h"

#include "character/catalog.h"
#include "character/compose/blueprint.h"
#include "net/player_session.h"
#include "ui/widgets/tab_bar.h"

namespace bxxl {
namespace {

constexpr float Pitch = 150;
// Its y of 20 leaves a strip below the frame for the caption.
constexpr Rect Cell{30, Pitch - 130, 120, 130};  // hangs 130 from the top of its row
constexpr float TabHeight = 40;
constexpr float CellTick = 0.1f;  // seconds between two cells drawn

// Only the VIP page has caps by level. The smithy, and a session without VIP data, switch on 0 and
// get the default of 10.
int32_t highestQuality(ComposeMode mode) {
    const auto& vip = session().vip;
    switch (mode == ComposeMode::Vip && vip ? vip->vipLevel : 0) {
        case 1: return 0;
        case 2: return 1;
        case 3: return 3;
        default: return 10;
    }
}

}  // namespace

DrowingListLayer::DrowingListLayer(ComposeHost& host, Rect viewport, ComposeMode mode)
    : MyRectLayer(viewport), host_(host), mode_(mode) {
    setColumns(3, Pitch);
}

void DrowingListLayer::show(Kind kind) {
    std::vector<int32_t> ids;
    for (const auto& [id, owned] : session().items) {
        // A record can remain with a count of 0, so being in the bag's map isn't enough.
        if (owned.value3 != ItemType::Blueprint || owned.count <= 0) continue;
        const auto blueprint = Blueprint::find(id);
        if (!blueprint || blueprint->item.quality > highestQuality(mode_)) continue;
        // Comparing the two truth values lets one test serve both kinds.
        if (blueprint->isComposable() == (kind == Kind::Composable)) ids.push_back(id);
    }
    clear();
    ids_ = ids;
    cells_.clear();
    // Every cell is added before the first is drawn, so the grid has its full layout from the
    // start. Six cells in two rows give a height of (6 / 3 + 1) * 150 + 30 = 480, and seven in
    // three rows give the same.
    for (size_t index = 0; index < ids.size(); ++index) cells_.push_back(addRow<View>(Pitch));
    // Room for one row more than the cells fill, and a margin.
    SetTotalHeight(static_cast<float>((ids.size() / 3 + 1) * 150 + 30));
    // Starts over at the first cell, since an earlier show() may have left the index anywhere.
    drawn_ = 0;
    schedule("cells", CellTick, [this] { updateTime(); });
}

// Laid out at once, the cells are drawn one a tick; a cell not drawn yet takes no tap.
void DrowingListLayer::updateTime() {
    if (drawn_ < cells_.size()) {
        showItem(*cells_[drawn_], ids_[drawn_]);
        ++drawn_;
    }
    // Tested after drawing, so the tick that fills the last cell also ends the timer; with an
    // empty list the first tick does.
    if (drawn_ >= cells_.size()) unschedule("cells");
}

void DrowingListLayer::showItem(View& cell, int32_t blueprintId) {
    const auto item = findItem(blueprintId);
    if (!item) return;
    // Reaches down to 0 so that the caption under the frame takes taps too.
    cell.addTapArea({Cell.x, 0, Cell.width, Cell.top()}, [this, blueprintId] { host_.showMergeInfo(blueprintId); });
    cell.addPanel(blueprintFrame(item->quality), Cell);
    cell.addPicture(item->iconPath, Cell.center());
    cell.addLabel(fmt::sprintf("%s x%d", item->name, item->count), {Cell.center().x, 11},
                  {.size = 16, .color = Parchment, .maxWidth = Pitch - 6});
}

DrowingLayer::DrowingLayer(ComposeHost& host, Rect area, ComposeMode mode) : host_(host), area_(area), mode_(mode) {}

void DrowingLayer::init() {
    using Kind = DrowingListLayer::Kind;
    if (mode_ == ComposeMode::Vip) return add<DrowingListLayer>(host_, area_, mode_)->show(Kind::NotComposable);

    const Rect listArea{area_.x, area_.y, area_.width, area_.height - TabHeight};
    const auto list = add<DrowingListLayer>(host_, listArea, mode_);
    // The tab index is cast to Kind, so the tabs below must be added in the order of that enum.
    const auto tabs = add<TabBar>([list](size_t tab) { list->show(static_cast<Kind>(tab)); });
    // Pressed again, the shown tab builds its grid anew, from the top.
    tabs->onPress = [list, &bar = *tabs](size_t tab) {
        if (tab == bar.selected()) list->show(static_cast<Kind>(tab));
    };
    tabs->addTab(Pictures::standard(), {area_.x + 90, area_.top() - 20}, {.caption = "可合成"});
    tabs->addTab(Pictures::standard(), {area_.x + 240, area_.top() - 20}, {.caption = "不可合成"});
    // Comes last, when both tabs and their handlers are in place.
    tabs->select(0);
}

}  // namespace bxxl
