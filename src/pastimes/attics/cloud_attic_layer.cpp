/*
 * Draws a paged grid of attic cells under the title and head of the union that holds the attic.
 * onEnter asks the server for the cells, and the answer waits in the session until updateList
 * takes it as a whole new list or UpdateSeat merges it as changes. Both then rebuild every cell
 * and refresh the union's line. Head pictures come separately: a path for the union's head is
 * stored when it is known, and a timer puts it on screen.
 */
#include "pastimes/attics/cloud_attic_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "pastimes/attics/attic_seats.h"
#include "pastimes/faces.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr float CellHeadScale = 1;  // the picture at its own size
constexpr float UnionHeadScale = 0.7f;

// CellsPerPage must stay Columns times the number of rows in CellY, here 5 * 2, or drawCells would
// index past CellY or leave gaps in a page.
constexpr size_t Columns = 5;
constexpr size_t CellsPerPage = 10;
constexpr float HeadTick = 0.1f;
constexpr std::array<float, Columns> CellX{13, 200, 387, 574, 761};
constexpr std::array<float, 2> CellY{306, 73};

}  // namespace

void CloudAtticLayer::drawCell(View& cell, size_t index) {
    constexpr Point head{89, 114};
    const CloudAtticData_NET& record = cells_[index];
    const bool taken = isHeld(record);
    cell.addPicture("Business/business_box.png", head, {.stretch = {130, 130}});
    // The tap copies the seat number, because record refers into cells_, which a later list
    // replaces.
    const auto button =
        cell.addButton("Common/yunshuige_bg.png", {},
                       [id = record.seat] { send(pt_ROLE_LoftEnterRoom_REQ{.roleId = g_Player.roleId, .seat = id}); },
                       {.anchor = Anchor::BottomLeft});
    // The head is filed under the cell's index, so heads_ and cells_ must agree on the order of
    // the cells.
    if (taken) heads_.draw(index, record, cell.addAt<HeadPicture>(head, CellHeadScale));
    if (!taken) {
        cell.addLabel(holderText(record), {92, 20}, {.size = 24});
        cell.addLabel("占", {92, 50}, {.color = Colors::Red});
        return;
    }
    // The word on the plate, and the name just under the head, which it would cover at the head's point.
    cell.addLabel("打", {button->bounds().size().width / 2, 20}, {.color = Colors::Red});
    cell.addLabel(holderText(record), {head.x, head.y - headPictureSize().height * CellHeadScale / 2},
                  {.anchor = Anchor::Top, .maxWidth = 140});
}

namespace {

// Four pages, whatever the number of cells, and page 0 each time the attic comes on screen.
constexpr Paging Swiping{.pages = 4,
                         .swipe = 240,
                         .judge = SwipeJudge::Latched,
                         .tap = {Axis::Horizontal, 240, true},
                         .settle = {0.3f, Ease::BounceOut, true},
                         .firstPageOnEnter = true};

}  // namespace

CloudAtticLayer::~CloudAtticLayer() {
    LayerManage::LayerremoveTexture(ScreenId::CloudAttic);
}

void CloudAtticLayer::init() {
    addBackdrop("Common/shop_bg_2.png");
    addPicture("Skill/skill_bg0.png", {480, 27}, {.anchor = Anchor::Bottom});
    // The union's head sits between the status strip, which starts at y 549, and the top row of cells, and the title
    // starts after it and stops before the rule.
    const float headTop = 548;
    // The point is the picture's centre, so half its scaled height is taken off to put its top
    // edge at 548: a picture 100 high would be centred at 548 - 35 = 513.
    unionHead_ = addAt<HeadPicture>(Point{60, headTop - headPictureSize().height * UnionHeadScale / 2}, UnionHeadScale);
    title_ = addLabel({}, {96, 520}, {.face = Bold, .color = Parchment, .anchor = Anchor::Left, .maxWidth = 220});
    addLabel("每占领5分钟可得到1点公会资金", {480, 520}, {.size = 22, .color = Colors::Red});
    addLabel("占领格子超过11格的公会奖励X2", {480, 50}, {.size = 22, .color = Parchment});
    pages_ = add<PagedLayer>(Rect{11, 28, 938, 502}, ScreenSize.width, Swiping);
    dots_ = add<MyPageLayer>(PageDots::fourAlongTheBottom());
    pages_->onPageChanged = [this](size_t page) { dots_->setPage(page); };
    title_->setText(fmt::sprintf("%s:%s", "云水阁", "未占领"));
}

