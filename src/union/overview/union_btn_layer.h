#pragma once

#include <cstdint>
#include <vector>

#include "ui/view.h"

namespace bxxl {

class unionControlLayer;

// The overview's six buttons, and the count of applications on the first.
class unionBtnLayer : public View {
public:
    explicit unionBtnLayer(unionControlLayer& hub) : hub_(hub) {}

    void init() override;
    // Disables them all.
    void initBtn();
    // Enables those that a player with this post in the shown union may use.
    void netData(int32_t unionId, int32_t post);
    void showNum();

protected:
    void onExit() override;

private:
    unionControlLayer& hub_;
    std::vector<std::shared_ptr<Button>> buttons_;
    std::shared_ptr<View> badge_;
};

}  // namespace bxxl
