#pragma once

#include "character/info/player_info.h"
#include "ui/popup.h"
#include "ui/widgets/my_rect_layer.h"

namespace bxxl {

// The screen of the player's own character. It lies over the screen that opened it.
class PlayerInfoLayer : public Popup {
public:
    void init() override;
    void updateData() override { panel_->updata(); }
    void onPlayerChanged() override;
    void onTitlesChanged() override { panel_->updataTitle(); }
    void onPartnerChanged() override;

protected:
    void onEnter() override;

private:
    void menuReturnCallback();

    std::shared_ptr<MyRectLayer> scroll_;
    std::shared_ptr<PlayerInfo> panel_;
};

}  // namespace bxxl
