#include "character/package/package_item_show.h"

#include "character/package/package_guide.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

void PackageItemShow::init() {
    const Rect tile{{0, 0}, TileSize};
    addPanel("Package/icon_bg.png", tile);
    fitInto(*addPicture(item_.iconPath, tile.center() + Point{0, 14}), {88, 88});
    label_ = addLabel({}, {tile.center().x, 22}, {.size = 18, .maxWidth = 130});
    addTapArea(tile, [this] { showPopup(); });
    setCount(item_.count);
}

void PackageItemShow::setCount(int32_t count) {
    item_.count = count;
    label_->setText(fmt::sprintf("%s x%d", item_.name, count));
}

void PackageItemShow::showPopup() const {
    const auto* row = lookUp(session().itemTable, item_.itemId);
    screens().popupItem(item_, row && row->value4 == ItemType::Crystal ? ItemMode::Crystal : ItemMode::Owned);
    if (g_Player.guideStep != PackageStep::OpenCrystal) return;
    g_Player.guideStep = PackageStep::AboutPopup;
    screens().UpdataPackageGuide();
    screens().popupNewComerGuide();
}

bool PackageItemOrder(const PackageItemShow& a, const PackageItemShow& b) {
    const ItemData& first = a.item();
    const ItemData& second = b.item();
    return first.effect != second.effect ? first.effect < second.effect : first.effectAmount > second.effectAmount;
}

}  // namespace bxxl
