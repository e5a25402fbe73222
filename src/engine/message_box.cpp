/*
 * Builds notices out of plain nodes and adds them to the running scene at the highest drawing
 * order. showBox makes a modal box and replace swaps it for the former one; the brief flash line
 * has a slot of its own and is swapped the same way. A choice box reports as it enters and leaves
 * the scene, which takes the polled answer from Pending to the final choice. The slots are weak,
 * so they never keep a removed notice alive.
 */
#include "engine/message_box.h"

#include <limits>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/instance.h"
#include "engine/keyboard.h"
#include "engine/log.h"
#include "engine/menu.h"

namespace engine {
namespace {

constexpr int TopMost = std::numeric_limits<int>::max();
constexpr int FirstAsked = std::numeric_limits<int>::min();

constexpr Color Lacquer{38, 30, 28};
constexpr Color Gold{214, 176, 98};
constexpr Color ButtonRed{122, 44, 34};
constexpr uint8_t VeilOpacity = 150;

constexpr float PanelWidth = 520;
constexpr float Margin = 24;
constexpr float Edge = 2;
constexpr float TitleFontSize = 28;
constexpr float TextFontSize = 24;
constexpr float TitleHeight = 76;
constexpr float TallestText = 400;
constexpr Size ButtonSize{160, 52};

constexpr Point FlashCenter{480, 90};
constexpr float FlashSeconds = 1.5f;
constexpr float FlashFadeSeconds = 0.3f;

struct Button {
    const char* caption;
    BoxChoice choice;
};

constexpr Button Confirm{"确定", BoxChoice::Confirmed};
constexpr Button Cancel{"取消", BoxChoice::Cancelled};

struct Boxes {
    std::weak_ptr<Node> box;
    std::weak_ptr<Node> flash;
    BoxChoice choice = BoxChoice::Dismissed;
};

void addCentered(Node& parent, const std::shared_ptr<Node>& child, Point center) {
    child->setAnchor(Anchor::Center);
    child->setPosition(center);
    parent.addChild(child);
}

// A gold-edged rectangle.
std::shared_ptr<Node> plate(Size size, Color color) {
    auto edge = make<ColorLayer>(Gold, 255, size);
    // The inner layer is smaller by Edge on each side: a plate of 160 by 52 has a centre of 156 by
    // 48 and a gold rim 2 wide.
    addCentered(*edge, make<ColorLayer>(color, 255, Size(size.width - 2 * Edge, size.height - 2 * Edge)),
                size.center());
    return edge;
}

// A title, a text and a row of buttons on a veil that takes every touch and key.
class MessageBox : public Layer {
public:
    MessageBox(std::string_view text, std::string_view title, const std::vector<Button>& buttons)
        : asks_(buttons.size() > 1) {
        // The buttons have a higher priority of their own, but touchPriority() lowers it to this
        // one. They enter after the box and so are still asked before it.
        enableTouch(FirstAsked, TouchMode::Modal);
        addChild(make<ColorLayer>(Colors::Black, VeilOpacity));

        const float textWidth = PanelWidth - 2 * Margin;
        const float textHeight = std::min(Label::measure(text, TextFontSize, textWidth).height, TallestText);
        // The button row with a margin below and above it takes 52 + 2 * 24 = 100. A text 30 high
        // then makes a panel of 100 + 30 + 76 = 206.
        const float textBottom = ButtonSize.height + 2 * Margin;
        const auto panel = plate({PanelWidth, textBottom + textHeight + TitleHeight}, Lacquer);
        addCentered(*this, panel, size().center());

        const auto heading = make<Label>(std::string(title), TitleFontSize);
        heading->setColor(Gold);
        heading->setBox({textWidth, TitleHeight}, Align::Center, VAlign::Center);
        addCentered(*panel, heading, {PanelWidth / 2, textBottom + textHeight + TitleHeight / 2});

        const auto body = make<Label>(std::string(text), TextFontSize);
        body->setBox({textWidth, textHeight}, Align::Center);
        addCentered(*panel, body, {PanelWidth / 2, textBottom + textHeight / 2});

        // Each button sits in the middle of an equal share of the width: a single one at 260, two
        // at 130 and 390.
        const float pitch = PanelWidth / static_cast<float>(buttons.size());
        float x = pitch / 2;
        for (const Button& button : buttons) {
            addCentered(*panel, makeButton(button), {x, Margin + ButtonSize.height / 2});
            x += pitch;
        }
    }

    bool onKey(Key key) override {
        // Back leaves answer_ at Dismissed. Other keys are claimed without effect, so they do not
        // reach the layers behind.
        if (key == Key::Back) removeFromParent();
        return true;
    }

protected:
    void onEnter() override { report(BoxChoice::Pending); }
    void onExit() override { report(answer_); }

private:
    std::shared_ptr<Node> makeButton(const Button& button) {
        auto item = make<MenuItem>([this, choice = button.choice] {
            // Has to be set before the removal, since onExit() reports it from within
            // removeFromParent().
            answer_ = choice;
            removeFromParent();
        });
        item->setSize(ButtonSize);
        item->addChild(plate(ButtonSize, ButtonRed));
        addCentered(*item, make<Label>(button.caption, TextFontSize), ButtonSize.center());
        return item;
    }

    void report(BoxChoice choice) const {
        // A box with a single button leaves the polled choice alone.
        if (asks_) instance<Boxes>().choice = choice;
    }

    bool asks_;
    BoxChoice answer_ = BoxChoice::Dismissed;
};

void replace(std::weak_ptr<Node>& slot, const std::shared_ptr<Node>& node) {
    // The former box must leave first: its onExit() writes its answer, which would otherwise
    // overwrite the Pending of the new box and make that look answered at once.
    if (const auto former = slot.lock()) former->removeFromParent();
    slot = node;
    // Without a scene only the weak slot refers to the node, which goes away when the caller lets
    // go of it.
    if (Node* scene = director().scene()) scene->addChild(node, TopMost);
}

void showBox(std::string_view text, std::string_view title, const std::vector<Button>& buttons) {
    if (!director().scene()) return log("%s: %s", title, text);
    keyboard().detach();
    replace(instance<Boxes>().box, make<MessageBox>(text, title, buttons));
}

}  // namespace

void messageBox(std::string_view text, std::string_view title) {
    showBox(text, title, {Confirm});
}

void choiceBox(std::string_view text, std::string_view title) {
    showBox(text, title, {Confirm, Cancel});
}

BoxChoice messageBoxChoice() {
    return instance<Boxes>().choice;
}

void flashMessage(std::string_view text) {
    if (text.empty()) return;
    const auto label = make<Label>(std::string(text), TextFontSize);
    // An unboxed label is as large as its text, so a text 200 wide gets a plate of 248.
    const auto flash = plate({label->size().width + 2 * Margin, ButtonSize.height}, Lacquer);
    addCentered(*flash, label, flash->size().center());
    flash->setAnchor(Anchor::Center);
    flash->setPosition(FlashCenter);
    // Started before the flash is on the scene; the node keeps the action and hands it to the
    // scheduler on entering.
    flash->runAction(act::sequence({act::delay(FlashSeconds), act::fadeOut(FlashFadeSeconds), act::removeSelf()}));
    replace(instance<Boxes>().flash, flash);
}

void resetMessageBoxes() {
    // Clears both slots along with the answer. A notice still on a scene stays there, and the next
    // one no longer replaces it.
    instance<Boxes>() = {};
}

}  // namespace engine
