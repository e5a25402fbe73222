#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// The face of a label unless it is given another.
inline constexpr const char* DefaultFace = "Verdana";

// A face is drawn in the one family: a name that ends in "-Bold" in its bold weight, any other in its regular one.
bool isBoldFace(std::string_view face);

// Text in the one family. A free label is as large as its text. A box with a width wraps the text, between Chinese
// characters too; with a height of 0 it grows to fit, and otherwise shows the lines that fit, at least one.
class Label : public Node {
public:
    Label(std::string text, float fontSize, std::string face = DefaultFace);
    ~Label() override;

    const std::string& text() const;
    virtual void setText(std::string text);
    float fontSize() const;
    void setFontSize(float size);
    // The name of the face, as it was asked for.
    const std::string& face() const { return face_; }
    void setFace(std::string face);
    bool bold() const { return bold_; }
    void setBox(Size box, Align align = Align::Left, VAlign vAlign = VAlign::Top);
    // A thin dark edge that keeps light text readable on any picture.
    void setOutlined(bool outlined);

    // The size of the text, wrapped at `width` unless that is 0.
    static Size measure(std::string_view text, float fontSize, float width = 0, bool bold = false);

protected:
    void draw(Renderer& renderer) override;

private:
    struct Line;

    void layOut();
    void drawLine(Renderer& renderer, Line& line, float top);

    std::string text_;
    float fontSize_;
    std::string face_;
    bool bold_;
    Size box_;
    Align align_ = Align::Left;
    VAlign vAlign_ = VAlign::Top;
    bool outlined_ = false;
    std::vector<Line> lines_;
};

}  // namespace engine
