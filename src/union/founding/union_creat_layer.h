#pragma once

#include "ui/popup.h"

namespace bxxl {

class DTCursorTextField;

// The chooser's dialog for founding a union.
class unionCreatLayer : public Popup {
public:
    void init() override;

protected:
    void onEnter() override;

private:
    void menuCreatCallback();

    std::shared_ptr<DTCursorTextField> name_;
};

}  // namespace bxxl
