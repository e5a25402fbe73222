#pragma once

#include "character/info/player_info.h"
#include "ui/popup.h"

namespace bxxl {

// The screen of the player's own character. It lies over the screen that opened it.
class PlayerInfoLayer : public Popup {
public:
    void init() override;
    void updateData() override { panel_->updata(); }
    void onPlayerChanged() override;
    void onTitlesChanged() override { panel_->updataTitle(); }
    void onPartnerChanged() override { panel_->updataxialvinfo(); }

private:
    void menuReturnCallback();

    std::shared_ptr<PlayerInfo> panel_;
};

}  // namespace bxxl
