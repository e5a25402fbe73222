// The practice server on its own. It prints the gateway's port, and runs until its input closes or it is told to end.

#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>

#include "platform/settings.h"
#include "tools/server/features.h"
#include "tools/server/server.h"

namespace {

constexpr std::chrono::milliseconds InputCheckInterval{100};

volatile std::sig_atomic_t terminated = 0;

bool inputClosed() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    char ignored = 0;
    return poll(&input, 1, 0) > 0 && read(STDIN_FILENO, &ignored, 1) <= 0;
}

}  // namespace

int main() try {
    std::signal(SIGTERM, [](int) { terminated = 1; });
    bxxl::Settings settings;
    if (const std::string problem = bxxl::readSettings(settings); !problem.empty()) throw std::runtime_error(problem);
    bxxl::practice::Server server(settings.frameKey);
    bxxl::practice::addFeatures(server);
    fmt::print("{}\n", server.gatewayPort());
    std::fflush(stdout);
    while (!terminated && !inputClosed()) server.poll(InputCheckInterval);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "bxxl-server: {}\n", error.what());
    return EXIT_FAILURE;
}
