#pragma once

#include <string>

#include "engine/label.h"
#include "engine/layer.h"

namespace engine {

inline constexpr int MenuPriority = -128;

// The looks of a button. Without a selected or disabled picture the normal one is drawn darker or grey.
struct ButtonPictures {
    std::string normal;
    std::string selected;
    std::string disabled;
};

// A button: it takes the touches in its bounds at MenuPriority and runs its callback when one ends there.
// By itself it draws nothing, and serves as a tap area once given a size.
class MenuItem : public Layer {
public:
    explicit MenuItem(Callback callback = {});

    void setCallback(Callback callback);
    void activate();
    bool isEnabled() const;
    void setEnabled(bool enabled);
    // Holds the pressed look, as the current tab does; touches do not clear it.
    bool isSelected() const;
    void setSelected(bool selected);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
};

// A button as large as its normal picture. Children added to it, such as a caption, lie on top.
class PictureItem : public MenuItem {
public:
    PictureItem(ButtonPictures pictures, Callback callback);

    void setPictures(ButtonPictures pictures);
    const ButtonPictures& pictures() const;
};

// A button that is a text.
class LabelItem : public MenuItem {
public:
    LabelItem(std::shared_ptr<Label> label, Callback callback);

    Label& label() const;
    void setText(std::string text);
};

// Gives the items below it one touch priority, and switches them on and off together without changing their look.
class Menu : public Layer {
public:
    explicit Menu(int priority = MenuPriority);

    bool isEnabled() const;
    void setEnabled(bool enabled);
};

}  // namespace engine
