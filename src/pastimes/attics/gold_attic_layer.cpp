#include "pastimes/attics/gold_attic_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "pastimes/attics/attic_seats.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {
namespace {

constexpr std::array Numerals{"一", "二", "三", "四", "五"};
constexpr Size Cell{210, 160};
// From the middle of a cell: the seats sit 80 in from the list's corner at (85, 540), below the clipped top.
constexpr Point SeatOffset{2, -20};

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

void drawSeat(View& cell, const GoldAtticData_NET& seat) {
    const Point center = Cell.center() + SeatOffset;
    const bool taken = isHeld(seat);
    cell.addButton("cangjinge/cangjinge_box.png", center,
                   [id = seat.seat] { send(pt_ROLE_GoldLoftEnterRoom_REQ{.roleId = g_Player.roleId, .seat = id}); });
    if (taken) cell.addAt<HeadPicture>(center, 66, seat.roleId, seat.headKey);
    cell.addLabel(holderText(seat), center - Point{0, 35},
                  {.anchor = Anchor::Top, .box = {120, 0}, .align = Align::Center});
    cell.addLabel(taken ? "抢" : "占", center + Point{30, 30}, {.color = Colors::Red});
}

}  // namespace

void GoldAtticLayer::init() {
    addBackdrop("Common/shop_bg_2.png");
    addPicture("Common/shop_bg_3.png", {50, 25}, {.anchor = Anchor::BottomLeft});
    addPanel("cangjinge/cangjinge_line.png", {70, 112, 860, 4});
    rules_ = addLabel({}, {88, 110}, {.color = Parchment, .anchor = Anchor::TopLeft, .box = {860, 60}});
    list_ = add<MyRectLayer>(Rect{58, 120, 900, 440});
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
}

void GoldAtticLayer::onEnter() {
    screens().removeShieldinglayer();
    getSeatListInfo();
}

void GoldAtticLayer::onExit() {
    seats_.clear();
    redraw();
}

// The seats and the rules of the floor that was shown stay until the answer.
void GoldAtticLayer::levelReturnCallback(size_t floor) {
    floor_ = floor;
    getSeatListInfo();
}

void GoldAtticLayer::updateList(std::vector<int32_t> incomes) {
    incomes_ = std::move(incomes);
    seats_ = takeSeatsOfFloor(floor_);
    redraw();
}

void GoldAtticLayer::UpdateSeat() {
    applySeatChanges(seats_, takeSeatsOfFloor(floor_));
    redraw();
}

void GoldAtticLayer::redraw() {
    rules_->setText(
        fmt::sprintf("%s层藏金阁可获取巨额金钱，每分钟收益%d亿，位置有限，将对方击败即可抢占该位置，"
                     "每个位置有半小时的保护时间，最长三个小时自动离开。",
                     Numerals[floor_], floor_ < incomes_.size() ? incomes_[floor_] : 0));
    list_->setRows(seats_.size(), Cell.height, [this](View& cell, size_t index) { drawSeat(cell, seats_[index]); });
}

void GoldAtticLayer::menuReturnCallback() {
    screens().GoldatticToscene();
}

}  // namespace bxxl
