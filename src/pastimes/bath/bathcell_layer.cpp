/*
 * Draws a paged grid of seats, turns taps into requests for a seat and counts up the time of those
 * seated. A new list replaces everything, while addBath and deleteBath redraw a single seat.
 * cells_, times_ and heads_ all go by a seat's index in seats_, so they must change together with
 * it. Head paths that arrive are queued by setPlayerHeadPath, and updateTime draws them on its
 * next run, once a second.
 */
#include "pastimes/bath/bathcell_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "pastimes/faces.h"
#include "platform/head_pictures.h"
#include "ui/layer_manage.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {
namespace {

constexpr float HeadScale = 1;

constexpr size_t Columns = 3;
constexpr std::array<float, Columns> SeatX{167, 484, 793};
constexpr std::array<float, 3> SeatY{464, 306, 148};
constexpr size_t SeatsPerPage = 9;
// Rows lie 158 apart and a tap rectangle is 160 high, so neighbours in a column overlap by 2,
// where the lower index wins.
constexpr Size SeatTapSize{300, 160};
constexpr float LowestTap = 48;
constexpr float HighestTap = 540;
constexpr Color NameColor{255, 255, 200};
constexpr Color TimeColor{255, 255, 105};
constexpr int PaneTag = 1000;
constexpr int32_t TownGuideStep = 219;
// Four pages, whatever the number of seats. A seat is tapped when the finger lifts within 10 of where it began.
constexpr Paging Swiping{.pages = 4,
                         .swipe = 240,
                         .judge = SwipeJudge::Latched,
                         .tap = {Axis::Either, 10, false},
                         .settle = {0.3f, Ease::BounceOut, true},
                         .firstPageOnEnter = false};

}  // namespace

BathcellLayer::~BathcellLayer() {
    LayerManage::LayerremoveTexture(ScreenId::Bathcell);
}

void BathcellLayer::init() {
    addBackdrop("Common/shop_bg_2.png");
    addPanel("Common/shop_bg_3.png", {30, 30, 940, 530});
    addLabel(
        "这里可以加快能量恢复速度(X3)，但位置有限，是要抢的哦！澡堂里面人人平等！！！", {540, 42},
        {.face = Bold, .color = Colors::Yellow, .box = {860, 40}, .align = Align::Center, .vAlign = VAlign::Center});
    grid_ = add<PagedLayer>(Rect{15, 50, 960, 540}, ScreenSize.width, Swiping);
    grid_->enableTouch(TouchPriority::Background);  // after every control of the screen and its bars
    dots_ = add<MyPageLayer>(PageDots::fourAlongTheBottom());
    grid_->onPageChanged = [this](size_t page) { dots_->setPage(page); };
    grid_->canDrag = [this] { return !seats_.empty(); };  // an empty grid stays put
    // The first seat whose rectangle holds the point takes the tap; a tap above the seats' rows takes none.
    grid_->onTap = [this](Point point) {
        if (point.y < LowestTap || point.y > HighestTap) return;
        for (size_t index = 0; index < seats_.size(); ++index) {
            if (Rect::around(seatPoint(index), SeatTapSize).contains(point)) return takeSeat(index);
        }
    };
}

// Drawing and tapping both use this point, which keeps them in step. Index 13 is on page 13 / 9 =
// 1, in column 13 % 3 = 1 and row 13 % 9 / 3 = 1, so at (484, 306) of that page.
Point BathcellLayer::seatPoint(size_t index) const {
    return grid_->onPage(index / SeatsPerPage, {SeatX[index % Columns], SeatY[index % SeatsPerPage / Columns]});
}

void BathcellLayer::onEnter() {
    screens().removeShieldinglayer();
    // The seats of an earlier visit stay on screen until the answer comes.
    scheduleOnce("ask", 1, [] { send(pt_ROLE_BathRoomGet_REQ{.roleId = g_Player.roleId}); });
}

void BathcellLayer::loadBathRoomInfo(std::vector<BathRoom> seats) {
    // Seats past the fourth page are kept and drawn, though no swipe reaches them.
    seats_ = std::move(seats);
    // The page is set before drawSeats, which copies it to the dots.
    grid_->showPage(0);
    drawSeats();
    schedule("seated", 1, [this] { updateTime(); });
}

void BathcellLayer::drawSeats() {
    // The maps hold views of the old cells, so they are emptied along with the grid and filled
    // again by drawSeat.
    times_.clear();
    heads_.clear();
    cells_.clear();
    grid_->content().removeAllChildren();
    for (size_t index = 0; index < seats_.size(); ++index) {
        cells_.push_back(grid_->content().addGroup(seatPoint(index)));
        drawSeat(*cells_.back(), index);
    }
    dots_->setPage(grid_->page());
    if (seats_.empty()) return;
    // Heads still queued can be dropped, because the requests start over from the first seat.
    arrivedHeads_.clear();
    nextHeadSeat_ = 0;
    requestNextHead();
}

void BathcellLayer::requestNextHead() {
    for (size_t index = nextHeadSeat_; index < seats_.size(); ++index) {
        if (!seats_[index].isFree()) return getUseHead(seats_[index].roleId, HeadTarget::PlayerRow);
    }
}

