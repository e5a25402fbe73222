#pragma once

#include "ui/view.h"

namespace bxxl {

// The bar along the bottom that puts one friend request to the player.
class AgreeAddLayer : public View {
public:
    // `onDecided` runs after the player's decision has been sent.
    explicit AgreeAddLayer(std::function<void(AgreeAddLayer&)> onDecided);

    void init() override;
    void changeData(int32_t roleId, const std::string& text);
    void menuAgreeCallBack();
    void menuDisagreeCallBack();

private:
    void decide(int32_t decision);

    std::function<void(AgreeAddLayer&)> onDecided_;
    int32_t roleId_ = 0;
    std::shared_ptr<Label> text_;
};

}  // namespace bxxl
