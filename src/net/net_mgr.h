#pragma once

#include <functional>
#include <string>

#include "engine/node.h"

namespace bxxl {

// The pump that ties the session to the frame loop. Each frame it runs the work of other threads,
// then delivers one message or reports a lost connection.
class NetMgr : public engine::Node {
public:
    // The first call starts the pump.
    static NetMgr* shareNetMgr();
    // Hands work to the main thread, from any thread. It waits until the pump runs.
    static void post(std::function<void()> task);
    // Returns the pump and the session to how the library was loaded, so that the game can start again in this process.
    static void reset();

    void init() override;
    void run();
    void connect(const std::string& host, int port);
    void close();
};

}  // namespace bxxl
