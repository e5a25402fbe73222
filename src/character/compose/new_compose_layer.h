#pragma once

#include "character/compose/compose_host.h"
#include "ui/screen.h"

namespace bxxl {

// The compose screen, which turns blueprints into weapons.
class NewComposeLayer : public Screen, public ComposeHost {
public:
    void init() override;
    void showMergeInfo(int32_t blueprintId) override;
    void showDrowingInfo() override;

private:
    void closeList();
    void menuReturnCallback();

    std::shared_ptr<View> forgePage_;
    std::shared_ptr<View> listPage_;
};

}  // namespace bxxl
