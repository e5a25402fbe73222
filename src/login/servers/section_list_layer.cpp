#include "login/servers/section_list_layer.h"

#include "login/roles/section_child_layer.h"
#include "login/servers/login_popup.h"
#include "login/servers/section_item_layer.h"
#include "login/servers/section_layer.h"
#include "net/net_mgr.h"
#include "net/player_session.h"
#include "platform/channels.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

void beginGameLogin() {
    session().loginState = LoginState::LoggingIn;
    session().phase = Phase::GameLogin;
}

// The bars may be those of the cached list, which a late answer has since replaced in the session.
int32_t indexInSession(const SectionData_NET& server) {
    auto& servers = session().serverList;
    const auto index = std::ranges::find(servers, server.sectionId, &SectionData_NET::sectionId) - servers.begin();
    if (index == std::ssize(servers)) servers.push_back(server);
    return static_cast<int32_t>(index);
}

void logInAt(const SectionData_NET& server) {
    beginGameLogin();
    LayerManage::GameServerIdSave(server.sectionId);
    session().serverIndex = indexInSession(server);
    session().serverId = server.sectionId;
    NetMgr::shareNetMgr()->close();
    if (hasChannelSdk()) {
        screens().showLoading();
        accountLogin();
    } else {
        screens().popupLoginInfoSet();
        NetMgr::shareNetMgr()->connect(session().chosenServer()->host, session().chosenServer()->port);
    }
    if (auto* screen = screens().find<SectionLayer>()) screen->setKeypadEnabled(false);
}

constexpr float RestY = 320;  // of the list, whose first bar's middle starts there
constexpr float BarPitch = 75;
constexpr float RoleListHeight = 250;
// A tapped bar is brought this far below the top of the view when its role list opens.
constexpr float OpenBarDepth = 315;
constexpr float SettleSeconds = 0.3f;
constexpr int SettleAction = 2;

}  // namespace

void SectionListLayer::init() {
    canDrag = [this] { return !openBar_ && !settling_; };
}

float SectionListLayer::listY() const {
    return RestY + offset();
}

float SectionListLayer::top() const {
    return position().y + size().height;
}

// While a role list is open, the touches are its own.
bool SectionListLayer::onTouchBegan(const Touch& touch) {
    lastTouch_ = touch.location;
    if (SectionChildLayer* roles = childList()) return roles->onTouchBegan(touch);
    return MyRectLayer::onTouchBegan(touch);
}

void SectionListLayer::onTouchMoved(const Touch& touch) {
    lastTouch_ = touch.location;
    if (SectionChildLayer* roles = childList()) return roles->onTouchMoved(touch);
    MyRectLayer::onTouchMoved(touch);
}

// A bar takes the depth at which the finger left the glass.
void SectionListLayer::onTouchEnded(const Touch& touch) {
    lastTouch_ = touch.location;
    MyRectLayer::onTouchEnded(touch);
}

bool SectionListLayer::takesAsDrag(const Touch& touch) const {
    return Dragging.passedBy(touch);
}

void SectionListLayer::onRelease(const Touch&) {
    if (!openBar_) MoveToRightPosition();
}

// A list that has left its window by more than half its height comes back to the nearer edge, with a bounce, and
// takes no touch meanwhile.
void SectionListLayer::MoveToRightPosition() {
    const float y = listY();
    const float clipY = position().y;
    const float half = static_cast<float>(static_cast<int>(contentHeight_) / 2);
    // A list of more than a few bars would never bring its last ones into the window at half its height.
    const float lastBarDepth = BarPitch * static_cast<float>(std::max<size_t>(bars_.size(), 1) - 1);
    float highest = clipY + half;
    if (RestY - lastBarDepth < clipY + BarPitch / 2) highest = std::max(highest, clipY + BarPitch / 2 + lastBarDepth);
    float target = y;
    if (y < top() - half && y - half < clipY) {
        target = top() - half;
    } else if (y > highest && y + half > top()) {
        target = highest;
    }
    if (target == y) return;
    stopAction(SettleAction);
    settling_ = true;
    const float from = offset(), to = target - RestY;
    runAction(act::sequence(
                  {act::easeBounceOut(act::tween(
                       SettleSeconds, [this, from, to](float progress) { setOffset(std::lerp(from, to, progress)); })),
                   act::call([this] { settling_ = false; })}),
              SettleAction);
}

void SectionListLayer::setData(const SectionData_NET& server) {
    if (barOf(server.sectionId)) return;
    bars_.push_back(content().add<SectionItemLayer>(server, [this](const auto& bar) { onBarTapped(bar); }));
    layOutBars();
}

// The list moves up by where the bar was tapped, unbounded, so that the bar comes to a fixed depth in the view.
void SectionListLayer::showChildList() {
    if (!bars_.empty()) screens().colseLoginInfoSet();
    closeshowChildList();
    openBar_ = barOf(session().serverId);
    if (!openBar_) return;
    appliedOffset_ = tapOffset_;
    layOutBars();
    setOffset(offset() + appliedOffset_);
    openBar_->addShowChild(top(), *parent());
}

void SectionListLayer::closeshowChildList() {
    if (!openBar_) return;
    std::exchange(openBar_, nullptr)->removeShowChild();
    layOutBars();
    setOffset(offset() - appliedOffset_);
    appliedOffset_ = 0;
}

SectionChildLayer* SectionListLayer::childList() const {
    return openBar_ ? openBar_->childList() : nullptr;
}

SectionItemLayer* SectionListLayer::barOf(int32_t serverId) const {
    const auto found = std::ranges::find(bars_, serverId, [](const auto& bar) { return bar->server().sectionId; });
    return found == bars_.end() ? nullptr : found->get();
}

void SectionListLayer::onBarTapped(const SectionItemLayer& bar) {
    if (settling_) return;
    tapOffset_ = (ScreenSize.height - lastTouch_.y) - OpenBarDepth;
    if (!openBar_) {
        logInAt(bar.server());
    } else if (openBar_ == &bar) {
        closeshowChildList();
        MoveToRightPosition();
    }
}

// The bars hang from the list's place below the window's top; those after an open role list make room for it.
void SectionListLayer::layOutBars() {
    const float drop = top() - RestY;
    float below = 0;
    for (size_t index = 0; index < bars_.size(); ++index) {
        bars_[index]->setPosition({ScreenCenter.x, -drop - BarPitch * static_cast<float>(index) - below});
        if (bars_[index].get() == openBar_) below = RoleListHeight;
    }
    contentHeight_ = static_cast<float>(static_cast<int>(BarPitch * static_cast<float>(bars_.size()))) + below;
}

void SectionListLayer::menuSelectCallBack(int32_t index) {
    beginGameLogin();
    session().serverIndex = index;
    NetMgr::shareNetMgr()->close();
    constexpr int PopupDepth = 6;  // over the parchment and the list
    if (auto* screen = screens().find<SectionLayer>()) screen->add<LoginPopup>()->setZOrder(PopupDepth);
}

void SectionListLayer::loginCallBack() {
    beginGameLogin();
    screens().showLoading();
}

void SectionListLayer::btnLable(Point position, std::string caption) {
    content().addPicture("Login/wood_bar.png", position);
    content().addLabel(std::move(caption), position, {.size = 24});
}

}  // namespace bxxl
