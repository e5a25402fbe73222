/*
 * Runs the whole game and its practice server in one process for a test, and gathers what the test
 * should fail for. The constructor wires the server's gateway and the cache folder into the
 * settings before launch() builds the application. From then on each frame goes through play(),
 * which waits for the line to go quiet and notes unanswered requests, while quit() collects
 * missing pictures. TearDown() reports both sets once the game is gone.
 */
#include "tests/support/journey.h"

#include <cstdio>
#include <cstdlib>

#include "app/application.h"
#include "engine/texture.h"
#include "engine/user_defaults.h"
#include "net/player_session.h"
#include "tests/support/quiet_line.h"
#include "tools/server/features.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr size_t LogLinesOnFailure = 25;

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

engine::Surface headlessSurface(const std::filesystem::path& data) {
    engine::Surface surface{.headless = true, .assets = BXXL_ASSETS_DIR, .writable = data};
    const std::string size(environment("BXXL_SHOT_SIZE"));
    // Each number takes at most five digits, so it cannot overflow an int: "960x640" gives 960 and
    // 640. With the variable unset the surface keeps its default size.
    if (!size.empty() && std::sscanf(size.c_str(), "%5dx%5d", &surface.width, &surface.height) != 2) {
        throw std::invalid_argument("BXXL_SHOT_SIZE must be WIDTHxHEIGHT");
    }
    return surface;
}

// With BXXL_SEEDS=FOLDER, each answer is kept there with the screen that it met, in the form that MessageRig takes.
void saveFuzzSeed(practice::Client& client, std::string_view message) {
    if (client.side() != practice::Side::Game) return;
    const auto screen = static_cast<uint8_t>(screens().layerID());
    // The name holds the first two bytes, the screen and the third byte, so 01 39 02 on screen 5
    // becomes "0139-5-02". A later message with the same four values replaces the file instead of
    // adding one. The message needs at least two bytes.
    const std::string name = fmt::format("{:02x}{:02x}-{}-{:02x}", uint8_t(message[0]), uint8_t(message[1]), screen,
                                         message.size() > 2 ? uint8_t(message[2]) : 0);
    // The zero is the control byte of MessageRig's header, which makes feed() tap nothing
    // afterwards.
    engine::writeFileAtomically(std::filesystem::path(environment("BXXL_SEEDS")) / name,
                                std::string{static_cast<char>(screen), 0} + std::string(message));
}

}  // namespace

Journey::Journey() {
    practice::addFeatures(server);
    launchSettings.gateway = {practice::Host, server.gatewayPort()};
    java.storage = data.path() / "cache";
    std::filesystem::create_directory(java.storage);
    if (!environment("BXXL_SEEDS").empty()) server.onSend = saveFuzzSeed;
}

// Defined here because journey.h only declares Application, and the unique_ptr needs the complete
// type to delete it.
Journey::~Journey() = default;

void Journey::launch() {
    if (application_) throw std::logic_error("the game is running already: use restart() or an UnlaunchedJourney");
    engine::Surface surface = headlessSurface(data.path());
    surface.headless = !windowed;
    application_ = std::make_unique<Application>(launchSettings, std::move(surface), java);
    if (const std::string problem = application_->launch(); !problem.empty()) throw std::runtime_error(problem);
    settle();
}

void Journey::quit() {
    // Gathered at the end of each run, so that a restart in mid-test does not lose what the
    // earlier run lacked.
    std::ranges::copy(engine::textures().missing(), std::back_inserter(missingPictures_));
    application_.reset();
    server.poll();
}

void Journey::restart() {
    quit();
    launch();
}

void Journey::play() {
    // Both values are read before the frame, since playing it may empty the queue and the wait
    // after it may fill it again.
    const ODSocket::Traffic before = session().traffic();
    const bool hadMessages = session().isConnect() && session().hasMessages();
    Frames::play();
    awaitQuietLine(server, session());
    // The ASSERT in awaitQuietLine() only leaves that function, so the exception is what ends the
    // test.
    if (HasFatalFailure()) throw std::runtime_error("the journey cannot go on after a fatal failure");

    // A frame that moved any bytes counts as busy, because answers that came in after
    // Frames::play() are still waiting for a later frame.
    busy_ = hadMessages || session().traffic() != before;
    // Noted as they come, since a test may tell the server to forget its requests.
    unanswered_.insert(server.unanswered().begin(), server.unanswered().end());
}

void Journey::shot(std::string_view name) {
    const std::filesystem::path folder = environment("BXXL_SHOTS");
    if (folder.empty()) return engine::director().render();
    std::filesystem::create_directories(folder);
    player.shot(folder / fmt::format("{}.png", name));
}

void Journey::allowMissingPicture(std::string pathPrefix) {
    allowedMissing_.push_back(std::move(pathPrefix));
}

void Journey::TearDown() {
    // This comes before quit(), which destroys the application whose scene the explanation
    // describes.
    if (HasFailure()) explainFailure();
    quit();

    for (const std::string& path : missingPictures_) {
        const auto allows = [&](const std::string& prefix) { return path.starts_with(prefix); };
        if (std::ranges::none_of(allowedMissing_, allows)) ADD_FAILURE() << "art/ has no picture " << path;
    }
    unanswered_.insert(server.unanswered().begin(), server.unanswered().end());
    for (const MessageId id : unanswered_) {
        ADD_FAILURE() << fmt::format("the practice server has no answer to request {:#06x}", id);
    }
}

void Journey::explainFailure() const {
    const std::vector<std::string> lines = log.lines();
    fmt::print("The log ends with:\n");
    // The minimum is needed because last() must not be asked for more lines than there are.
    for (const std::string& line : std::span(lines).last(std::min(lines.size(), LogLinesOnFailure))) {
        fmt::print("  {}\n", line);
    }
    if (application_) fmt::print("The journey ended here:\n{}\n", player.describe());
}

}  // namespace bxxl
