#pragma once

#include <vector>

#include "ui/view.h"

namespace bxxl {

// The account's roles on the chosen server, one row for each child server that holds one. It hangs under the opened
// bar, and scrolls with the touches that begin in the band between the server list's top and its lowest touch.
class SectionChildLayer : public View {
public:
    static constexpr int Depth = 3;

    // `top` is the top of the server list's window, which is also the highest that the rows may be dragged from.
    explicit SectionChildLayer(float top) : top_(top) {}

    void init() override;
    void DelData(int32_t entryId);
    // Brings the rows back within reach after a deletion.
    void SetLayerPosition();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    bool takesAsDrag(const Touch& touch) const override;

private:
    struct Row {
        int32_t childServerId;
        int32_t entryId;
        std::shared_ptr<View> view;
    };

    void setData(int32_t childServerId, int32_t entryId, const std::string& name);
    void layOutRows();
    bool inBand(Point point) const;

    float top_;
    std::shared_ptr<View> container_;
    std::vector<Row> rows_;
    float contentHeight_ = 0;
    bool moved_ = false;
    Point touchStart_;
};

}  // namespace bxxl
