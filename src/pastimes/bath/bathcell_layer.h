#pragma once

#include "protocol/display/bath_room.h"
#include "ui/screen.h"
#include "ui/widgets/paged_layer.h"

namespace bxxl {

class HeadPicture;

// The bath house: seats on which energy recovers faster, and which can be taken from whoever sits there.
class BathcellLayer : public Screen {
public:
    ~BathcellLayer() override;

    void init() override;
    void loadBathRoomInfo(std::vector<BathRoom> seats);
    // Nothing changes if the occupant sits somewhere already.
    void addBath(const BathRoom& seat);
    void deleteBath(size_t index);
    // The player was pushed off.
    void delBathRoomHelp();
    // Greys an area over, in place of any other, until closePane().
    void drawPane(Rect area);
    void closePane();
    // A bubble that the next touch closes.
    void drawHlep(std::string text);
    void menuReturnCallback();
    // A delivered head: drawn on the next second, and the next seat's head is asked for.
    void setPlayerHeadPath(int32_t roleId, const std::string& path) override;

protected:
    void onEnter() override;

private:
    Point seatPoint(size_t index) const;
    void drawSeats();
    void drawSeat(View& cell, size_t index);
    void redrawSeat(size_t index);
    void takeSeat(size_t index);
    void updateTime();
    void requestNextHead();

    std::vector<BathRoom> seats_;
    std::vector<std::shared_ptr<View>> cells_;        // one for each seat
    std::map<size_t, std::shared_ptr<Label>> times_;  // of the seats that are taken
    std::map<size_t, std::shared_ptr<HeadPicture>> heads_;
    std::vector<std::pair<int32_t, std::string>> arrivedHeads_;  // role id, path
    size_t nextHeadSeat_ = 0;
    std::shared_ptr<PagedLayer> grid_;
    std::shared_ptr<MyPageLayer> dots_;
};

}  // namespace bxxl
