// The practice server on its own. It prints the gateway's port, and runs until its input closes or it is told to end.

#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>

#include "tools/server/features.h"
#include "tools/server/server.h"

namespace {

constexpr std::chrono::milliseconds InputCheckInterval{100};

volatile std::sig_atomic_t terminated = 0;

uint16_t frameKey() {
    const char* setting = std::getenv("BXXL_FRAME_KEY");
    if (!setting || !*setting) return bxxl::DefaultFrameKey;
    const std::string_view text = setting;
    const int base = text.starts_with("0x") || text.starts_with("0X") ? 16 : 10;
    char* end = nullptr;
    const unsigned long key = std::strtoul(setting, &end, base);
    if (*end != '\0' || key > UINT16_MAX)
        throw std::runtime_error("BXXL_FRAME_KEY must be a number from 0 to 65535, decimal or with 0x");
    return static_cast<uint16_t>(key);
}

bool inputClosed() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    char ignored = 0;
    return poll(&input, 1, 0) > 0 && read(STDIN_FILENO, &ignored, 1) <= 0;
}

}  // namespace

int main() try {
    std::signal(SIGTERM, [](int) { terminated = 1; });
    bxxl::practice::Server server(frameKey());
    bxxl::practice::addFeatures(server);
    fmt::print("{}\n", server.gatewayPort());
    std::fflush(stdout);
    while (!terminated && !inputClosed()) server.poll(InputCheckInterval);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "practice server: {}\n", error.what());
    return EXIT_FAILURE;
}
