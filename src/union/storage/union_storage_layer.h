#pragma once

#include "union/hub_page.h"
#include "union/storage/union_storage_list_layer.h"

namespace bxxl {

// The full-screen storage. The storage answer fills the hub's tab and not this grid, which waits for initData().
class UnionStorageLayer : public HubPage {
public:
    void init() override;
    // Redraws the player's contribution.
    void updateData() override;

    void initData() { grid_->initData(); }
    void updatePriceData(const std::string& key, int32_t price) { grid_->updatePriceData(key, price); }
    void updateNumData(const std::string& key, int32_t count) { grid_->updateNumData(key, count); }

protected:
    void onEnter() override;

private:
    std::shared_ptr<Label> contribution_;
    std::shared_ptr<UnionStorageListLayer> grid_;
};

}  // namespace bxxl
