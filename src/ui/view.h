#pragma once

#include <fmt/printf.h>
#include <memory>
#include <string>

#include "engine/actions.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "ui/ids.h"

namespace bxxl {

using engine::Align;
using engine::Callback;
using engine::Color;
using engine::Label;
using engine::Point;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Touch;
using engine::VAlign;
using Button = engine::PictureItem;
namespace Anchor = engine::Anchor;
namespace Colors = engine::Colors;
namespace act = engine::act;

inline constexpr Size ScreenSize{960, 640};
inline constexpr Point ScreenCenter = ScreenSize.center();
inline constexpr Color Parchment{204, 206, 129};  // the colour of ordinary text
inline constexpr size_t LongestLabel = 999;       // bytes
// The caption of the standard button: drawn on the button, or beside it where the screen keeps the label.
inline constexpr float StandardCaption = 20;
inline constexpr float KeptCaption = 24;

struct PictureStyle {
    Point anchor = Anchor::Center;
    float scale = 1;
    Size stretch{};  // when given, the picture is scaled to exactly this size
    int z = 0;
};

struct TextStyle {
    float size = 20;
    const char* face = engine::DefaultFace;  // "…-Bold" is drawn bold
    Color color = Colors::White;
    Point anchor = Anchor::Center;
    Size box{};  // a width wraps the text; a height of 0 grows with it
    Align align = Align::Left;
    VAlign vAlign = VAlign::Top;
    float maxWidth = 0;  // a longer one-line text is shrunk to this
    bool outlined = false;
    int z = 0;
};

struct ButtonStyle {
    std::string caption{};
    float size = 22;  // of the caption
    const char* face = engine::DefaultFace;
    Point anchor = Anchor::Center;
    float scale = 1;
    int z = 0;
};

// The normal, pressed and disabled pictures of a button; the last two are optional.
struct Pictures : engine::ButtonPictures {
    Pictures(const char* only) : Pictures(std::string(only)) {}
    Pictures(std::string only) : ButtonPictures{std::move(only), {}, {}} {}
    Pictures(std::string up, std::string down, std::string off = {})
        : ButtonPictures{std::move(up), std::move(down), std::move(off)} {}

    static Pictures standard() { return {"Common/button_normal.png", "Common/button_highlight.png"}; }
    static Pictures close() { return {"Common/close.png", "Common/close_h.png"}; }
};

// The base of every screen, popup, panel and row: a layer that places its contents in design units, measured from its
// own bottom-left corner. What is added later is drawn on top, unless a style gives a z-order.
class View : public engine::Layer {
public:
    // Constructs, initialises and adds a node.
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto node = engine::make<T>(std::forward<Args>(args)...);
        addChild(node);
        return node;
    }

    template <class T, class... Args>
    std::shared_ptr<T> addAt(Point position, Args&&... args) {
        auto node = add<T>(std::forward<Args>(args)...);
        node->setPosition(position);
        return node;
    }

    // An empty view, for things that are moved, hidden or rebuilt together.
    std::shared_ptr<View> addGroup(Point position = {}, int z = 0);
    // A picture stretched over the whole screen.
    std::shared_ptr<Sprite> addBackdrop(std::string_view path);
    std::shared_ptr<Sprite> addPicture(std::string_view path, Point position, const PictureStyle& style = {});
    // A picture stretched over a rectangle.
    std::shared_ptr<Sprite> addPanel(std::string_view path, Rect area);
    std::shared_ptr<Label> addLabel(std::string text, Point position, const TextStyle& style = {});
    std::shared_ptr<Button> addButton(const Pictures& pictures, Point position, Callback onTap,
                                      const ButtonStyle& style = {});
    // The standard button with its caption drawn on it, scaled with it.
    std::shared_ptr<Button> addTextButton(std::string caption, Point position, Callback onTap, float scale = 1,
                                          float captionSize = StandardCaption);
    // The caption of a button made of given pictures: a label of the view's own at the button's point, so that the
    // button's scale leaves it as it is.
    std::shared_ptr<Label> addCaption(std::string caption, Point position);
    // An invisible button, for a head, a card or a building that reacts to a tap.
    std::shared_ptr<engine::MenuItem> addTapArea(Rect area, Callback onTap);
    // Darkens the whole screen behind what is added next.
    void addVeil(uint8_t opacity = 127);
};

std::shared_ptr<Label> makeLabel(std::string text, Point position, const TextStyle& style = {});
std::shared_ptr<Button> makeButton(const Pictures& pictures, Point position, Callback onTap,
                                   const ButtonStyle& style = {});
// Changes the caption that a button was made with.
void setCaption(Button& button, std::string caption);

void stretchTo(engine::Node& node, Size size);
// Scales a node, keeping its shape, so that it just fits.
void fitInto(engine::Node& node, Size size);

// A node that blinks is shown; one that stops is hidden.
void startBlinking(engine::Node& node);
void stopBlinking(engine::Node& node);

}  // namespace bxxl
