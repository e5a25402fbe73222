#pragma once

#include <string>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/sprite.h"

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
    const Layer* sharesTouchesWith() const override;
    const Layer* oneTouchGroup() const override;

protected:
    enum class Look { Normal, Pressed, Disabled };

    Look look() const;
    virtual void showLook() {}
    int ownPriority() const override;

private:
    bool takesTouches() const;
    bool isPressedBy(const Touch& touch) const;
    void setPressed(bool pressed);

    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
    bool pressed_ = false;
};

// A button as large as its normal picture. Children added to it, such as a caption, lie on top.
class PictureItem : public MenuItem {
public:
    PictureItem(ButtonPictures pictures, Callback callback);

    void setPictures(ButtonPictures pictures);
    const ButtonPictures& pictures() const;
    void setColor(Color color) override;

protected:
    void showLook() override;

private:
    ButtonPictures pictures_;
    std::shared_ptr<Texture> normal_;
    std::shared_ptr<Texture> selected_;
    std::shared_ptr<Texture> disabled_;
    std::shared_ptr<Sprite> face_;
};

// A button that is a text.
class LabelItem : public MenuItem {
public:
    LabelItem(std::shared_ptr<Label> label, Callback callback);

    Label& label() const;
    void setText(std::string text);
    void setColor(Color color) override;

protected:
    void showLook() override;
    void onPartResized() override;

private:
    std::shared_ptr<Label> label_;
};

// Gives the items below it one touch priority, and switches them on and off together without changing their look.
class Menu : public Layer {
public:
    explicit Menu(int priority = MenuPriority);

    bool isEnabled() const;
    void setEnabled(bool enabled);
    int priority() const;

    bool onTouchBegan(const Touch&) override { return false; }

    // Its items follow one finger at a time (see Layer::oneTouchGroup).
    void setFollowsOneTouch(bool follows) { followsOneTouch_ = follows; }
    bool followsOneTouch() const { return followsOneTouch_; }

private:
    bool followsOneTouch_ = false;
};

}  // namespace engine