void BathcellLayer::setPlayerHeadPath(int32_t roleId, const std::string& path) {
    // An empty path is not queued, but the requests still go on, so one missing head does not hold
    // up the rest.
    if (!path.empty()) {
        // A path already known for this role is kept.
        session().headPaths.try_emplace(roleId, path);
        arrivedHeads_.emplace_back(roleId, path);
    }
    ++nextHeadSeat_;
    requestNextHead();
}

void BathcellLayer::redrawSeat(size_t index) {
    // A free seat adds no time or head, so the old entries must go first, or updateTime would go
    // on counting for a seat that nobody holds. The cell itself stays, and with it its place.
    times_.erase(index);
    heads_.erase(index);
    cells_[index]->removeAllChildren();
    drawSeat(*cells_[index], index);
}

void BathcellLayer::drawSeat(View& cell, size_t index) {
    const BathRoom& seat = seats_[index];
    cell.addPicture("Bathcell/bathcell_bg.png", {});
    if (seat.isFree()) {
        cell.addLabel("空位置", {0, 16}, {.face = Bold, .color = NameColor});
        cell.addLabel("点击可占", {0, -14}, {.size = 16, .color = TimeColor});
        return;
    }
    // The head at its picture's own size; the two lines right of it.
    heads_[index] = cell.addAt<HeadPicture>(Point{-60, 0}, HeadScale);
    cell.addLabel(seat.name, {62, 18}, {.color = NameColor, .maxWidth = 120});
    times_[index] = cell.addLabel(formatCountdown(seat.secondsSeated), {62, -16}, {.color = TimeColor});
}

void BathcellLayer::takeSeat(size_t index) {
    // Without a role record the energy counts as not full, and the tap goes through.
    const bool energyIsFull = session().role && session().role->pointValue2 == g_Player.energyMax;
    // A seat held by someone else is not ruled out here: the request goes to the server, which
    // decides.
    if (energyIsFull || seats_[index].roleId == g_Player.roleId) return;
    screens().showLoading();
    // Seats are numbered from 1 in messages: a tap on index 4 asks for seat 5, and addBath turns 5
    // back into 4.
    send(pt_ROLE_BathRoomEnter_REQ{
        .roleId = g_Player.roleId, .seat = static_cast<int32_t>(index + 1), .name = g_Player.nickname});
}

void BathcellLayer::updateTime() {
    for (const auto& [index, label] : times_) {
        int32_t& seconds = seats_[index].secondsSeated;
        // The time comes from the server once and is counted on here; it stops at the largest
        // value rather than overflow.
        if (seconds < std::numeric_limits<int32_t>::max()) label->setText(formatCountdown(++seconds));
    }
    for (const auto& [roleId, path] : std::exchange(arrivedHeads_, {})) {
        // The seat is looked up by role only now, since the occupant may have moved or left while
        // the head was on its way. A head with no seat is dropped.
        const auto seat = std::ranges::find(seats_, roleId, &BathRoom::roleId);
        const auto head = seat == seats_.end() ? heads_.end() : heads_.find(seat - seats_.begin());
        if (head != heads_.end()) head->second->showPath(path);
    }
}

void BathcellLayer::addBath(const BathRoom& seat) {
    // With 36 seats, numbers 0 and 37 are both ignored.
    if (seat.seat < 1 || seat.seat > std::ssize(seats_)) return;
    if (std::ranges::count(seats_, seat.roleId, &BathRoom::roleId) > 0) return;
    const size_t index = static_cast<size_t>(seat.seat - 1);
    seats_[index] = seat;
    // The heads already on their way, and those waiting to be drawn, go on as they are.
    redrawSeat(index);
    getUseHead(seat.roleId, HeadTarget::PlayerRow);
}

// The index counts from 0, unlike the seat number in the record. That number is kept, while the
// other fields return to their defaults.
void BathcellLayer::deleteBath(size_t index) {
    if (index >= seats_.size()) return;
    seats_[index] = {.seat = seats_[index].seat};
    redrawSeat(index);
}

void BathcellLayer::delBathRoomHelp() {
    screens().popupPrompt("你被踢出浴池了");
    for (BathRoom& seat : seats_) {
        if (seat.roleId == g_Player.roleId) seat = {.seat = seat.seat};
    }
    // Unlike a single change, this redraws the whole grid from the first page and asks for the
    // heads again.
    grid_->showPage(0);
    drawSeats();
}

void BathcellLayer::drawPane(Rect area) {
    // closePane finds the pane by its tag, so the old one goes before another gets the same tag.
    closePane();
    addAt<engine::ColorLayer>(area.origin(), Color{192, 192, 192}, 100, area.size())->setTag(PaneTag);
}

void BathcellLayer::closePane() {
    removeChildByTag(PaneTag);
}

void BathcellLayer::drawHlep(std::string text) {
    const auto bubble = add<DismissiblePopup>();
    bubble->addPicture("Common/popup_bg_s.png", ScreenCenter);
    bubble->addLabel(std::move(text), ScreenCenter, {.size = 24, .box = {200, 112}, .align = Align::Center});
}

void BathcellLayer::menuReturnCallback() {
    // The step is raised before the report runs, but the report gets the old value: 219 is
    // reported and the player stands at 220. At any other step nothing is reported.
    if (g_Player.guideStep == TownGuideStep) screens().reportGuideStep(g_Player.guideStep++);
    screens().YuchiToScene();
}

}  // namespace bxxl
