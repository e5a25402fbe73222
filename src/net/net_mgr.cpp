/*
 * Drives the session from a node that the director runs apart from the scene. Other threads leave
 * work in a locked queue, and run() empties it before it looks at the connection, so that work
 * comes ahead of the next message. Connecting and closing go straight to the session.
 */
#include "net/net_mgr.h"

#include "engine/director.h"
#include "engine/log.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

constexpr std::string_view PumpTimer = "pump";

// Work that other threads have left for the main thread.
class TaskQueue {
public:
    void add(std::function<void()> task) {
        const std::scoped_lock guard(lock_);
        tasks_.push_back(std::move(task));
    }

    std::vector<std::function<void()>> takeAll() {
        const std::scoped_lock guard(lock_);
        // Takes the list out under the lock, so tasks run without it. A task may therefore post
        // another, which waits for the next run().
        return std::exchange(tasks_, {});
    }

private:
    std::mutex lock_;
    std::vector<std::function<void()>> tasks_;
};

TaskQueue tasks;
std::weak_ptr<NetMgr> runningPump;  // the director owns it

}  // namespace

NetMgr* NetMgr::shareNetMgr() {
    auto pump = runningPump.lock();
    if (!pump) {
        runningPump = pump = engine::make<NetMgr>();
        engine::director().runDetached(pump);
    }
    return pump.get();
}

void NetMgr::post(std::function<void()> task) {
    tasks.add(std::move(task));
}

void NetMgr::reset() {
    // Forgetting the pump makes the next shareNetMgr() start a new one.
    if (const auto pump = std::exchange(runningPump, {}).lock()) pump->unschedule(PumpTimer);
    // Tasks still waiting are dropped without being run.
    tasks.takeAll();
    session().reset();
}

void NetMgr::init() {
    if (session().init()) schedule(PumpTimer, 0, [this] { run(); });
}

void NetMgr::run() {
    for (const auto& task : tasks.takeAll()) task();

    if (session().isConnect()) {
        session().Run();
    } else if (session().isDisConnect()) {
        session().OnDisConnection();
    }
}

void NetMgr::connect(const std::string& host, int port) {
    engine::log("connect: %s:%d", host, port);
    // Only the gateway's address is remembered; connecting in another phase leaves it as it was.
    if (session().phase == Phase::Gateway) {
        session().gatewayHost = host;
        session().gatewayPort = port;
    }
    session().Create();
    engine::log("Create socket");
    if (session().Connect(host, static_cast<uint16_t>(port))) {
        engine::log("Connect socket");
        session().OnConnection();
    } else {
        engine::log("Connect socket failed");
        session().OnDisConnect();
    }
}

void NetMgr::close() {
    session().Close();
    ODSocket::Clean();
}

}  // namespace bxxl
