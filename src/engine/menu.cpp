/*
 * Turns touches into button presses. Each touch event is judged afresh by isPressedBy, the result
 * goes through setPressed, and a change there calls the virtual showLook, which the picture and
 * text buttons answer by redrawing themselves. A touch that ends on an item runs its callback
 * through activate. The nearest Menu up the parent chain, looked up at each call, supplies the
 * priority, the one-finger group and a second on/off switch.
 */
#include "engine/menu.h"

namespace engine {
namespace {

constexpr Color PressedShade{190, 190, 190};
constexpr Color DisabledShade{120, 120, 120};
constexpr uint8_t PressedTextOpacity = 180;
constexpr uint8_t DisabledTextOpacity = 110;

const Menu* menuAbove(const Node& item) {
    for (const Node* node = item.parent(); node; node = node->parent()) {
        if (const auto* menu = dynamic_cast<const Menu*>(node)) return menu;
    }
    return nullptr;
}

// Multiplies each channel by the shade as a fraction of 255: 200 under a shade of 190 gives 200 *
// 190 / 255 = 149, and a white shade leaves the colour as it is.
Color shaded(Color color, Color shade) {
    const auto scale = [](uint8_t value, uint8_t by) { return static_cast<uint8_t>(value * by / 255); };
    return {scale(color.r, shade.r), scale(color.g, shade.g), scale(color.b, shade.b)};
}

}  // namespace

MenuItem::MenuItem(Callback callback) : callback_(std::move(callback)) {
    setSize({});
    setAnchor(Anchor::Center);
    enableTouch(MenuPriority);
}

void MenuItem::setCallback(Callback callback) {
    callback_ = std::move(callback);
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may replace itself, or drop the last owner of this item.
    const auto self = weak_from_this().lock();
    const Callback callback = callback_;
    callback();
}

bool MenuItem::isEnabled() const {
    return enabled_;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showLook();
}

bool MenuItem::isSelected() const {
    return selected_;
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    showLook();
}

void MenuItem::setPressed(bool pressed) {
    // std::exchange returns the old value, so the look is renewed only on a change and not at each
    // move of the finger.
    if (std::exchange(pressed_, pressed) != pressed) showLook();
}

MenuItem::Look MenuItem::look() const {
    if (!enabled_) return Look::Disabled;
    return pressed_ || selected_ ? Look::Pressed : Look::Normal;
}

int MenuItem::ownPriority() const {
    const Menu* menu = menuAbove(*this);
    return menu ? menu->priority() : Layer::ownPriority();
}

const Layer* MenuItem::sharesTouchesWith() const {
    return scrollingAncestor();
}

const Layer* MenuItem::oneTouchGroup() const {
    const Menu* menu = menuAbove(*this);
    return menu && menu->followsOneTouch() ? menu : nullptr;
}

bool MenuItem::takesTouches() const {
    const Menu* menu = menuAbove(*this);
    return enabled_ && (!menu || menu->isEnabled());
}

bool MenuItem::isPressedBy(const Touch& touch) const {
    const Layer* scroller = scrollingAncestor();
    return hit(touch.location) && takesTouches() && !(scroller && scroller->takesAsDrag(touch));
}

bool MenuItem::onTouchBegan(const Touch& touch) {
    setPressed(isPressedBy(touch));
    return pressed_;
}

void MenuItem::onTouchMoved(const Touch& touch) {
    // Sliding off the item releases it and sliding back presses it again, unless the scroller
    // takes the touch as a drag.
    setPressed(isPressedBy(touch));
}

void MenuItem::onTouchEnded(const Touch& touch) {
    // Cleared before activate(), because the callback may drop the last owner of this item, and
    // nothing may use the item after that.
    setPressed(false);
    if (isPressedBy(touch)) activate();
}

void MenuItem::onTouchCancelled(const Touch&) {
    setPressed(false);
}

PictureItem::PictureItem(ButtonPictures pictures, Callback callback)
    : MenuItem(std::move(callback)), face_(make<Sprite>()) {
    // As a part, the face lies beneath captions added later and is spared by removeAllChildren().
    addPart(face_);
    setPictures(std::move(pictures));
}

void PictureItem::setPictures(ButtonPictures pictures) {
    pictures_ = std::move(pictures);
    normal_ = textures().get(pictures_.normal);
    selected_ = textures().get(pictures_.selected);
    disabled_ = textures().get(pictures_.disabled);
    setSize(normal_ ? normal_->size() : Size());
    face_->setPosition(size().center());
    PictureItem::showLook();
}

const ButtonPictures& PictureItem::pictures() const {
    return pictures_;
}

void PictureItem::setColor(Color color) {
    // showLook() works from color(), so the base has to take the new colour first.
    MenuItem::setColor(color);
    showLook();
}

void PictureItem::showLook() {
    const auto show = [this](const std::shared_ptr<Texture>& texture, Color shadeWithout) {
        // A missing picture is replaced by the normal one in a darker tint: with a white item and
        // no selected picture, the pressed face is drawn in (190, 190, 190).
        face_->setTexture(texture ? texture : normal_);
        face_->setColor(texture ? color() : shaded(color(), shadeWithout));
    };
    switch (look()) {
        case Look::Normal: return show(normal_, Colors::White);
        case Look::Pressed: return show(selected_, PressedShade);
        case Look::Disabled: return show(disabled_, DisabledShade);
    }
}

LabelItem::LabelItem(std::shared_ptr<Label> label, Callback callback)
    : MenuItem(std::move(callback)), label_(std::move(label)) {
    label_->setAnchor(Anchor::BottomLeft);
    label_->setPosition({});
    addPart(label_);
    // addPart() does not report a size, so the first one is fetched by hand.
    LabelItem::onPartResized();
}

Label& LabelItem::label() const {
    return *label_;
}

void LabelItem::setText(std::string text) {
    label_->setText(std::move(text));
}

void LabelItem::setColor(Color color) {
    MenuItem::setColor(color);
    label_->setColor(color);
}

void LabelItem::showLook() {
    switch (look()) {
        case Look::Normal: return label_->setOpacity(255);
        case Look::Pressed: return label_->setOpacity(PressedTextOpacity);
        case Look::Disabled: return label_->setOpacity(DisabledTextOpacity);
    }
}

// Reached from Node::setSize() when the label, being a part, gets a new size, so the tap area
// follows the text.
void LabelItem::onPartResized() {
    setSize(label_->bounds().size());
}

Menu::Menu(int priority) {
    enableTouch(priority);
}

bool Menu::isEnabled() const {
    return isTouchEnabled();
}

void Menu::setEnabled(bool enabled) {
    if (enabled) {
        enableTouch(priority());
    } else {
        disableTouch();
    }
}

int Menu::priority() const {
    return ownPriority();
}

}  // namespace engine
