#pragma once

#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// A panel that scrolls one long text.
class FreshmanHelpMsgLayer : public MyRectLayer {
public:
    // Without a label width, the text is wrapped at the viewport's right edge.
    FreshmanHelpMsgLayer(Rect viewport, const std::string& text, float fontSize = 20, Color color = Colors::White,
                         float labelWidth = 0);

    // Shows another text, from its top.
    void updateInfo(const std::string& text);

private:
    std::shared_ptr<Label> label_;
};

}  // namespace bxxl
