/*
 * Wires the game together and takes it apart again. The constructor fills the shared state that
 * the rest reads (settings, Java side, listeners, answer lists), launch opens the surface and
 * starts the screens, and the destructor undoes this so that another Application can follow. In
 * between, frames run through the director.
 */
#include "app/application.h"

#include "app/answer_table.h"
#include "app/screen_table.h"
#include "character/player_attribute.h"
#include "engine/audio.h"
#include "net/net_mgr.h"
#include "net/player_session.h"
#include "platform/platform_listener.h"
#include "ui/layer_manage.h"
#include "union/news/union_dynamic_layer.h"

namespace bxxl {
namespace {

constexpr const char* Title = "碧霄行录";
constexpr float FrameSeconds = 1.f / 60;

}  // namespace

Application::Application(Settings settings, engine::Surface surface, JavaSide& java) : surface_(std::move(surface)) {
    surface_.title = Title;
    // Reads frameKey first, since the next line moves settings away.
    session().setFrameKey(settings.frameKey);
    setSettings(std::move(settings));
    setJavaSide(&java);
    session().setListener(&link_);
    setPlatformListener(&link_);
    // Both lists have the same type, so swapping them would still compile.
    setAnswers(gatewayAnswers(), gameAnswers());
    UnionDynamicLayer::startRun();
}

// The screens go first: as they leave, they may still use the session and the Java side.
Application::~Application() {
    engine::audio().end();
    LayerManage::destroyInstance();
    engine::director().close();
    NetMgr::reset();
    // The player's data is global and would otherwise carry over into the next Application.
    g_Player = {};
    setPlatformListener(nullptr);
    setJavaSide(nullptr);
    setSettings({});
}

std::string Application::launch() {
    if (std::string problem = engine::director().open(surface_); !problem.empty()) return problem;
    engine::director().setAnimationInterval(FrameSeconds);
    // A desktop window that is minimised or hidden stands for the phone's background.
    engine::director().setBackgroundHandlers([this] { enterBackground(); }, [this] { enterForeground(); });
    screens().setTables(screenTable(), popupTable());
    screens().start();
    engine::director().runScene(screens().shared_from_this());
    return {};
}

void Application::enterBackground() {
    engine::director().pause();
    engine::audio().pauseMusic();
}

void Application::enterForeground() {
    engine::director().resume();
    engine::audio().resumeMusic();
}

}  // namespace bxxl
