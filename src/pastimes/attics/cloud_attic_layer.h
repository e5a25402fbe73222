#pragma once

#include "pastimes/attics/attic_seats.h"
#include "protocol/records.h"
#include "ui/screen.h"
#include "ui/widgets/head_picture.h"
#include "ui/widgets/paged_layer.h"

namespace bxxl {

// The cloud attic: cells that members hold for their unions, each to be taken or fought for.
class CloudAtticLayer : public Screen {
public:
    ~CloudAtticLayer() override;

    void init() override;
    // Both take the cells that the session holds, and empty it.
    void updateList();
    void UpdateSeat();
    void menuReturnCallback();
    // The representative's head, and the first cell of the holder that waits for one.
    void setPlayerHeadPath(int32_t roleId, const std::string& path) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void drawCells();
    void drawCell(View& cell, size_t index);
    void UpdataUnion();
    void getPlayerHead(int32_t roleId);
    void updatetimer();

    std::vector<CloudAtticData_NET> cells_;
    std::shared_ptr<Label> title_;
    SeatHeads heads_;
    int32_t representative_ = 0;
    std::string unionHeadPath_;
    bool unionHeadShown_ = true;
    std::shared_ptr<HeadPicture> unionHead_;
    std::shared_ptr<PagedLayer> pages_;
    std::shared_ptr<MyPageLayer> dots_;
};

}  // namespace bxxl
