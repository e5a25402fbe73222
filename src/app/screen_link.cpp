/*
 * Hands events from the session and the platform to the screens, and answers a few questions in
 * return. Application registers one ScreenLink as both listeners. It keeps no state: each call
 * asks screens() or a platform getter anew, so nothing here has to be updated when the screen
 * changes.
 */
#include "app/screen_link.h"

#include "platform/java_bridge.h"
#include "ui/layer_manage.h"
#include "union/hub/union_control_layer.h"

namespace bxxl {

void ScreenLink::showPrompt(const std::string& text) {
    screens().popupPrompt(text);
}

void ScreenLink::onConnectFailed() {
    screens().popupPrompt("大侠，你的网速不给力啊");
}

void ScreenLink::onConnected() {
    screens().closePrompt();
}

// Unlike the prompt for a failed connection, this one is opened in ExitToLogin mode.
void ScreenLink::onDropped() {
    screens().popupPrompt("人在江湖漂哪有不挨刀的啊，大侠，掉线了!", PromptMode::ExitToLogin);
}

void ScreenLink::onLoggedOut() {
    screens().exitToLogin();
}

bool ScreenLink::isLoading() {
    return screens().isLoadingLayer();
}

int32_t ScreenLink::platformId() {
    return getPlatId();
}

int32_t ScreenLink::channelId() {
    return getChannelId();
}

int32_t ScreenLink::versionCode() {
    return getVersionCode();
}

void ScreenLink::deliverHead(HeadTarget target, int roleId, const std::string& path) {
    switch (target) {
        case HeadTarget::Own: return screens().updataOwnHead(path);
        case HeadTarget::PlayerRow: return screens().setPlayerHeadPath(roleId, path);
        case HeadTarget::ChatLine: return screens().setChatHandPath(roleId, path);
        case HeadTarget::UnionList: return screens().unionListSetHeadPath(roleId, path);
        case HeadTarget::UnionManage:
            // The pointer is null when there is no union hub, and the path is then dropped. The
            // same holds for the two cases below.
            if (auto* hub = screens().getUnionControlInstance()) hub->manageNetHead(roleId, path);
            return;
        case HeadTarget::UnionApplicants:
            if (auto* hub = screens().getUnionControlInstance()) hub->netApplyHeadPath(roleId, path);
            return;
        case HeadTarget::UnionMembers:
            if (auto* hub = screens().getUnionControlInstance()) hub->netMemberHeadPath(roleId, path);
            return;
    }
}

void ScreenLink::onOwnHeadChanged() {
    screens().noteUpdataOwnHead();
}

void ScreenLink::onPaid() {
    screens().disMissLoading();
    screens().closePopup();
}

void ScreenLink::onExitRequested() {
    screens().exitGame();
}

}  // namespace bxxl
