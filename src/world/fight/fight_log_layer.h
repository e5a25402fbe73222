#pragma once

#include <optional>

#include "ui/view.h"

namespace bxxl {

// Where a new entry's lines stand in the window, and how far each new entry pushes the older ones down. Without a
// first line point the entry hangs from the window's top-left corner.
struct FightLogLines {
    std::optional<Point> first{};
    Point anchor = Anchor::TopLeft;
    float secondBelow = 24;
    float entryHeight = 50;
    Size box{};  // of each line, when given
};

// The latest fights in a window, two lines each and the newest on top. It empties when it leaves the scene.
class FightLogLayer : public View {
public:
    using Lines = FightLogLines;

    explicit FightLogLayer(Rect window, float textSize = 20, Color color = Colors::White, Lines lines = {});

    // Without a second line the first may wrap.
    void AddDataResult(const std::string& line1, const std::string& line2);

protected:
    void onExit() override;

private:
    float textSize_;
    Color textColor_;
    Lines lines_;
};

}  // namespace bxxl
