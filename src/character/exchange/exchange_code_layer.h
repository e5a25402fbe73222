#pragma once

#include "ui/popup.h"
#include "ui/widgets/dt_cursor_text_field.h"

namespace bxxl {

// The page on which a redeem code is typed and sent.
class ExchangeCodeLayer : public View {
public:
    void init() override;

private:
    void menuSubmitCallButtom();

    std::shared_ptr<DTCursorTextField> field_;
};

// That page over the item mall. A touch beside its controls takes it away.
class ExchangeCodePopup : public DismissiblePopup {
public:
    void init() override;
};

}  // namespace bxxl
