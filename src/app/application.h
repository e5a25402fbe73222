#pragma once

#include <string>

#include "app/screen_link.h"
#include "engine/director.h"
#include "platform/java_side.h"
#include "platform/settings.h"

namespace bxxl {

// The running game: plugs the layers together and gives the director its scene. Whoever owns it drives the frames
// through engine::director(). There is one at a time; once it is destroyed another may start afresh.
class Application {
public:
    // `java` must outlive the application.
    Application(Settings settings, engine::Surface surface, JavaSide& java);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // Opens the surface and shows the first screen. Returns what went wrong, in one line, or an empty text.
    [[nodiscard]] std::string launch();

    void enterBackground();
    void enterForeground();

private:
    engine::Surface surface_;
    ScreenLink link_;
};

}  // namespace bxxl
