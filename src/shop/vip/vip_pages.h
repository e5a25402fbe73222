#pragma once

#include "shop/mall/goods.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// One VIP level: the player's progress towards the next, its gift and what it grants.
class VipInfoLayer : public View {
public:
    explicit VipInfoLayer(int32_t level) : level_(level) {}

    void init() override;

private:
    void addProgress();

    int32_t level_;
};

// The idle fight, which runs on the server while the player is away.
class VipGuajiLayer : public View {
public:
    explicit VipGuajiLayer(const Callback& openMall);
};

// The goods that only the VIP centre sells, read once when the centre is built.
class VipShopLayer : public View {
public:
    static constexpr float RowPitch = 100;
    static constexpr Size RowSize{220, 90};
    // The list starts just below the tabs, which sit below the status bar.
    static constexpr Rect Clip{0, 60, 960, 449};

    explicit VipShopLayer(Rect clip) : clip_(clip) {}

    void init() override;
    // Rewrites the gold; a purchase changes nothing else here.
    void updateData();

protected:
    void onEnter() override;

private:
    Rect clip_;
    std::shared_ptr<MyRectLayer> list_;
    std::vector<GoodsRow> rows_;
    std::shared_ptr<Label> gold_;
};

}  // namespace bxxl
