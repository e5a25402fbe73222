#pragma once

#include "engine/text_field.h"
#include "ui/view.h"

namespace bxxl {

struct FieldStyle {
    std::string placeholder{};
    Color placeholderColor = engine::TextField::PlaceholderGrey;
    float size = 24;
    const char* face = engine::DefaultFace;
    Color color = Colors::White;
    size_t limitBytes = 80;
    bool password = false;
    // The platform's input dialog, set up before the keyboard opens when maxCharacters is given.
    int inputMode = 0;
    int maxCharacters = 0;
    // The text stands in the middle of the field and grows both ways; otherwise it starts at the left edge.
    bool centred = false;
    // The text stands on the field's lower-left corner instead of halfway up its height.
    bool onFoot = false;
};

// The one-line input of every form. Its owner gives it the keyboard (openIME) and takes it away (closeIME); the
// picture of the box is the owner's too. The text starts at the field's left edge and grows to the right, unless the
// style centres it.
class DTCursorTextField : public View, private engine::TextFieldDelegate {
public:
    explicit DTCursorTextField(Rect area, FieldStyle style = {});

    void init() override;
    // What was typed, never the stars.
    const std::string& getString() const;
    void setString(std::string text);
    void setIsPsw(bool password);
    bool getIsPsw() const { return style_.password; }
    void setLimitFontCount(size_t bytes) { style_.limitBytes = bytes; }
    size_t getLimitNum() const { return style_.limitBytes; }
    void setColor(Color color) override;
    bool isInTextField(const Touch& touch) const { return hit(touch.location); }
    void openIME();
    void closeIME();

    Callback onChanged;
    Callback onEnterKey;
    // A touch on the field gives it the keyboard, unless its owner holds the field for now.
    bool opensOnTouch = true;

protected:
    void onExit() override;

private:
    void onTextFieldAttached(engine::TextField&) override;
    bool onTextFieldInsert(engine::TextField&, std::string_view text) override;
    bool onTextFieldDelete(engine::TextField&, std::string_view lastCharacter) override;
    bool onTextFieldEnter(engine::TextField&) override;
    void edit(std::string text);
    void placeCursor();

    FieldStyle style_;
    std::shared_ptr<engine::TextField> field_;
    std::shared_ptr<engine::ColorLayer> cursor_;
};

// Adds a field to a form. A touch that begins in one of the form's fields gives that field the keyboard and goes no
// further; any other touch takes the keyboard from them and goes on to the form.
std::shared_ptr<DTCursorTextField> addTextField(View& form, Rect area, FieldStyle style = {});

}  // namespace bxxl
