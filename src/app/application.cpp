#include "app/application.h"

#include "app/answer_table.h"
#include "app/template_scene.h"
#include "character/player_attribute.h"
#include "engine/audio.h"
#include "net/net_mgr.h"
#include "net/player_session.h"
#include "platform/platform_listener.h"

namespace bxxl {
namespace {

constexpr const char* Title = "碧霄行录";
constexpr float FrameSeconds = 1.f / 60;

}  // namespace

Application::Application(Settings settings, engine::Surface surface, JavaSide& java) : surface_(std::move(surface)) {
    surface_.title = Title;
    session().setFrameKey(settings.frameKey);
    setSettings(std::move(settings));
    setJavaSide(&java);
    setAnswers(gatewayAnswers(), gameAnswers());
}

// The screens go first: as they leave, they may still use the session and the Java side.
Application::~Application() {
    engine::audio().end();
    engine::director().close();
    NetMgr::reset();
    g_Player = {};
    setPlatformListener(nullptr);
    setJavaSide(nullptr);
    setSettings({});
}

std::string Application::launch() {
    if (std::string problem = engine::director().open(surface_); !problem.empty()) return problem;
    engine::director().setAnimationInterval(FrameSeconds);
    engine::director().runScene(engine::make<TemplateScene>());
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
