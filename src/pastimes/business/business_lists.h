#pragma once

#include "pastimes/business/business_card.h"
#include "ui/widgets/paged_layer.h"

namespace bxxl {

struct PlayerDetailData;

// The cards of one kind of business, four to a page.
class BusinessListLayer : public View {
public:
    static constexpr Point FirstCard{70, 297};

    void init() override;
    // Applies the player's records that an answer has changed.
    void updateData();

    // Told the page in view, also when the list comes on screen at page 0.
    std::function<void(size_t page)> onPageChanged;

protected:
    BusinessListLayer(int32_t kind, FeeOwner owner) : kind_(kind), owner_(owner) {}

    void onEnter() override;
    BusinessCard* cardOf(int32_t businessId) const;

    std::vector<std::shared_ptr<BusinessCard>> cards_;
    std::shared_ptr<PagedLayer> pages_;

private:
    int32_t kind_;
    FeeOwner owner_;
};

class LandedEstateLayer : public BusinessListLayer {
public:
    LandedEstateLayer() : BusinessListLayer(EstateKind, FeeOwner::Player) {}
};

// Protection fees, whose periods it counts down: the player's own, or those on another player's detail.
class ProtectBusinessLayer : public BusinessListLayer {
public:
    explicit ProtectBusinessLayer(FeeOwner owner) : BusinessListLayer(FeeKind, owner) {}

    // Shows another player's fees in place of whatever was shown.
    void showPlayer(const PlayerDetailData& player);
    // Another player's fee after a theft.
    void changePlayer(const RoleBusinessData_NET& record);
    // One second, while the list is off the scene and its own timer stands still.
    void backUpdateTime();

protected:
    void onEnter() override;

private:
    void updateTime();
};

}  // namespace bxxl
