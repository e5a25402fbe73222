#include "pastimes/attics/gold_attic_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "pastimes/attics/attic_seats.h"
#include "pastimes/faces.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr float HeadScale = 0.6f;

constexpr std::array Numerals{"一", "二", "三", "四", "五"};
constexpr Size Cell{210, 160};
// From the middle of a cell: the seats sit 80 in from the list's corner at (85, 540), below the clipped top.
constexpr Point SeatOffset{2, -20};
constexpr float ListTop = 540;
// Above the seats' rows.
constexpr float TopMargin = 80;
// A drag may carry the last row's bottom up to this height.
constexpr float LowestBottom = 68;
constexpr float HeadTick = 0.1f;

void getSeatListInfo() {
    screens().showLoading();
    send(pt_ROLE_GoldLoftGet_REQ{.roleId = g_Player.roleId});
}

// Empties the session's list. The server counts the floors from 1.
std::vector<GoldAtticData_NET> takeSeatsOfFloor(size_t index) {
    auto seats = std::exchange(session().goldAtticSeats, {});
    std::erase_if(seats, [=](const GoldAtticData_NET& seat) { return std::cmp_not_equal(seat.floor, index + 1); });
    return seats;
}

}  // namespace

void GoldAtticLayer::drawSeat(View& cell, size_t index) {
    const GoldAtticData_NET& seat = seats_[index];
    const Point center = Cell.center() + SeatOffset;
    const bool taken = isHeld(seat);
    cell.addButton("cangjinge/cangjinge_box.png", center,
                   [id = seat.seat] { send(pt_ROLE_GoldLoftEnterRoom_REQ{.roleId = g_Player.roleId, .seat = id}); });
    if (taken) heads_.draw(index, seat, cell.addAt<HeadPicture>(center, HeadScale));
    cell.addLabel(holderText(seat), center - Point{0, 35},
                  {.anchor = Anchor::Top, .box = {120, 0}, .align = Align::Center});
    cell.addLabel(taken ? "抢" : "占", center + Point{30, 30}, {.color = Colors::Red});
}

void GoldAtticLayer::init() {
    addBackdrop("Common/shop_bg_2.png");
    addPicture("Common/shop_bg_3.png", {50, 25}, {.anchor = Anchor::BottomLeft});
    addPanel("cangjinge/cangjinge_line.png", {70, 112, 860, 4});
    rules_ = addLabel({}, {88, 110}, {.face = Bold, .color = Parchment, .anchor = Anchor::TopLeft, .box = {860, 60}});
    const auto end = [](const HeldList& list) { return TopMargin + list.totalHeight() + LowestBottom - ListTop; };
    list_ = add<HeldList>(Rect{58, 120, 900, 440}, end);
    list_->setColumns(4, Cell.width);

    // Also the floor that is shown asks again.
    const auto floors = add<TabBar>([](size_t) {});
    floors->onPress = [this](size_t floor) { levelReturnCallback(floor); };
    for (double y = 489; const char* numeral : Numerals) {
        floors->addTab({"Business/shengyi_normal.png", "Business/shengyi_selected.png"}, {31, y},
                       {.caption = fmt::sprintf("%s\r\n%s", numeral, "层")});
        y -= 104;
    }
    floors->mark(floor_);
    redraw();  // the first floor, earning nothing until the seats are known
}

void GoldAtticLayer::onEnter() {
    getSeatListInfo();
    schedule("heads", HeadTick, [this] {
        heads_.tick(seats_, [this](int32_t roleId, const std::string& path) { setPlayerHeadPath(roleId, path); });
    });
    screens().removeShieldinglayer();
}

void GoldAtticLayer::onExit() {
    unschedule("heads");
    seats_.clear();
    redraw();
}

void GoldAtticLayer::setPlayerHeadPath(int32_t roleId, const std::string& path) {
    engine::log("get use head for goldattic id = %d", roleId);
    heads_.setPlayerHeadPath(seats_, roleId, path);
}

// The seats and the rules of the floor that was shown stay until the answer.
void GoldAtticLayer::levelReturnCallback(size_t floor) {
    floor_ = floor;
    getSeatListInfo();
}

void GoldAtticLayer::updateList(std::vector<int32_t> incomes) {
    incomes_ = std::move(incomes);
    seats_ = takeSeatsOfFloor(floor_);
    heads_.reset(seats_.size());
    redraw();
}

void GoldAtticLayer::UpdateSeat() {
    for (size_t changed : applySeatChanges(seats_, takeSeatsOfFloor(floor_))) heads_.forget(changed);
    redraw();
}

void GoldAtticLayer::redraw() {
    rules_->setText(
        fmt::sprintf("%s层藏金阁可获取巨额金钱，每分钟收益%d亿，位置有限，将对方击败即可抢占该位置，"
                     "每个位置有半小时的保护时间，最长三个小时自动离开。",
                     Numerals[floor_], floor_ < incomes_.size() ? incomes_[floor_] : 0));
    list_->setRows(seats_.size(), Cell.height, [this](View& cell, size_t index) { drawSeat(cell, index); });
}

void GoldAtticLayer::menuReturnCallback() {
    screens().GoldatticToscene();
}

}  // namespace bxxl
