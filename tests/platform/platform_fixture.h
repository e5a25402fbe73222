/*
 * Extends the session fixture for platform code with a temporary data folder and a second
 * listener. Both listeners write to one list, so the order of their calls can be compared. pump()
 * runs the network manager once without an engine frame.
 */
#pragma once

#include "engine/user_defaults.h"
#include "platform/platform_listener.h"
#include "tests/net/session_fixture.h"
#include "tests/support/temporary_folder.h"

namespace bxxl {

// Adds an empty data folder, and puts what the platform tells the screens in `events` too.
class PlatformTest : public SessionTest, private PlatformListener {
protected:
    PlatformTest() {
        engine::setWritablePath(data.path());
        setPlatformListener(this);
    }
    // Undone before `data` and the listener are destroyed, so that neither is used afterwards.
    ~PlatformTest() override {
        setPlatformListener(nullptr);
        engine::setWritablePath({});
    }

    void pump() {
        NetMgr::shareNetMgr()->run();
        settle();
    }

    TemporaryFolder data;

private:
    void deliverHead(HeadTarget target, int roleId, const std::string& path) override {
        events.push_back(fmt::format("head {} of {}: {}", static_cast<int>(target), roleId, path));
    }
    void onOwnHeadChanged() override { events.push_back("own head changed"); }
    void onPaid() override { events.push_back("paid"); }
    void onExitRequested() override { events.push_back("exit requested"); }
};

}  // namespace bxxl
