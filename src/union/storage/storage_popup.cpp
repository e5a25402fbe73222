/*
 * Shows one storage entry with its price and lets a member claim it, or a leader also set a new
 * price. Both actions send a request, raise the loading cover and close the popup; the rest
 * happens when the answer arrives. The leader's box is taller and raised, and most parts are
 * placed from its final edges. A price is offered after the field has been touched, which edited_
 * remembers until another touch on the popup or outside it.
 */
#include "union/storage/storage_popup.h"

#include <charconv>
#include <limits>

#include "ui/layer_manage.h"
#include "ui/settings/sound_play.h"
#include "ui/widgets/dt_cursor_text_field.h"
#include "union/hub/tabs/m_union_goods_list_layer.h"
#include "union/hub/union_control_layer.h"
#include "union/own_union.h"

namespace bxxl {
namespace {

constexpr float LeaderStretch = 1.3f;                  // upright, to hold the price field
constexpr float LeaderRise = 70;                       // clear of the keyboard
constexpr float MemberTitle = 110, LeaderTitle = 190;  // above the screen's centre
constexpr int LongestPrice = 10;                       // characters

// The leading digits, or 0 without any.
int32_t priceIn(std::string_view text) {
    // Read as 64 bits and capped: "12a" gives 12, "abc" gives 0 and "9999999999", which the field
    // has room for, gives 2147483647. On a number too large even for 64 bits from_chars leaves the
    // value alone, so that case is caught by its error.
    constexpr uint64_t highest = std::numeric_limits<int32_t>::max();
    uint64_t price = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), price);
    return static_cast<int32_t>(result.ec == std::errc::result_out_of_range ? highest : std::min(price, highest));
}

// Sees each touch before the field's keyboard handling takes it, and lets it go on.
class FieldTouches : public engine::Layer {
public:
    explicit FieldTouches(std::function<void(const Touch&)> seen) : seen_(std::move(seen)) {
        enableTouch(TouchPriority::Modal);
    }
    bool onTouchBegan(const Touch& touch) override {
        seen_(touch);
        return false;
    }

private:
    std::function<void(const Touch&)> seen_;
};

void refreshGrid() {
    if (auto* hub = screens().getUnionControlInstance()) hub->goodsList().updatePriceData();
}

}  // namespace

StoragePopup::StoragePopup(UnionStorageData goods, bool isLeader, int32_t contribution)
    : goods_(std::move(goods)), isLeader_(isLeader), contribution_(contribution) {}

void StoragePopup::init() {
    const auto background = addBox("Common/popup_bg_s.png", ScreenCenter + Point{0, isLeader_ ? LeaderRise : 0});
    if (isLeader_) {
        // Stretch before setBox(): the places below are measured from the box, which must be the
        // stretched one.
        background->setScale(1, LeaderStretch);
        setBox(background->bounds());
    }
    const float top = box().y + box().height;
    addLabel(fmt::sprintf("%sx%d", goods_.name, goods_.count),
             ScreenCenter + Point{0, isLeader_ ? LeaderTitle : MemberTitle}, {.size = 24, .maxWidth = 380});
    addPicture(goods_.picture, {350, top - 106}, {.scale = 0.9f});
    addLabel(fmt::sprintf("价格:%d", goods_.price), {420, top - 84}, {.anchor = Anchor::Left, .maxWidth = 250});
    addLabel(goods_.description, {302, top - 158},
             {.size = 18, .color = Parchment, .anchor = Anchor::TopLeft, .box = {355, 60}});

    const Point claimPlace = isLeader_ ? Point{395, box().y + 56} : Point{595, top - 126};
    const auto claim = addTextButton(
        "领取", claimPlace, [this] { menuBuyCallBack(); }, 0.9f);
    // A contribution equal to the price is enough: 50 buys at 50, 49 does not.
    claim->setEnabled(contribution_ >= goods_.price);
    if (isLeader_) addPriceControls();
}

void StoragePopup::addPriceControls() {
    const Rect well = addPicture("Friend/add_edit.png", {ScreenCenter.x, box().y + 118})->bounds();
    priceField_ = addTextField(*this, Rect{well.x + 10, well.y, well.width - 20, well.height},
                               FieldStyle{.placeholder = std::to_string(goods_.price),
                                          .face = "Arial",
                                          .color = Colors::Black,
                                          .maxCharacters = LongestPrice});
    // The field is being edited from a touch on it until another touch on the popup; only then is a price offered.
    add<FieldTouches>([this](const Touch& touch) {
        if (priceField_->isInTextField(touch)) edited_ = true;
    });
    addTextButton(
        "调价", {565, box().y + 56}, [this] { menuGetCallBack(); }, 0.9f);
}

void StoragePopup::onTouchInside() {
    edited_ = false;
}

void StoragePopup::onTouchOutside() {
    edited_ = false;
    close();
    if (isLeader_) refreshGrid();
}

void StoragePopup::menuBuyCallBack() {
    sendForOwnUnion<pt_Group_StorageExchange_REQ>(goods_.key);
    screens().showLoading();
    SoundPlay::BUYITEMEffectPlay(0);
    close();
    // The grid asks for the storage again, after the claim has gone out; the claim's answer does
    // not update the entry itself.
    refreshGrid();
}

void StoragePopup::menuGetCallBack() {
    const int32_t price = priceIn(priceField_->getString());
    // An empty field parses as 0, so it is refused by its text; a typed 0 still passes, as a
    // change from any other price.
    if (priceField_->getString().empty() || price == goods_.price || !edited_) return;
    sendForOwnUnion<pt_Group_StorageSetPrice_REQ>(goods_.key, price);
    priceField_->closeIME();
    screens().showLoading();
    // No grid refresh here: the answer to the price request does it.
    close();
}

}  // namespace bxxl
