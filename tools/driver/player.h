#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "tools/driver/frames.h"
#include "tools/driver/scene_view.h"
#include "ui/ids.h"

namespace bxxl::driver {

// What a player throws when it cannot do as it was told. The text says why, and what is on the screen instead.
class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays the running game as a person does: it looks at the scene, and its touches go through the real dispatcher.
// Every action ends with settle(), unless time stands still. Points are design units, y up.
//
// A target is a picture's path, or part of a text; a button also goes by its normal picture while it shows another.
// Of several matches a whole text wins over a part, then the frontmost. A tap lands on the target's centre, and fails
// when that is off the screen, clipped away or covered, or when the target is a button that does not take it.
class Player {
public:
    static constexpr float Patience = 20;  // game seconds

    explicit Player(Frames& frames) : frames_(frames) {}

    // While time stands still, only run() and the waits let game time pass: a tap is a touch down and up with no frame
    // between, a drag's moves follow each other at once, and no action settles.
    void holdTime(bool still) { timeStill_ = still; }

    void tap(engine::Point point);
    void tap(std::string_view target);
    // The match with this index in reading order: from the top, and in a line from the left. The first is 0.
    void tap(std::string_view target, size_t index);
    // The match nearest to another target, such as the button in the row that bears a name: nearest in the scene
    // graph first, then on the screen.
    void tapNear(std::string_view target, std::string_view anchor);
    // False, where tap() would fail, for a target that is there but covered or disabled.
    [[nodiscard]] bool tryTap(std::string_view target);
    void drag(engine::Point from, engine::Point to);
    // A drag that passes through each point in turn, at the pace of a straight one on every leg.
    void drag(std::initializer_list<engine::Point> path);
    // Into whatever has the keyboard. "\n" is Enter and "\b" is Backspace.
    void type(std::string_view text);
    void back();

    // Lets this much game time pass.
    void run(float seconds);
    // Lets a slide finish and, where the frames can tell, the exchanges with the server.
    void settle();
    void waitFor(std::string_view target);
    void waitFor(ScreenId screen);
    // `what` completes "Waited in vain for …".
    void waitUntil(const std::function<bool()>& condition, std::string_view what = "the condition");

    // Seen is what is shown and at least partly in view, even behind a popup.
    bool sees(std::string_view target) const { return count(target) > 0; }
    size_t count(std::string_view target) const;
    std::vector<std::string> texts() const;
    std::vector<std::string> pictures() const;
    // The pictures and texts in view as they are drawn, from back to front; with a target, those that match it.
    std::vector<Sight> nodes() const;
    std::vector<Sight> nodes(std::string_view target) const;
    // Of the matches in view a whole text wins over a part, then the frontmost. Fails when there is none.
    Sight node(std::string_view target) const;
    ScreenId screen() const;
    // The tags of the slots that hold a popup.
    std::vector<int> popups() const;
    // Where tap(target) would land.
    engine::Point find(std::string_view target);
    // All that is seen, for a message.
    std::string describe() const;
    void shot(const std::filesystem::path& png);

private:
    [[noreturn]] void fail(std::string_view reason) const;
    void playFrames(int count);
    bool playUntil(const std::function<bool()>& condition, float seconds);
    // The scene once the targets are within reach.
    SceneView lookFor(std::initializer_list<std::string_view> targets);
    // Returns the obstacle, if there was one.
    std::string touch(const SceneView& view, const Sight& sight);
    void tap(const SceneView& view, const Sight& sight);
    void lift(engine::Point point);
    void settleUnlessStill();

    Frames& frames_;
    bool timeStill_ = false;
};

}  // namespace bxxl::driver
