/*
 * Keeps the cards in order and rebuilds the rows whenever one is added, changed or removed. A tap
 * hands the card's weapon to the handler given at construction.
 */
#include "character/weapons/new_goods_data.h"

#include "character/weapons/new_goods_show_data.h"

namespace bxxl {

NewGoodsData::NewGoodsData(Rect viewport, SoldOut soldOut, Handler onChoose)
    : MyRectLayer(viewport), soldOut_(soldOut), onChoose_(std::move(onChoose)) {
    // A viewport 250 wide gets 2 columns, since 250 / 114 is cut to 2; one narrower than 114 still
    // gets 1.
    setColumns(std::max<size_t>(1, static_cast<size_t>(viewport.width / Pitch)), Pitch);
}

const WeaponData* NewGoodsData::card(const std::string& code) const {
    const auto found = std::ranges::find(cards_, code, &WeaponData::code);
    // The pointer leads into cards_, so it must not be kept across a change of the list.
    return found == cards_.end() ? nullptr : &*found;
}

void NewGoodsData::setData(std::vector<WeaponData> cards) {
    cards_ = std::move(cards);
    redraw();
}

void NewGoodsData::addData(WeaponData weapon) {
    cards_.push_back(std::move(weapon));
    redraw();
}

void NewGoodsData::changeDate(const WeaponData& weapon) {
    const auto found = std::ranges::find(cards_, weapon.code, &WeaponData::code);
    if (found == cards_.end()) return;
    if (weapon.owned == 0 && soldOut_ == SoldOut::Leaves) {
        cards_.erase(found);
    } else {
        *found = weapon;
    }
    redraw();
}

void NewGoodsData::mark(const std::string& code) {
    marked_ = code;
}

void NewGoodsData::redraw() {
    // Numbered anew from 0 each time, so that a removed card leaves no gap: after card 1 goes,
    // card 2 becomes 1.
    for (int32_t index = 0; WeaponData & weapon : cards_) weapon.listIndex = index++;
    setRows(cards_.size(), Pitch, [this](View& row, size_t index) {
        const WeaponData& weapon = cards_[index];
        row.add<NewGoodsShowData>(weapon, [this, weapon] { onChoose_(weapon); });
    });
}

}  // namespace bxxl
