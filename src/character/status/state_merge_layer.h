#pragma once

#include "ui/status_bars.h"

namespace bxxl {

class PlayerStateCommonLayer;
class PlayerStateLayer;

// Owns both status bars, keeps both up to date and shows one of them. It swallows the touches that nothing else took.
class StateMergeLayer : public StatusBars {
public:
    void init() override;

    void switchPlayerState(bool compact) override;
    void setTitle(const std::string& title) override;
    void setReturnEnabled(bool enabled) override;
    void showValue(Value value, const std::string& text) override;
    void updateHead() override;
    void noteUpdateHead() override;
    engine::Node& playerPanel() override;

private:
    std::shared_ptr<PlayerStateLayer> full_;
    std::shared_ptr<PlayerStateCommonLayer> compact_;
};

}  // namespace bxxl
