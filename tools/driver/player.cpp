/*
 * Turns orders into touches and keys for the director, and looks at the scene through a fresh
 * SceneView. Taps by name share one path: lookFor() plays frames until the targets are within
 * reach, touch() puts the finger down and asks the view what got in the way, and lift() ends the
 * touch and settles. The const queries look once and play no frame. What cannot be done throws
 * Stuck, through fail() where the state of the screen helps to explain it.
 */
#include "tools/driver/player.h"

#include <fmt/format.h>

#include "engine/director.h"
#include "engine/log.h"
#include "tools/driver/scene_view.h"
#include "ui/layer_manage.h"

namespace bxxl::driver {
namespace {

using engine::director;
using engine::Point;

constexpr int PressFrames = 2;
constexpr int DragFrames = 12;
constexpr int SlideFrames = 9;           // a slide's 0.1 s, and some to spare
constexpr int LongestSettling = 600;     // frames: a game that never stops talking must not hang its player
constexpr float GlanceSeconds = 1;       // a blinking target is back within this
constexpr float SameLineTolerance = 10;  // design units

int framesIn(float seconds) {
    // Rounded, since a quotient of floats may fall just short of the whole number: 0.1 s is 6
    // frames, not 5.
    return static_cast<int>(std::lround(seconds / FrameSeconds));
}

void sortForReading(std::vector<Sight>& sights) {
    std::ranges::stable_sort(sights, std::greater(), [](const Sight& sight) { return sight.center().y; });
    for (auto line = sights.begin(); line != sights.end();) {
        // The tolerance counts from the topmost sight of the line and does not add up. With
        // centres at 400, 392 and 385 the limit is 390, so the first two share a line and 385
        // starts the next, though it is only 7 below its neighbour.
        const float bottom = line->center().y - SameLineTolerance;
        const auto next = std::find_if(line, sights.end(), [&](const Sight& s) { return s.center().y < bottom; });
        std::ranges::stable_sort(line, next, std::less(), [](const Sight& sight) { return sight.center().x; });
        line = next;
    }
}

// Rows are wide and low, so being in the anchor's row counts for more than being in its column.
float distanceInRows(Point a, Point b) {
    // A match 200 units along the row is 200 away, one 30 units above is 300, so the one in the
    // row wins.
    constexpr float RowWeight = 10;
    return std::hypot(a.x - b.x, (a.y - b.y) * RowWeight);
}

// Keeps the order of first appearance. The set only views the strings, which `names` holds until
// the end.
std::string listOnce(const std::vector<std::string>& names) {
    std::set<std::string_view> listed;
    std::string list;
    for (const std::string& name : names) {
        if (listed.insert(name).second) list += fmt::format(" {:?}", name);
    }
    return list.empty() ? " none" : list;
}

}  // namespace

void Player::tap(Point point) {
    if (!director().visibleRect().contains(point)) fail(fmt::format("({}, {}) is off the screen.", point.x, point.y));
    engine::log("player: tap (%g, %g)", point.x, point.y);
    director().touchBegan(point);
    lift(point);
}

void Player::tap(std::string_view target) {
    const SceneView view = lookFor({target});
    // lookFor() returns only with a candidate for each target, so back() has something to return:
    // the frontmost.
    tap(view, view.candidates(target).back());
}

void Player::tap(std::string_view target, size_t index) {
    const SceneView view = lookFor({target});
    std::vector<Sight> sights = view.candidates(target);
    // Counts candidates, not all matches: where a whole text is within reach, those that merely
    // contain the target have no index.
    if (index >= sights.size()) {
        fail(fmt::format("\"{}\" has no match with index {}: {} within reach.", target, index, sights.size()));
    }
    sortForReading(sights);
    tap(view, sights[index]);
}

void Player::tapNear(std::string_view target, std::string_view anchor) {
    const SceneView view = lookFor({anchor, target});
    const Sight near = view.candidates(anchor).back();
    tap(view, std::ranges::min(view.candidates(target), std::less(), [&](const Sight& sight) {
            // The pair compares steps first, so the distance on the screen decides only between
            // matches equally close in the scene graph.
            return std::pair(view.stepsToSharedParent(near, sight), distanceInRows(sight.center(), near.center()));
        }));
}

bool Player::tryTap(std::string_view target) {
    // A target that is not within reach still throws from here; only an obstacle gives false.
    const SceneView view = lookFor({target});
    return touch(view, view.candidates(target).back()).empty();
}

void Player::tap(const SceneView& view, const Sight& sight) {
    if (const std::string obstacle = touch(view, sight); !obstacle.empty()) {
        fail(fmt::format("\"{}\" at ({:.0f}, {:.0f}) {}.", sight.name, sight.center().x, sight.center().y, obstacle));
    }
}

std::string Player::touch(const SceneView& view, const Sight& sight) {
    const Point point = sight.center();
    // A text may be one that was typed, which has no place in the log.
    engine::log("player: tap %s at (%.0f, %.0f)", sight.kind == Sight::Kind::Picture ? sight.name : "a text", point.x,
                point.y);
    director().touchBegan(point);
    // Must come between touch down and lift, while the claims of this touch stand. The view dates
    // from before the touch, so it judges the scene that the finger was aimed at. A touch that
    // went astray is cancelled before the lift.
    std::string obstacle = view.obstacle(sight, director().touchClaimants());
    if (!obstacle.empty()) director().cancelTouch();
    lift(point);
    return obstacle;
}

void Player::lift(Point point) {
    // The press lasts two frames, so the game sees the finger down before it goes up.
    if (!timeStill_) playFrames(PressFrames);
    director().touchEnded(point);
    settleUnlessStill();
}

void Player::settleUnlessStill() {
    if (!timeStill_) settle();
}

void Player::drag(Point from, Point to) {
    drag({from, to});
}

void Player::drag(std::initializer_list<Point> path) {
    if (path.size() < 2) fail("A drag needs two points.");
    const Point from = *path.begin();
    // Only the start has to be on the screen; later points may lie beyond it.
    if (!director().visibleRect().contains(from)) fail(fmt::format("({}, {}) is off the screen.", from.x, from.y));
    director().touchBegan(from);
    for (auto leg = path.begin(); std::next(leg) != path.end(); ++leg) {
        const Point start = *leg, end = *std::next(leg);
        engine::log("player: drag (%g, %g) to (%g, %g)", start.x, start.y, end.x, end.y);
        for (int step = 1; step <= DragFrames; ++step) {
            if (!timeStill_) frames_.play();
            // Step 1 of a leg from 0 to 120 moves to 10, and step 12 lands on the end itself,
            // where the next leg starts with the finger still down.
            director().touchMoved(start + (end - start) * (static_cast<float>(step) / DragFrames));
        }
    }
    lift(*std::prev(path.end()));
}

void Player::type(std::string_view text) {
    while (!text.empty()) {
        // Cuts off a run of plain characters, or a single control character when one comes first:
        // "ab\n\bc" goes in as "ab", "\n", "\b" and "c". The minimum of 1 keeps the loop moving.
        const std::string_view keys = text.substr(0, std::max<size_t>(1, text.find_first_of("\b\n")));
        if (!(keys == "\b" ? director().deleteBackward() : director().typeText(keys))) {
            // Pieces before this one have already been typed.
            fail("Nothing has the keyboard.");
        }
        text.remove_prefix(keys.size());
    }
    settleUnlessStill();
}

void Player::back() {
    engine::log("player: back");
    director().pressKey(engine::Key::Back);
    settleUnlessStill();
}

void Player::playFrames(int count) {
    for (int frame = 0; frame < count; ++frame) frames_.play();
}

void Player::run(float seconds) {
    // Uses rush(), so a long run need not take its time on the clock, and goes on even while time
    // stands still.
    for (int left = framesIn(seconds); left > 0 && !director().hasEnded(); --left) frames_.rush();
}

void Player::settle() {
    // Calm frames must follow each other: if only the fifth is busy, the count starts again and
    // settling takes 14 frames. At the limit it returns without failing.
    for (int frame = 0, calm = 0; calm < SlideFrames && frame < LongestSettling; ++frame) {
        frames_.play();
        calm = frames_.busy() ? 0 : calm + 1;
    }
}

bool Player::playUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and after each one, so a condition that
    // already holds costs no frame, and zero seconds still give it one test.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left == 0 || director().hasEnded()) return false;
        frames_.play();
    }
    return true;
}

