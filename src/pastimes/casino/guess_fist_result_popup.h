#pragma once

#include "pastimes/casino/guess_fist_data.h"
#include "ui/popup.h"

namespace bxxl {

// Both hands of a game of guess-fist and what each side won. Any touch closes it.
class GuessFistResultPopup : public DismissiblePopup {
public:
    explicit GuessFistResultPopup(GuessFistResultData result) : result_(std::move(result)) {}

    void init() override;

private:
    void addSide(Rect area, bool right, int32_t roleId, const std::string& name, int32_t change, int32_t hand);

    GuessFistResultData result_;
};

}  // namespace bxxl
