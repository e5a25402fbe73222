#pragma once

#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// A panel that scrolls one long text.
class FreshmanHelpMsgLayer : public MyRectLayer {
public:
    FreshmanHelpMsgLayer(Rect viewport, const std::string& text, float fontSize = 20, Color color = Colors::White);

    // Shows another text, from its top.
    void updateInfo(const std::string& text);

private:
    std::shared_ptr<Label> label_;
};

}  // namespace bxxl
