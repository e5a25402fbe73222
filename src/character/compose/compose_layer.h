#pragma once

#include "character/compose/merge_layer.h"
#include "character/weapons/new_goods_data.h"
#include "ui/screen.h"

namespace bxxl {

// The smith who merges three weapons and a crystal into one of the next grade. While a frame of the merge panel is
// being filled, the player's weapons take its place.
class ComposeLayer : public Screen {
public:
    void init() override;

protected:
    void onEnter() override;

private:
    void initGoodsData();
    void showList(size_t frame);
    void showPanel();
    void choose(const WeaponData& weapon);
    void menuReturnCallback();

    std::shared_ptr<Label> smithText_;
    std::shared_ptr<MergeLayer> panel_;
    std::shared_ptr<NewGoodsData> list_;
    size_t frame_ = 0;
};

}  // namespace bxxl
