#pragma once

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

protected:
    void onEnter() override;

private:
    void drawCells();
    void UpdataUnion();

    std::vector<CloudAtticData_NET> cells_;
    std::shared_ptr<Label> title_;
    std::shared_ptr<HeadPicture> unionHead_;
    std::shared_ptr<PagedLayer> pages_;
    std::shared_ptr<MyPageLayer> dots_;
};

}  // namespace bxxl
