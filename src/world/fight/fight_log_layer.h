#pragma once

#include "ui/view.h"

namespace bxxl {

// The latest fights in a window, two lines each and the newest on top. It empties when it leaves the scene.
class FightLogLayer : public View {
public:
    explicit FightLogLayer(Rect window, float textSize = 20, Color color = Colors::White);

    // Without a second line the first may wrap.
    void AddDataResult(const std::string& line1, const std::string& line2);

protected:
    void onExit() override;

private:
    float textSize_;
    Color textColor_;
};

}  // namespace bxxl
