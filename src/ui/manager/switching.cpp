/*
 * Holds the one manager and moves between screens by swapping them on the scene, without a slide.
 * SwitchLayerWithId is the core: it checks the request, takes the old screen off, may release it,
 * then makes the new one current and attaches it. SwitchLayerGoBack picks the target for it and
 * moves the guide on afterwards. Player info and the friend list can also be laid over what is
 * shown, and then note the screen beneath as their super layer.
 */
#include "character/player_attribute.h"
#include "engine/director.h"
#include "engine/message_box.h"
#include "net/player_session.h"
#include "protocol/requests.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Size TextDesignSize{480, 800};

std::shared_ptr<LayerManage> theManager;

// At content scale 1 the text needs no correction. Otherwise a design width of 480 on a window 960
// wide gives 0.5.
float textScale(float designLength, float windowLength) {
    return engine::director().contentScaleFactor() == 1 ? 1 : designLength / windowLength;
}

// Closing a screen is how these steps of the guide are done.
void advanceGuideOnReturn() {
    // Steps 12, 17, 22 and 27 go up by one, so 12 becomes 13, and the guide is shown anew; 45
    // becomes 46 and is reported instead. Closing another screen at 13 changes nothing.
    switch (g_Player.guideStep) {
        case 12:
        case 17:
        case 22:
        case 27:
            ++g_Player.guideStep;
            screens().UpdataFishingVillageGuide();
            screens().popupNewComerGuide();
            break;
        case 45: screens().reportGuideStep(++g_Player.guideStep); break;
        default: break;
    }
}

}  // namespace

LayerManage& LayerManage::getInstance() {
    if (!theManager) theManager = engine::make<LayerManage>();
    return *theManager;
}

void LayerManage::destroyInstance() {
    // The manager must stay reachable while its screens go: a call to screens() after the reset
    // would make a new one.
    if (theManager) theManager->releaseAll();
    theManager.reset();
}

LayerManage& screens() {
    return LayerManage::getInstance();
}

float LayerManage::getScalePX() const {
    return scalePX * engine::director().contentScaleFactor();
}

float LayerManage::getScalePY() const {
    return scalePY * engine::director().contentScaleFactor();
}

void LayerManage::setScaleXT() {
    scaleXT = textScale(TextDesignSize.width, engine::director().visibleRect().width);
}

void LayerManage::setScaleYT() {
    scaleYT = textScale(TextDesignSize.height, engine::director().visibleRect().height);
}

Screen* LayerManage::GetLayerById(ScreenId id) {
    Screen* screen = obtain(id);
    if (!screen) engine::messageBox("空指针", "error");
    return screen;
}

void LayerManage::SwitchLayerWithId(ScreenId from, ScreenId to, bool releaseFrom) {
    // The new screen is obtained before the old one is touched, so a refused or failed switch
    // leaves the scene as it was.
    if (from != currentScreen() || from == to || !GetLayerById(to)) return;
    if (Screen* leaving = currentLayer()) leaving->removeFromParent();
    // The friend list takes the screen that it lies over with it.
    if (from == ScreenId::FriendList && built(from)) detach(built(from)->superLayerId());
    // Has to follow the lookup of the super layer, which is read from the screen that may be
    // released here.
    if (releaseFrom) SetLayerNULL(from);
    // The friend list and the screens over the map leave the main menu on the scene beneath them.
    if (to != ScreenId::FriendList) detach(ScreenId::MainMenu);
    if (to == ScreenId::FriendInfo) detailOpenedBySwitch_ = true;
    makeCurrent(to);
    showStatusBars();
    attach(to);
}

void LayerManage::SwitchLayerGoBack(bool releaseCurrent) {
    const ScreenId from = currentScreen();
    if (from == ScreenId::MainMenu) return;
    SwitchLayerWithId(from, from == ScreenId::ArenaRanking ? ScreenId::MainMenu : previousScreen(), releaseCurrent);
    advanceGuideOnReturn();
}

void LayerManage::switchFromMainMenu(ScreenId to, const std::string& title) {
    setTitle(title);
    SwitchLayerWithId(ScreenId::MainMenu, to);
}

void LayerManage::SetLayerNULL(ScreenId id) {
    if (id != ScreenId::MainMenu) release(id);
}

bool LayerManage::isLoadingLayer() const {
    return currentScreen() == ScreenId::Loading;
}

bool LayerManage::isSectionLayer() const {
    return currentScreen() == ScreenId::Section;
}

void LayerManage::setKuangQuId(int area) {
    kuangQuId = area;
}

Screen* LayerManage::getFriendListLayer() const {
    return built(ScreenId::FriendList);
}

Point LayerManage::getCurrentLayerPosition() const {
    const Screen* screen = currentLayer();
    return screen ? screen->position() : Point{};
}

Point LayerManage::getFishLayerPosition() const {
    return mapLayer && mapSceneId == PlayerAttribute::FirstMap ? mapLayer->position() : Point{};
}

void LayerManage::sceneToMessage() {
    SwitchLayerWithId(ScreenId::MainMenu, ScreenId::Message);
    // The switch shows the bars, so they are hidden after it, provided that it went through.
    if (currentScreen() == ScreenId::Message) hideStatusBars();
}

void LayerManage::MessageToScene() {
    SwitchLayerWithId(ScreenId::Message, ScreenId::MainMenu);
}

void LayerManage::sceneToMission() {
    switchFromMainMenu(ScreenId::Mission, "闯荡江湖");
}

void LayerManage::sceneToInfo() {
    if (isAttached(ScreenId::PlayerInfo) || !obtain(ScreenId::PlayerInfo)) return;
    // Must come before makeCurrent, or the screen would note itself as the one that InfoToScene
    // returns to.
    built(ScreenId::PlayerInfo)->setSuperLayerId(currentScreen());
    hideStatusBars();
    makeCurrent(ScreenId::PlayerInfo);
    attach(ScreenId::PlayerInfo);
    if (g_Player.unionId != 0) send(pt_Group_Get_REQ{.roleId = g_Player.roleId, .unionId = g_Player.unionId});
}

void LayerManage::InfoToScene() {
    if (!isAttached(ScreenId::PlayerInfo)) return;
    detach(ScreenId::PlayerInfo, engine::Cleanup::Keep);
    returnTo(built(ScreenId::PlayerInfo)->superLayerId());
    showStatusBars();
}

void LayerManage::showFriendList() {
    if (!obtain(ScreenId::FriendList)) return;
    built(ScreenId::FriendList)->setSuperLayerId(ScreenId::MainMenu);
    makeCurrent(ScreenId::FriendList);
    attach(ScreenId::FriendList);
    requestFriendListOnce();
}

void LayerManage::requestFriendListOnce() {
    // exchange sets the flag and hands back its old value, so the first call sends and later ones
    // stop here while the flag stays set.
    if (std::exchange(isGetFriendLIst, true)) return;
    send(pt_ROLE_FriendsGetList_REQ{.roleId = g_Player.roleId, .start = 0, .count = 8});
}

}  // namespace bxxl
