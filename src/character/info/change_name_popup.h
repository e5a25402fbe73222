#pragma once

#include "ui/popup.h"
#include "ui/widgets/dt_cursor_text_field.h"

namespace bxxl {

// Asks for the new nickname when a rename card is used.
class ChangeNamePopup : public DismissiblePopup {
public:
    void init() override;

private:
    void menuChangeNameCallBack();

    std::shared_ptr<DTCursorTextField> field_;
};

}  // namespace bxxl
