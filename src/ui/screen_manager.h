#pragma once

#include <map>
#include <vector>

#include "ui/popup.h"

namespace bxxl {

class StatusBars;

// A row of the table of screens.
struct ScreenRow {
    ScreenId id;
    std::shared_ptr<Screen> (*build)();
};

// A row of the table of popups, which holds those that the kit itself opens.
struct PopupRow {
    Slot slot;
    std::shared_ptr<Screen> (*build)();
};

// The scene, and the mechanisms behind LayerManage's named operations: it builds and keeps the screens by id, knows
// which is current and the way back, slides them, and holds the popups in their slots.
class ScreenManager : public engine::Node {
public:
    void setTables(std::vector<ScreenRow> screenRows, std::vector<PopupRow> popupRows);

    // Screens that are built, on the scene or not.
    Screen* built(ScreenId id) const;
    // Builds the screen from the table if need be; null for an id that the table lacks.
    Screen* obtain(ScreenId id);
    // For a screen whose constructor takes arguments. One that is already built keeps its own.
    template <class T, class... Args>
    T& obtain(ScreenId id, Args&&... args) {
        if (auto* screen = dynamic_cast<T*>(built(id))) return *screen;
        return static_cast<T&>(keep(id, engine::make<T>(std::forward<Args>(args)...)));
    }
    // The built screen or open popup of this class, or null. Of stacked popups, the topmost.
    template <class T>
    T* find() const {
        for (Screen* screen : screensAndPopups()) {
            if (auto* match = dynamic_cast<T*>(screen)) return match;
        }
        return nullptr;
    }
    // Takes the screen off the scene and forgets it.
    void release(ScreenId id);
    // Takes every screen off the scene, and forgets all but the kept ones.
    void releaseAll(const std::vector<ScreenId>& kept = {});

    ScreenId currentScreen() const { return current_; }
    // The current id as the number that the outside knows it by.
    int layerID() const;
    // The screen that is current, also under the shared id OverMap.
    Screen* currentLayer() const;
    // The screen that the current one was opened from; with nowhere left, the main menu.
    ScreenId previousScreen() const;
    // Goes on to a screen, or returns to one on the way back. Neither touches the scene, except that the main menu
    // always has the full status bar.
    void makeCurrent(ScreenId id);
    void returnTo(ScreenId id);

    // Puts a screen on the scene at z-order = tag = its id, building it if need be.
    Screen* attach(ScreenId id);
    // The same at another z-order and tag.
    Screen* attachAt(ScreenId id, int depth);
    void detach(ScreenId id, engine::Cleanup cleanup = engine::Cleanup::Stop);
    bool isAttached(ScreenId id) const;
    // Takes `from` off the scene and makes `to` current in its place.
    Screen* replace(ScreenId from, ScreenId to);
    // The way back from replace(); the screen that leaves is released.
    void leave(ScreenId from, ScreenId backTo);
    // Lays a screen over the main menu, with the current id OverMap, and takes it away again.
    Screen* showOverMap(ScreenId id);
    void hideOverMap(ScreenId id);

    // Slides `out` off the scene and `in` onto it, behind a shield against touches. Either may be null.
    void moveLeft(engine::Node* out, engine::Node* in);
    void moveRight(engine::Node* out, engine::Node* in);

    StatusBars* statusBars() const;
    // Puts the status bars on the scene: the full one on the main menu, the compact one elsewhere.
    void showStatusBars();
    void hideStatusBars();

    // Opens a popup on top of any that its slot holds.
    template <class T, class... Args>
    T& open(Slot slot, Args&&... args) {
        auto popup = engine::make<T>(std::forward<Args>(args)...);
        place(slot, popup);
        return *popup;
    }
    // Opens a popup in place of the one that its slot holds.
    template <class T, class... Args>
    T& openInstead(Slot slot, Args&&... args) {
        closeSlot(slot);
        return open<T>(slot, std::forward<Args>(args)...);
    }
    void openFromTable(Slot slot);
    void place(Slot slot, std::shared_ptr<Screen> popup);
    // The first popup that was opened in the slot, or null; closeSlot() closes it.
    Screen* popupAt(Slot slot) const;
    void closeSlot(Slot slot);
    std::vector<int> openPopups() const;

    // The map under the main menu bar, and its number.
    std::shared_ptr<Screen> mapLayer;
    int mapSceneId = 1;
    int kuangQuId = 1;  // the mine area that the mission screen opens on

    bool challengeFromMission = false;
    bool heroListShown = false;
    bool isGetFriendLIst = false;      // the friend list has been asked for
    bool isYetGuide = false;           // the main menu holds the next guide bubble back
    bool levelUpPointPending = false;  // the main map is to point at the building of the new level
    std::string pendingHint;           // a hint that arrived during loading

    // When head pictures were asked for, in game seconds.
    struct HeadRequests {
        double notBefore = 0;
        std::map<int32_t, double> byRole;
    } headRequests;

    bool openSoundBack = true;
    bool openSoundEffect = true;
    bool isOpenAnimation = true;

protected:
    void showDetail(ScreenId caller, const std::string* headPath = nullptr, bool takesBars = false);

    // The screen that the player's detail and the help screen return to.
    ScreenId detailCaller_ = ScreenId::MainMenu;
    bool detailTakesBars_ = false;
    bool detailOpenedBySwitch_ = false;
    ScreenId helpCaller_ = ScreenId::MainMenu;
    bool helpCallerHasBars_ = false;
    // Built once; lies over the scene while screens slide.
    std::shared_ptr<engine::Layer> touchShield_;

private:
    Screen& keep(ScreenId id, std::shared_ptr<Screen> screen);
    std::vector<Screen*> screensAndPopups() const;
    bool isPopup(const engine::Node& child) const;
    void slide(engine::Node* out, engine::Node* in, float distance);

    std::vector<ScreenRow> table_;
    std::vector<PopupRow> popupTable_;
    std::map<ScreenId, std::shared_ptr<Screen>> screens_;
    ScreenId current_ = ScreenId::Title;
    ScreenId overMap_ = ScreenId::OverMap;
    std::vector<ScreenId> wayBack_;
};

}  // namespace bxxl
