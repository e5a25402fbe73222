/*
 * Draws the tile of one item and opens its popup, moving the guide on when it was waiting for
 * that.
 */
#include "character/package/package_item_show.h"

#include "character/package/package_guide.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void PackageItemShow::init() {
    const auto tile = addPicture("Package/icon_bg.png", {0, 0}, {.anchor = Anchor::BottomLeft});
    const Point middle = tile->bounds().center();
    addPicture(item_.iconPath, middle + Point{0, 5});
    // The label starts empty because setCount() below writes its text, for the first time as for
    // later changes.
    label_ = addLabel({}, middle - Point{0, 60},
                      {.size = 18, .box = {120, 60}, .align = Align::Center, .vAlign = VAlign::Center});
    setCount(item_.count);
}

void PackageItemShow::setCount(int32_t count) {
    // The stored count must change along with the label, since the popup is opened from item_.
    item_.count = count;
    label_->setText(fmt::sprintf("%s x%d", item_.name, count));
}

Rect PackageItemShow::touchArea() const {
    return {position(), TouchSize};
}

void PackageItemShow::showPopup() const {
    // An item missing from the table opens as Owned.
    const auto* row = lookUp(session().itemTable, item_.itemId);
    screens().popupItem(item_, row && row->value4 == ItemType::Crystal ? ItemMode::Crystal : ItemMode::Owned);
    if (g_Player.guideStep != PackageStep::OpenCrystal) return;
    // The step is set before the two calls, so that they find the new one in g_Player.
    g_Player.guideStep = PackageStep::AboutPopup;
    screens().UpdataPackageGuide();
    screens().popupNewComerGuide();
}

// The lower effect value comes first; within one effect, an amount of 50 precedes 20. Equal tiles
// give false both ways, as std::sort requires.
bool PackageItemOrder(const PackageItemShow& a, const PackageItemShow& b) {
    const ItemData& first = a.item();
    const ItemData& second = b.item();
    return first.effect != second.effect ? first.effect < second.effect : first.effectAmount > second.effectAmount;
}

}  // namespace bxxl
