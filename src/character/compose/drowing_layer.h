#pragma once

#include <vector>

#include "character/compose/compose_host.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// A grid of the blueprints in the bag. A tap on one shows it on the host's forge page.
class DrowingListLayer : public MyRectLayer {
public:
    enum class Kind { Composable, NotComposable };

    DrowingListLayer(ComposeHost& host, Rect viewport, ComposeMode mode);

    void show(Kind kind);

private:
    void updateTime();
    void showItem(View& cell, int32_t blueprintId);

    ComposeHost& host_;
    ComposeMode mode_;
    std::vector<int32_t> ids_;
    std::vector<std::shared_ptr<View>> cells_;
    size_t drawn_ = 0;
};

// The blueprint page. On the compose screen it has a tab for each kind; the VIP centre lists only what the player
// lacks materials for.
class DrowingLayer : public View {
public:
    // The page is a child of its host.
    DrowingLayer(ComposeHost& host, Rect area, ComposeMode mode);

    void init() override;

private:
    ComposeHost& host_;
    Rect area_;
    ComposeMode mode_;
};

}  // namespace bxxl