void Player::waitFor(std::string_view target) {
    waitUntil([&] { return sees(target); }, fmt::format("\"{}\"", target));
}

void Player::waitFor(ScreenId screen) {
    // The parameter hides the method of the same name, hence `this->`.
    waitUntil([&] { return this->screen() == screen; }, fmt::format("screen {}", static_cast<int>(screen)));
}

void Player::waitUntil(const std::function<bool()>& condition, std::string_view what) {
    if (!playUntil(condition, Patience)) fail(fmt::format("Waited in vain for {}.", what));
    // Settles even while time stands still, unlike the actions.
    settle();
}

SceneView Player::lookFor(std::initializer_list<std::string_view> targets) {
    SceneView view;
    const auto firstAbsent = [&] {
        view = SceneView();
        return std::ranges::find_if(targets, [&](std::string_view target) { return view.candidates(target).empty(); });
    };
    // A target that is there at once costs no time. A missing one lets up to 60 frames pass, even
    // while time stands still.
    if (playUntil([&] { return firstAbsent() == targets.end(); }, GlanceSeconds)) return view;

    // No frame has run since the last test, so one target is still absent and the result can be
    // dereferenced. An absent target that has matches can only be out of reach, as the other rules
    // for candidates never leave an empty list.
    const std::string_view target = *firstAbsent();
    const std::vector<Sight> sights = view.matches(target);
    if (sights.empty()) fail(fmt::format("\"{}\" is not shown.", target));
    const Point point = sights.back().center();
    fail(fmt::format("\"{}\" at ({:.0f}, {:.0f}) is {}.", target, point.x, point.y,
                     director().visibleRect().contains(point) ? "clipped away" : "off the screen"));
}

