#include "login/servers/section_list_layer.h"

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

}  // namespace

void SectionListLayer::init() {
    canDrag = [this] { return !openBar_; };
}

void SectionListLayer::setData(const SectionData_NET& server) {
    if (barOf(server.sectionId)) return;
    bars_.push_back(content().add<SectionItemLayer>(server, [this](const auto& bar) { onBarTapped(bar); }));
    layOutBars();
}

void SectionListLayer::showChildList() {
    if (!bars_.empty()) screens().colseLoginInfoSet();
    closeshowChildList();
    openBar_ = barOf(session().serverId);
    if (!openBar_) return;
    offsetWhenClosed_ = offset();
    openBar_->addShowChild();
    layOutBars();
    scrollTo(-openBar_->position().y);
}

void SectionListLayer::closeshowChildList() {
    if (!openBar_) return;
    std::exchange(openBar_, nullptr)->removeShowChild();
    layOutBars();
    scrollTo(offsetWhenClosed_);
}

SectionChildLayer* SectionListLayer::childList() const {
    return openBar_ ? openBar_->childList() : nullptr;
}

SectionItemLayer* SectionListLayer::barOf(int32_t serverId) const {
    const auto found = std::ranges::find(bars_, serverId, [](const auto& bar) { return bar->server().sectionId; });
    return found == bars_.end() ? nullptr : found->get();
}

void SectionListLayer::onBarTapped(const SectionItemLayer& bar) {
    if (!openBar_) return logInAt(bar.server());
    if (openBar_ == &bar) closeshowChildList();
}

void SectionListLayer::layOutBars() {
    float height = 0;
    for (const auto& bar : bars_) {
        bar->setPosition({ScreenCenter.x, -height});
        height += bar->height();
    }
    SetTotalHeight(height);
}

void SectionListLayer::menuSelectCallBack(int32_t index) {
    beginGameLogin();
    session().serverIndex = index;
    NetMgr::shareNetMgr()->close();
    if (auto* screen = screens().find<SectionLayer>()) screen->add<LoginPopup>();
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
