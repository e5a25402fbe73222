#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "app/template_scene.h"
#include "engine/director.h"
#include "platform/settings.h"
#include "tests/jvm/jvm.h"
#include "tests/support/temporary_folder.h"
#include "tools/server/server.h"

namespace bxxl {
namespace {

using engine::director;

// The whole game, started as the launcher starts it, against a gateway that says nothing. After gameExit the game
// stays until the process ends, as a host ends it then: one game a process, so ctest runs each such test on its own.
class JvmGame : public testing::Test {
protected:
    ~JvmGame() override { jvm::gameExit(); }

    void start(int width, int height, std::vector<std::string> options) {
        static bool started = false;
        ASSERT_FALSE(std::exchange(started, true)) << "a second game in one process: run this test on its own";
        options.insert(options.end(), {"--data", data.path(), "--gateway",
                                       fmt::format("{}:{}", practice::Host, server.gatewayPort())});
        jvm::create(options);
        jvm::callRenderer("nativeInit", "(II)V", width, height);
    }

    TemporaryFolder data;
    practice::Server server;
};

TEST_F(JvmGame, StartsOncePausesResumesAndExits) {
    start(1280, 720, {"--headless"});
    EXPECT_EQ(settings().gateway.port, server.gatewayPort());
    ASSERT_TRUE(jvm::render());
    const std::weak_ptr<engine::Node> scene = director().scene()->weak_from_this();

    jvm::callRenderer("nativeInit", "(II)V", 1280, 720);
    EXPECT_EQ(director().scene(), scene.lock().get());
    EXPECT_EQ(director().frameCount(), 1u);

    const double pausedAt = director().time();
    jvm::callRenderer("nativeOnPause");
    jvm::render();
    EXPECT_EQ(director().time(), pausedAt);
    jvm::callRenderer("nativeOnResume");
    jvm::render();
    EXPECT_GT(director().time(), pausedAt);

    // The game stops, and keeps its scene and its session for the host to end the process.
    jvm::gameExit();
    EXPECT_FALSE(jvm::render());
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(director().scene(), scene.lock().get());
    EXPECT_TRUE(director().isOpen());

    jvm::callRenderer("nativeInit", "(II)V", 1280, 720);
    EXPECT_EQ(director().scene(), scene.lock().get());
    EXPECT_FALSE(jvm::render());
}

class JvmWindow : public JvmGame, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // Clicks with the display's own pointer, and says whether that ended the game.
    static bool clickEnds(engine::Point at, int frames) {
        const engine::Size pixels = director().surfaceSize();
        const std::string command = fmt::format(
            "timeout 20 xdotool search --sync --all --onlyvisible --pid {} --class . mousemove --window %1 {:.0f} "
            "{:.0f} click 1",
            getpid(), at.x / engine::DesignSize.width * pixels.width,
            (1 - at.y / engine::DesignSize.height) * pixels.height);
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        for (int frame = 0; frame < frames; ++frame) {
            if (!jvm::render()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

TEST_P(JvmWindow, ARealClickPressesAButton) {
    const auto [width, height] = GetParam();
    start(width, height, {});
    director().runScene(engine::make<TemplateScene>());
    jvm::render();
    EXPECT_EQ(director().surfaceSize(), engine::Size(width, height));
    EXPECT_FALSE(clickEnds(TemplateScene::CloseButtonAt + engine::Point(0, 100), 10));
    EXPECT_TRUE(clickEnds(TemplateScene::CloseButtonAt, 500));
}

// The design size, and a wider one.
INSTANTIATE_TEST_SUITE_P(, JvmWindow, testing::Values(std::pair(960, 640), std::pair(1280, 720)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.first, size.param.second); });

}  // namespace
}  // namespace bxxl
