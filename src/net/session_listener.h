#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// What the session needs from the screens and the platform, which lie above it. Called on the main thread only.
class SessionListener {
public:
    virtual ~SessionListener() = default;

    // Shows an ordinary prompt.
    virtual void showPrompt(const std::string& text) = 0;
    // Shows the prompt "大侠，你的网速不给力啊".
    virtual void onConnectFailed() = 0;
    // A game server took the connection: closes the prompt.
    virtual void onConnected() = 0;
    // Shows the prompt "人在江湖漂哪有不挨刀的啊，大侠，掉线了!", whose touch leads back to login.
    virtual void onDropped() = 0;
    // The platform logged the player out: goes back to login at once.
    virtual void onLoggedOut() = 0;
    // Whether the loading screen is the current one.
    virtual bool isLoading() = 0;

    virtual int32_t platformId() = 0;
    virtual int32_t channelId() = 0;
    virtual int32_t versionCode() = 0;
};

}  // namespace bxxl
