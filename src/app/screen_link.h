#pragma once

#include "net/session_listener.h"
#include "platform/platform_listener.h"

namespace bxxl {

// Carries what the session and the platform have to tell up to the screens.
class ScreenLink : public SessionListener, public PlatformListener {
public:
    void showPrompt(const std::string& text) override;
    void onConnectFailed() override;
    void onConnected() override;
    void onDropped() override;
    void onLoggedOut() override;
    bool isLoading() override;
    int32_t platformId() override;
    int32_t channelId() override;
    int32_t versionCode() override;

    void deliverHead(HeadTarget target, int roleId, const std::string& path) override;
    void onOwnHeadChanged() override;
    void onPaid() override;
    void onExitRequested() override;
};

}  // namespace bxxl
