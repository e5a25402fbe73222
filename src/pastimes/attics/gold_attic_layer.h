#pragma once

#include "pastimes/attics/attic_seats.h"
#include "pastimes/held_list.h"
#include "protocol/records.h"
#include "ui/screen.h"
#include "ui/widgets/tab_bar.h"

namespace bxxl {

// The gold attic: five floors of seats that earn silver, each to be taken or fought for.
class GoldAtticLayer : public Screen {
public:
    void init() override;
    // Both take the seats that the session holds, and empty it.
    void updateList(std::vector<int32_t> incomes);
    void UpdateSeat();
    void menuReturnCallback();
    // A holder's head, for the first of their seats that waits for one.
    void setPlayerHeadPath(int32_t roleId, const std::string& path) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void levelReturnCallback(size_t floor);
    void redraw();
    void drawSeat(View& cell, size_t index);

    size_t floor_ = 0;
    std::vector<int32_t> incomes_;          // a minute, in 亿, by floor
    std::vector<GoldAtticData_NET> seats_;  // of the floor that is shown
    std::shared_ptr<Label> rules_;
    SeatHeads heads_;
    std::shared_ptr<HeldList> list_;
};

}  // namespace bxxl
