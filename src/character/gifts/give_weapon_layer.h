#pragma once

#include "character/weapons/new_goods_data.h"
#include "ui/screen.h"

namespace bxxl {

// The player's basic weapons, of which one is picked as a gift to a friend.
class GiveWeaponLayer : public Screen {
public:
    ~GiveWeaponLayer() override;

    void init() override;
    void setLayerinformation(std::string friendName, int32_t friendId);
    // Shows a weapon's new counts.
    void changeData(const RoleWeaponData_NET& record);

protected:
    void onEnter() override;

private:
    void initData();
    void changeAttackDefend();

    std::string friendName_;
    int32_t friendId_ = 0;
    std::shared_ptr<NewGoodsData> cards_;
    std::shared_ptr<Label> attack_;
    std::shared_ptr<Label> defence_;
};

}  // namespace bxxl
