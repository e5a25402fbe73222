#pragma once

#include "protocol/records.h"
#include "ui/screen.h"
#include "ui/widgets/my_rect_layer.h"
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

protected:
    void onEnter() override;
    void onExit() override;

private:
    void levelReturnCallback(size_t floor);
    void redraw();

    size_t floor_ = 0;
    std::vector<int32_t> incomes_;          // a minute, in 亿, by floor
    std::vector<GoldAtticData_NET> seats_;  // of the floor that is shown
    std::shared_ptr<Label> rules_;
    std::shared_ptr<MyRectLayer> list_;
};

}  // namespace bxxl