void CloudAtticLayer::onEnter() {
    screens().showLoading();
    send(pt_ROLE_LoftGet_REQ{.roleId = g_Player.roleId});
    schedule("heads", HeadTick, [this] { updatetimer(); });
    screens().removeShieldinglayer();
}

// The cells go with the screen and are asked for again on the next entry. Drawing the empty list
// is what removes their views.
void CloudAtticLayer::onExit() {
    unschedule("heads");
    cells_.clear();
    drawCells();
}

// Cells past the fourth page are drawn too, though no swipe reaches them.
void CloudAtticLayer::updateList() {
    cells_ = std::exchange(session().cloudAtticSeats, {});
    // Must come before drawCells, which files a head under each held cell's index.
    heads_.reset(cells_.size());
    drawCells();
    UpdataUnion();
}

void CloudAtticLayer::UpdateSeat() {
    // Only the cells that changed lose their head; the others keep theirs through the redraw.
    for (size_t changed : applySeatChanges(cells_, std::exchange(session().cloudAtticSeats, {}))) {
        heads_.forget(changed);
    }
    drawCells();
    UpdataUnion();
}

void CloudAtticLayer::updatetimer() {
    // An empty path means that the head has not arrived yet. The flag keeps the same picture from
    // being set again on every tick.
    if (!unionHeadShown_ && !unionHeadPath_.empty()) {
        unionHead_->showPath(unionHeadPath_);
        unionHeadShown_ = true;
    }
    heads_.tick(cells_, [this](int32_t roleId, const std::string& path) { setPlayerHeadPath(roleId, path); });
}

void CloudAtticLayer::getPlayerHead(int32_t roleId) {
    const std::string known = session().get_head_Path_By_id(roleId);
    // A path the session knows is used at once, within this call; otherwise the head is asked for
    // and its path comes later.
    known.empty() ? getUseHead(roleId, HeadTarget::PlayerRow) : setPlayerHeadPath(roleId, known);
}

void CloudAtticLayer::setPlayerHeadPath(int32_t roleId, const std::string& path) {
    // The representative may hold a cell as well, so the path goes to the cells whether or not it
    // matched here.
    if (roleId == representative_) unionHeadPath_ = path;
    heads_.setPlayerHeadPath(cells_, roleId, path);
}

void CloudAtticLayer::drawCells() {
    pages_->content().removeAllChildren();
    for (size_t index = 0; index < cells_.size(); ++index) {
        // Cells fill a row, then the next row, then the next page. Index 17 is column 17 % 5 = 2
        // and row 17 % 10 / 5 = 1 of page 1, so its corner is (387, 73) on that page.
        const Point corner{CellX[index % Columns], CellY[index % CellsPerPage / Columns]};
        drawCell(*pages_->content().addGroup(pages_->onPage(index / CellsPerPage, corner)), index);
    }
    dots_->setPage(pages_->page());
}

// The order matters: representative_ must be set before getPlayerHead, which may call
// setPlayerHeadPath at once, and that compares the role with it. The old path is cleared before,
// or it would wipe the new one.
void CloudAtticLayer::UpdataUnion() {
    const CloudAtticUnion_NET& holder = session().cloudAtticHolder;
    title_->setText(fmt::sprintf("%s:%s", "云水阁", holder.value3 != 0 ? holder.name : "未占领"));
    representative_ = holder.value3;
    unionHeadPath_.clear();
    if (representative_ == 0) {
        // A union that lost the attic leaves no head behind.
        unionHead_->showPath({});
        // Nothing is left for the timer to show.
        unionHeadShown_ = true;
        return;
    }
    unionHeadShown_ = false;
    getPlayerHead(representative_);
}

void CloudAtticLayer::menuReturnCallback() {
    screens().CouldatticToscene();
}

}  // namespace bxxl
