#pragma once

#include <cstdint>

namespace bxxl {

// Where the forge page and the blueprint list are shown: on the compose screen, or as the VIP centre's one-click page.
enum class ComposeMode { Smithy, Vip };

// A screen that shows those two pages by turns. While it is current, the compose answers redraw it.
class ComposeHost {
public:
    // The forge page for a blueprint; 0 for no new choice.
    virtual void showMergeInfo(int32_t blueprintId) = 0;
    // The blueprint list.
    virtual void showDrowingInfo() = 0;

protected:
    ~ComposeHost() = default;
};

}  // namespace bxxl
