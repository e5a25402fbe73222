#pragma once

#include <cstdint>

#include "ui/view.h"

namespace bxxl {

struct PlayerSimpleData;
struct RoleWeaponData_NET;

// What a list of players fetches for each row.
enum class RowDetail { Summary = 1, FightCheck = 2, Head = 3 };

// A child of the screen manager. The manager passes news on through these hooks, so that one feature can tell another
// without knowing its classes; a screen overrides those that concern it.
//
// Leaving the scene usually stops a screen's timers, and the screen may come back: start them in onEnter().
class Screen : public View {
public:
    // Places the guide mask for the current guide step.
    virtual void UpdataGuide() {}
    // Redraws from the session.
    virtual void updateData() {}
    virtual void SetCurSelect(int /*tab*/) {}

    // Passed on by the manager to the one screen or popup that shows it.
    virtual void onPlayerChanged() {}
    virtual void onEnergyChanged() {}
    virtual void onQiChanged() {}
    virtual void onPointsChanged(int /*row*/) {}
    virtual void onTitlesChanged() {}
    virtual void onPartnerChanged() {}
    virtual void onSecond() {}  // the status bar's tick

    // For screens that list other players.
    virtual void setPlayerSimpleData(const PlayerSimpleData&) {}
    virtual void setPlayerHeadPath(int32_t /*roleId*/, const std::string& /*path*/) {}
    virtual void changeFightBtn(int32_t /*roleId*/, int32_t /*state*/) {}
    virtual void checkAllBtnState() {}
    virtual void netRecieve() {}  // the answer to its fight request has arrived
    virtual bool findWaitList(int32_t /*roleId*/, RowDetail) const { return false; }
    virtual bool isAgreeListEmpty() const { return true; }

    // For the detail of one player.
    virtual void setHeadPath(const std::string& /*path*/) {}
    virtual void setDeleteData(bool) {}

    // The screen that this one returns to.
    ScreenId superLayerId() const { return superLayerId_; }
    void setSuperLayerId(ScreenId id) { superLayerId_ = id; }

private:
    ScreenId superLayerId_ = ScreenId::MainMenu;
};

}  // namespace bxxl
