#pragma once

#include <cstdint>
#include <vector>

#include "ui/popup.h"

namespace bxxl {

// A button of the action popup. One without a handler only closes it.
struct UnionBtnItem {
    std::string caption;
    std::function<void(int32_t unionId, int32_t subject)> handler{};
};

// A column of actions on a member, an application or the union itself: the `subject`.
class UnionBtnPopup : public DismissiblePopup {
public:
    UnionBtnPopup(std::vector<UnionBtnItem> items, int32_t unionId, int32_t subject);

    void init() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    void choose(const UnionBtnItem& item);

    std::vector<UnionBtnItem> items_;
    int32_t unionId_;
    int32_t subject_;
};

}  // namespace bxxl
