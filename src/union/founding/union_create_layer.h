#pragma once

#include "ui/view.h"

namespace bxxl {

class DTCursorTextField;

// The overview's founding panel, for a player without a union.
class unionCreateLayer : public View {
public:
    void init() override;
    void netErrorData(const std::string& text);

protected:
    void onExit() override;

private:
    void menuCreateUnionCallBack();

    std::shared_ptr<DTCursorTextField> name_;
    bool requestOut_ = false;
    std::shared_ptr<Label> error_;  // from the first error on
};

}  // namespace bxxl
