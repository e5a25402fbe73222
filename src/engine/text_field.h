#pragma once

#include "engine/label.h"
#include "engine/text_input.h"

namespace engine {

class TextField;

// Has a say in what a text field does with the keyboard.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    virtual void onTextFieldAttached(TextField&) {}
    virtual void onTextFieldDetached(TextField&) {}
    // Returning true means "handled": the field leaves its text, or on Enter the keyboard, as it is.
    virtual bool onTextFieldInsert(TextField&, std::string_view /*text*/) { return false; }
    virtual bool onTextFieldDelete(TextField&, std::string_view /*lastCharacter*/) { return false; }
    virtual bool onTextFieldEnter(TextField&) { return false; }
};

// One line of typed text, shown by a label, or a placeholder (grey unless told otherwise) while it is empty. Its owner
// decides when it has the keyboard; Enter and leaving the scene give the keyboard up.
class TextField : public Node, public KeyboardTarget {
public:
    static constexpr Color PlaceholderGrey{128, 128, 128};  // reads on paper and on lacquer

    TextField(std::string placeholder, float fontSize, std::string face = DefaultFace);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string placeholder);
    void setPlaceholderColor(Color color);
    // Shows one "*" for each byte.
    void setMask(bool masked);
    void setFace(std::string face) { label_->setFace(std::move(face)); }
    bool isMasked() const { return masked_; }
    // Not owned.
    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }

    // The field is as large as its label, which may be given a box.
    Label& label() const { return *label_; }
    // The width of the text as shown; 0 while the placeholder is.
    float textWidth() const;
    void setColor(Color color) override;

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    size_t characterCount() const override;
    void onKeyboardAttached() override;
    void onKeyboardDetached() override;

protected:
    void onExit() override;
    void onPartResized() override;

private:
    void refresh();

    std::string text_;
    std::string placeholder_;
    Color placeholderColor_ = PlaceholderGrey;
    bool masked_ = false;
    TextFieldDelegate* delegate_ = nullptr;
    std::shared_ptr<Label> label_;
};

}  // namespace engine
