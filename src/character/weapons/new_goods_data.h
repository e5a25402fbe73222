#pragma once

#include <vector>

#include "protocol/display/weapon_data.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// A scrolling list of weapon cards, in as many columns as its viewport has room for.
class NewGoodsData : public MyRectLayer {
public:
    // Whether a weapon keeps its card once the player owns none.
    enum class SoldOut { Leaves, Stays };
    using Handler = std::function<void(const WeaponData&)>;
    static constexpr float Pitch = 114;

    // The weapon that `onChoose` gets has its place in the list as listIndex.
    NewGoodsData(Rect viewport, SoldOut soldOut, Handler onChoose);

    const std::vector<WeaponData>& cards() const { return cards_; }
    // Null when the weapon has no card.
    const WeaponData* card(const std::string& code) const;

    void setData(std::vector<WeaponData> cards);
    void addData(WeaponData weapon);
    // Redraws the weapon's card, if it has one.
    void changeDate(const WeaponData& weapon);
    // Frames this weapon's card.
    void mark(const std::string& code);

private:
    void redraw();

    SoldOut soldOut_;
    Handler onChoose_;
    std::vector<WeaponData> cards_;
    std::string marked_;
};

}  // namespace bxxl
