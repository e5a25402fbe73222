#pragma once

#include <vector>

#include "protocol/display/weapon_data.h"
#include "ui/screen.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// The player's basic weapons, of which one is picked as a gift to a friend.
class GiveWeaponLayer : public Screen {
public:
    ~GiveWeaponLayer() override;

    void init() override;
    void setLayerinformation(std::string friendName, int32_t friendId);
    void onWeaponChanged(const RoleWeaponData_NET& weapon) override;

protected:
    void onEnter() override;

private:
    void initData();
    void showCards();
    void buildCard(View& cell, const WeaponData& weapon);
    void changeAttackDefend();

    std::string friendName_;
    int32_t friendId_ = 0;
    std::vector<WeaponData> weapons_;
    std::shared_ptr<MyRectLayer> cards_;
    std::shared_ptr<Label> attack_;
    std::shared_ptr<Label> defence_;
};

}  // namespace bxxl
