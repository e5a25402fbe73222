/*
 * Makes labels, buttons and pictures from a style and puts them into a view. The free makers set
 * up a node without a parent, and View's methods then make it a child at the style's z-order. The
 * special forms end in the general ones: a backdrop is a panel, which is a stretched picture, and
 * a text button goes through makeButton() and makeLabel(). A button's caption is found again by
 * its tag, and a blink by its action number.
 */
#include "ui/view.h"

#include "engine/utf8.h"

namespace bxxl {
namespace {

constexpr int CaptionTag = 4;
constexpr int BlinkAction = 700;
constexpr float BlinkSeconds = 0.7f;

// A one-line label that shrinks rather than grow past a width.
class FittedLabel : public Label {
public:
    FittedLabel(std::string text, float fontSize, std::string face, float maxWidth)
        : Label(std::move(text), fontSize, std::move(face)), maxWidth_(maxWidth) {}

    void init() override { fit(); }
    void setText(std::string text) override {
        Label::setText(std::move(text));
        fit();
    }

private:
    // Text 300 wide with a limit of 200 gets scale 2/3; text within the limit gets 1. This
    // overwrites a scale set from outside, and does so again at each setText().
    void fit() { setScale(size().width > maxWidth_ ? maxWidth_ / size().width : 1); }

    float maxWidth_;
};

}  // namespace

std::shared_ptr<Label> makeLabel(std::string text, Point position, const TextStyle& style) {
    text = std::string(engine::cutUtf8(text, LongestLabel));
    std::shared_ptr<Label> label =
        style.maxWidth > 0 ? engine::make<FittedLabel>(std::move(text), style.size, style.face, style.maxWidth)
                           : engine::make<Label>(std::move(text), style.size, style.face);
    // Without a width the box is ignored, even if it has a height.
    if (style.box.width > 0) label->setBox(style.box, style.align, style.vAlign);
    label->setColor(style.color);
    label->setOutlined(style.outlined);
    label->setAnchor(style.anchor);
    label->setPosition(position);
    return label;
}

std::shared_ptr<Button> makeButton(const Pictures& pictures, Point position, Callback onTap, const ButtonStyle& style) {
    auto button = engine::make<Button>(pictures, std::move(onTap));
    button->setAnchor(style.anchor);
    button->setScale(style.scale);
    button->setPosition(position);
    // A button made without a caption has no label, so setCaption() later changes nothing on it.
    if (!style.caption.empty()) {
        const Size face = button->size();
        // As a child, the caption scales with the button. A face 200 wide allows it 180 before it
        // shrinks.
        button->addChild(makeLabel(style.caption, face.center(),
                                   {.size = style.size, .face = style.face, .maxWidth = face.width * 0.9f}),
                         1, CaptionTag);
    }
    return button;
}

void setCaption(Button& button, std::string caption) {
    if (auto* label = dynamic_cast<Label*>(button.childByTag(CaptionTag))) label->setText(std::move(caption));
}

void stretchTo(engine::Node& node, Size size) {
    const Size own = node.size();
    // A node without a size keeps its scale, which avoids a division by zero. The sides scale
    // apart: 100 by 50 stretched to 200 by 200 gets 2 and 4.
    if (own.width > 0 && own.height > 0) node.setScale(size.width / own.width, size.height / own.height);
}

void fitInto(engine::Node& node, Size size) {
    const Size own = node.size();
    // The smaller ratio wins: 100 by 50 into 200 by 200 gets 2 and fills 200 by 100.
    if (own.width > 0 && own.height > 0) node.setScale(std::min(size.width / own.width, size.height / own.height));
}

void startBlinking(engine::Node& node) {
    // A blink that already runs keeps its beat, so repeated calls do not restart it.
    if (node.hasAction(BlinkAction)) return;
    node.setVisible(true);
    node.runAction(act::forever(act::blink(BlinkSeconds, 1)), BlinkAction);
}

void stopBlinking(engine::Node& node) {
    node.stopAction(BlinkAction);
    // Comes after the stop, since a running blink would go on changing the visibility.
    node.setVisible(false);
}

std::shared_ptr<View> View::addGroup(Point position, int z) {
    auto group = engine::make<View>();
    group->setPosition(position);
    addChild(group, z);
    return group;
}

std::shared_ptr<Sprite> View::addBackdrop(std::string_view path) {
    return addPanel(path, {{0, 0}, ScreenSize});
}

std::shared_ptr<Sprite> View::addPicture(std::string_view path, Point position, const PictureStyle& style) {
    auto sprite = engine::make<Sprite>(path);
    sprite->setAnchor(style.anchor);
    sprite->setScale(style.scale);
    // Replaces the scale set above; the width alone tells whether a stretch was given.
    if (style.stretch.width > 0) stretchTo(*sprite, style.stretch);
    sprite->setPosition(position);
    addChild(sprite, style.z);
    return sprite;
}

std::shared_ptr<Sprite> View::addPanel(std::string_view path, Rect area) {
    return addPicture(path, area.center(), {.stretch = area.size()});
}

std::shared_ptr<Label> View::addLabel(std::string text, Point position, const TextStyle& style) {
    auto label = makeLabel(std::move(text), position, style);
    addChild(label, style.z);
    return label;
}

std::shared_ptr<Button> View::addButton(const Pictures& pictures, Point position, Callback onTap,
                                        const ButtonStyle& style) {
    auto button = makeButton(pictures, position, std::move(onTap), style);
    addChild(button, style.z);
    return button;
}

std::shared_ptr<Button> View::addTextButton(std::string caption, Point position, Callback onTap, float scale,
                                            float captionSize) {
    return addButton(Pictures::standard(), position, std::move(onTap),
                     {.caption = std::move(caption), .size = captionSize, .scale = scale});
}

std::shared_ptr<Label> View::addCaption(std::string caption, Point position) {
    constexpr int Depth = 6, Tag = 4;
    auto label = addLabel(std::move(caption), position, {.size = 22, .z = Depth});
    // This tag sits on a child of the view, not of the button, so setCaption() does not reach it.
    label->setTag(Tag);
    return label;
}

std::shared_ptr<engine::MenuItem> View::addTapArea(Rect area, Callback onTap) {
    auto item = addAt<engine::MenuItem>(area.center(), std::move(onTap));
    item->setSize(area.size());
    return item;
}

void View::addVeil(uint8_t opacity) {
    add<engine::ColorLayer>(Colors::Black, opacity);
}

}  // namespace bxxl
