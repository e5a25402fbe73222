/*
 * Keeps built screens in screens_, while what is visible is the manager's own children, so a
 * screen can leave the scene and return without being rebuilt. Navigation goes through
 * makeCurrent(), which records the way back, or returnTo(), which shortens it; attach() then puts
 * the screen in the scene. Popups are not in screens_: they are built for each opening and are
 * recognised among the children by isPopup(). Released screens are handed to the director until
 * the frame ends, so one can be released from its own code.
 */
#include "ui/screen_manager.h"

#include "engine/director.h"
#include "ui/status_bars.h"
#include "ui/widgets/transparent_layer.h"

namespace bxxl {
namespace {

constexpr float SlideSeconds = 0.1f;
constexpr int SlideAction = 1;

// The weapon screen is one screen with two ids.
ScreenId keyOf(ScreenId id) {
    return id == ScreenId::WeaponFromHome ? ScreenId::Weapon : id;
}

// Serves as depth, tag and layerID(); Title is 0 whatever its enum value.
int numberOf(ScreenId id) {
    return id == ScreenId::Title ? 0 : static_cast<int>(id);
}

}  // namespace

void ScreenManager::setTables(std::vector<ScreenRow> screenRows, std::vector<PopupRow> popupRows) {
    table_ = std::move(screenRows);
    popupTable_ = std::move(popupRows);
}

Screen* ScreenManager::built(ScreenId id) const {
    const auto found = screens_.find(keyOf(id));
    return found == screens_.end() ? nullptr : found->second.get();
}

// Builds on first use; null means that the id is neither built nor in the table.
Screen* ScreenManager::obtain(ScreenId id) {
    if (Screen* screen = built(id)) return screen;
    const auto row = std::ranges::find(table_, keyOf(id), &ScreenRow::id);
    return row == table_.end() ? nullptr : &keep(id, row->build());
}

Screen& ScreenManager::keep(ScreenId id, std::shared_ptr<Screen> screen) {
    // Releasing the old screen first takes it out of the scene and delays its destruction; plain
    // assignment would do neither.
    release(id);
    return *(screens_[keyOf(id)] = std::move(screen));
}

void ScreenManager::release(ScreenId id) {
    auto entry = screens_.extract(keyOf(id));
    if (!entry) return;
    // One that is sliding out leaves the scene when its slide ends.
    if (!entry.mapped()->hasAction(SlideAction)) entry.mapped()->removeFromParent();
    engine::director().keepUntilFrameEnd(std::move(entry.mapped()));
}

void ScreenManager::releaseAll(const std::vector<ScreenId>& kept) {
    removeAllChildren();
    // Ids are gathered first because release() takes entries out of the map being walked. They are
    // map keys, so the weapon screen is kept by Weapon, not WeaponFromHome.
    std::vector<ScreenId> released;
    for (const auto& [id, screen] : screens_) {
        if (std::ranges::find(kept, id) == kept.end()) released.push_back(id);
    }
    for (const ScreenId id : released) release(id);
    if (mapLayer) engine::director().keepUntilFrameEnd(std::exchange(mapLayer, nullptr));
    wayBack_.clear();
    current_ = ScreenId::Title;
    headRequests = {};
}

int ScreenManager::layerID() const {
    return numberOf(current_);
}

Screen* ScreenManager::currentLayer() const {
    return built(current_ == ScreenId::OverMap ? overMap_ : current_);
}

ScreenId ScreenManager::previousScreen() const {
    return wayBack_.empty() ? ScreenId::MainMenu : wayBack_.back();
}

void ScreenManager::makeCurrent(ScreenId id) {
    // OverMap and Help are not places to come back to, and nothing is recorded until the main menu
    // is built.
    const bool canComeBack = current_ != ScreenId::OverMap && current_ != ScreenId::Help && built(ScreenId::MainMenu);
    if (canComeBack && id != current_) wayBack_.push_back(current_);
    returnTo(id);
}

void ScreenManager::returnTo(ScreenId id) {
    current_ = id;
    // Cuts the list from the target onward, so no id is in it twice. With MainMenu, X recorded and
    // Y current, makeCurrent(X) first adds Y, then this drops X and Y and leaves MainMenu. An id
    // not found cuts nothing.
    wayBack_.erase(id == ScreenId::MainMenu ? wayBack_.begin() : std::ranges::find(wayBack_, id), wayBack_.end());
    if (id == ScreenId::MainMenu) showStatusBars();
}

Screen* ScreenManager::attach(ScreenId id) {
    return attachAt(id, numberOf(id));
}

Screen* ScreenManager::attachAt(ScreenId id, int depth) {
    Screen* screen = obtain(id);
    if (!screen) return nullptr;
    // Detaching first lets a screen that is already attached be added again at another depth;
    // screens_ keeps it alive meanwhile. The position is reset because a slide may have left it
    // off centre.
    screen->removeFromParent();
    screen->setPosition({0, 0});
    addChild(screen->shared_from_this(), depth, depth);
    return screen;
}

void ScreenManager::detach(ScreenId id, engine::Cleanup cleanup) {
    if (Screen* screen = built(id)) screen->removeFromParent(cleanup);
}

bool ScreenManager::isAttached(ScreenId id) const {
    const Screen* screen = built(id);
    return screen && screen->parent();
}

Screen* ScreenManager::replace(ScreenId from, ScreenId to) {
    // Checked before anything changes, so an unknown target leaves the old screen in place.
    if (!obtain(to)) return nullptr;
    detach(from);
    makeCurrent(to);
    return attach(to);
}

void ScreenManager::leave(ScreenId from, ScreenId backTo) {
    // Released rather than detached, so the next visit builds it anew. returnTo() is used because
    // makeCurrent() would record the screen being left.
    release(from);
    returnTo(backTo);
    attach(backTo);
}

Screen* ScreenManager::showOverMap(ScreenId id) {
    if (!obtain(id)) return nullptr;
    // OverMap has no screen of its own, so currentLayer() looks up this id instead. The screen
    // beneath stays attached.
    overMap_ = id;
    makeCurrent(ScreenId::OverMap);
    return attachAt(id, numberOf(ScreenId::OverMap));
}

void ScreenManager::hideOverMap(ScreenId id) {
    detach(id, engine::Cleanup::Keep);
    if (!isAttached(ScreenId::MainMenu)) attach(ScreenId::MainMenu);
    returnTo(ScreenId::MainMenu);
}

void ScreenManager::moveLeft(engine::Node* out, engine::Node* in) {
    slide(out, in, -ScreenSize.width);
}

void ScreenManager::moveRight(engine::Node* out, engine::Node* in) {
    slide(out, in, ScreenSize.width);
}

// For a left move distance is minus the screen width: the old screen goes from 0 to -width while
// the new one comes from +width to 0. The incoming node is not added here, so the caller attaches
// it.
void ScreenManager::slide(engine::Node* out, engine::Node* in, float distance) {
    if (!touchShield_) touchShield_ = engine::make<TransparentLayer>();
    if (!touchShield_->parent()) addChild(touchShield_);

    if (out && out->parent()) {
        // The first screen to finish sliding out takes the shield with it.
        const auto moveCallBack = [this, out] {
            out->removeFromParent();
            out->setPosition({0, 0});
            touchShield_->removeFromParent();
        };
        // A slide already under way is dropped along with its callback, so the screen is removed
        // once, by the new slide.
        out->stopAction(SlideAction);
        out->setPosition({0, 0});
        out->runAction(act::sequence({act::moveTo(SlideSeconds, {distance, 0}), act::call(moveCallBack)}), SlideAction);
    } else if (!touchShield_->hasAction(SlideAction)) {
        // With nothing sliding out, the shield would stay and take every later touch.
        touchShield_->runAction(act::sequence({act::delay(SlideSeconds), act::removeSelf()}), SlideAction);
    }
    if (in) {
        in->setPosition({-distance, 0});
        in->runAction(act::moveTo(SlideSeconds, {0, 0}));
    }
}

StatusBars* ScreenManager::statusBars() const {
    return dynamic_cast<StatusBars*>(built(ScreenId::StatusBars));
}

void ScreenManager::showStatusBars() {
    StatusBars* bars = statusBars();
    if (!bars) return;
    // Bars that are still sliding out would be removed when their slide ends, so they are attached
    // afresh.
    if (!bars->parent() || bars->hasAction(SlideAction)) attach(ScreenId::StatusBars);
    bars->switchPlayerState(current_ != ScreenId::MainMenu);
}

void ScreenManager::hideStatusBars() {
    detach(ScreenId::StatusBars, engine::Cleanup::Keep);
}

void ScreenManager::openFromTable(Slot slot) {
    const auto row = std::ranges::find(popupTable_, slot, &PopupRow::slot);
    if (row != popupTable_.end()) place(slot, row->build());
}

// Does not empty the slot first; closeSlot() does that, one popup per call.
void ScreenManager::place(Slot slot, std::shared_ptr<Screen> popup) {
    addChild(std::move(popup), static_cast<int>(slot), static_cast<int>(slot));
}

bool ScreenManager::isPopup(const engine::Node& child) const {
    // A screen released in mid-slide is still a child but no longer in screens_, so without the
    // slide test it would pass for a popup.
    if (!dynamic_cast<const Screen*>(&child) || child.hasAction(SlideAction)) return false;
    // A screen stands at the depth of its own id, so most are known at once.
    if (built(static_cast<ScreenId>(child.tag())) == &child) return false;
    // Catches screens at a depth other than their own, such as one shown over the map.
    return std::ranges::none_of(screens_, [&](const auto& entry) { return entry.second.get() == &child; });
}

Screen* ScreenManager::popupAt(Slot slot) const {
    for (const auto& child : children()) {
        if (child->tag() == static_cast<int>(slot) && isPopup(*child)) return static_cast<Screen*>(child.get());
    }
    return nullptr;
}

void ScreenManager::closeSlot(Slot slot) {
    if (Screen* popup = popupAt(slot)) popup->removeFromParent();
}

std::vector<int> ScreenManager::openPopups() const {
    std::vector<int> slots;
    for (const auto& child : children()) {
        if (isPopup(*child)) slots.push_back(child->tag());
    }
    return slots;
}

// Popups come first, the last child leading, then all built screens, including those out of the
// scene.
std::vector<Screen*> ScreenManager::screensAndPopups() const {
    std::vector<Screen*> all;
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        if (isPopup(**child)) all.push_back(static_cast<Screen*>(child->get()));
    }
    for (const auto& [id, screen] : screens_) all.push_back(screen.get());
    return all;
}

}  // namespace bxxl