Point Player::find(std::string_view target) {
    return lookFor({target}).candidates(target).back().center();
}

size_t Player::count(std::string_view target) const {
    // Goes by view, not by reach: a picture with only its edge showing counts here, though a tap
    // on its centre would fail.
    return std::ranges::count_if(SceneView().matches(target), &Sight::inView);
}

std::vector<std::string> Player::texts() const {
    return SceneView().names(Sight::Kind::Text);
}

std::vector<std::string> Player::pictures() const {
    return SceneView().names(Sight::Kind::Picture);
}

std::vector<Sight> Player::nodes() const {
    return SceneView().inView();
}

std::vector<Sight> Player::nodes(std::string_view target) const {
    std::vector<Sight> found = SceneView().matches(target);
    std::erase_if(found, std::not_fn(&Sight::inView));
    return found;
}

Sight Player::node(std::string_view target) const {
    const std::vector<Sight> found = nodes(target);
    if (found.empty()) fail(fmt::format("\"{}\" is not in view.", target));
    // Searched from the front. With "Play" behind "Play again", the target "Play" gives the first.
    // A picture matches by its full path only, so it counts as whole.
    const auto whole = std::ranges::find_if(found.rbegin(), found.rend(), [&](const Sight& sight) {
        return sight.kind == Sight::Kind::Picture || sight.name == target;
    });
    return whole != found.rend() ? *whole : found.back();
}

ScreenId Player::screen() const {
    return screens().currentScreen();
}

std::vector<int> Player::popups() const {
    return screens().openPopups();
}

std::string Player::describe() const {
    // fail() calls this, so nothing in here may fail in turn, as node() can.
    return fmt::format("Screen {}, popups [{}]\nTexts:{}\nPictures:{}", screens().layerID(), fmt::join(popups(), ", "),
                       listOnce(texts()), listOnce(pictures()));
}

void Player::shot(const std::filesystem::path& png) {
    // Thrown directly, as the state of the screen does not explain a file that cannot be written.
    if (!director().saveScreenshot(png)) throw Stuck(fmt::format("Cannot write {}.", png.string()));
}

void Player::fail(std::string_view reason) const {
    throw Stuck(fmt::format("{}\n{}", reason, describe()));
}

}  // namespace bxxl::driver
