/*
 * Makes the actions that change a node over time. Most factories wrap a function in a Tween; the
 * others combine actions into a Sequence, Together, Repeat or Ease. start reads the node's state,
 * and seek then brings the node to a given time since that start, each combining class working out
 * the time for its own children. Progress is kept inside the action object, so one object cannot
 * serve two runs at once. A callback may stop the run during any seek, which is why the loops test
 * run.stopped before going on.
 */
#include "engine/actions.h"

#include <array>
#include <limits>

#include "engine/action.h"
#include "engine/sprite.h"

namespace engine::act {
namespace {

// Serves both as the length of an action without end and as a time by which every finite action is
// over.
constexpr double Endless = std::numeric_limits<double>::infinity();

// Applies a progress of 0 to 1 to the node it was made for.
using Step = std::function<void(float)>;

// An action that makes its step when it starts, from the node's state at that moment.
class Tween : public Action {
public:
    Tween(float seconds, std::function<Step(Node&)> begin) : Action(seconds), begin_(std::move(begin)) {}

    // begin_ runs here and not when the action is made, so an action late in a sequence starts
    // from where the earlier ones left the node. The step goes into a new object, which leaves one
    // that is still running intact.
    void start(Node& node) override { step_ = std::make_shared<Step>(begin_(node)); }
    void seek(ActionRun&, double seconds) override {
        const auto step = step_;  // it may start this action again
        (*step)(progressAt(seconds));
    }

private:
    std::function<Step(Node&)> begin_;
    std::shared_ptr<Step> step_;
};

class Sequence : public Action {
public:
    // The base is initialised before the members, so the total is taken before the vector is moved
    // from.
    explicit Sequence(std::vector<ActionPtr> actions) : Action(total(actions)), actions_(std::move(actions)) {}

    void start(Node& node) override {
        current_ = 0;
        currentStart_ = 0;
        if (!actions_.empty()) actions_.front()->start(node);
    }

    // One call may finish several actions and hands on the time left over: with lengths of 0.5 and
    // 1, a seek to 0.7 ends the first and brings the second to 0.2.
    void seek(ActionRun& run, double seconds) override {
        // Rounding in the differences below could otherwise leave the last action just short of
        // its end, and seek is not called again.
        if (isOverAt(seconds)) seconds = Endless;
        while (current_ < actions_.size()) {
            Action& action = *actions_[current_];
            const double elapsed = seconds - currentStart_;
            action.seek(run, elapsed);
            if (run.stopped || !action.isOverAt(elapsed)) return;
            currentStart_ += action.duration();
            // Started only now, so that it reads the state in which the one before left the node.
            if (++current_ < actions_.size()) actions_[current_]->start(run.node);
        }
    }

private:
    static double total(const std::vector<ActionPtr>& actions) {
        double seconds = 0;
        for (const auto& action : actions) seconds += action->duration();
        return seconds;
    }

    std::vector<ActionPtr> actions_;
    size_t current_ = 0;
    double currentStart_ = 0;
};

class Together : public Action {
public:
    explicit Together(std::vector<ActionPtr> actions) : Action(longest(actions)), actions_(std::move(actions)) {}

    void start(Node& node) override {
        over_.assign(actions_.size(), false);
        // All start from the same state, before any of them has changed the node.
        for (const auto& action : actions_) action->start(node);
    }

    void seek(ActionRun& run, double seconds) override {
        for (size_t i = 0; i < actions_.size() && !run.stopped; ++i) {
            if (over_[i]) continue;
            // Marked before the seek: a callback in it may start this action again, and a later
            // mark would overwrite the fresh one.
            over_[i] = actions_[i]->isOverAt(seconds);
            actions_[i]->seek(run, seconds);
        }
    }

private:
    static double longest(const std::vector<ActionPtr>& actions) {
        double seconds = 0;
        for (const auto& action : actions) seconds = std::max(seconds, action->duration());
        return seconds;
    }

    std::vector<ActionPtr> actions_;
    std::vector<bool> over_;
};

class Repeat : public Action {
public:
    Repeat(ActionPtr action, double times)
        : Action(times == Endless ? Endless : action->duration() * times), action_(std::move(action)), times_(times) {}

    void start(Node& node) override {
        done_ = 0;
        if (times_ > 0) action_->start(node);
    }

    void seek(ActionRun& run, double seconds) override {
        if (isOverAt(seconds)) seconds = Endless;
        // An instant action repeated for ever runs once a frame.
        const bool onceAFrame = times_ == Endless && action_->isOverAt(0);
        while (done_ < times_) {
            // With a length of 0.5, a seek to 1.2 passes two rounds and brings the third to 0.2.
            // The first round skips the product, as 0 times an endless length is not a number.
            const double elapsed = done_ == 0 ? seconds : seconds - done_ * action_->duration();
            action_->seek(run, elapsed);
            if (run.stopped || !action_->isOverAt(elapsed)) return;
            if (++done_ < times_) action_->start(run.node);
            // Without this the loop would never end, since a round of length 0 uses up no time.
            if (onceAFrame) return;
        }
    }

private:
    ActionPtr action_;
    double times_;
    double done_ = 0;
};

// Runs an action along a curve that maps 0..1 onto 0..1.
class Ease : public Action {
public:
    Ease(ActionPtr action, std::function<float(float)> curve)
        : Action(action->duration()), action_(std::move(action)), curve_(std::move(curve)) {}

    void start(Node& node) override { action_->start(node); }
    void seek(ActionRun& run, double seconds) override {
        // At the end the curve is left out, so the action finishes exactly. An endless action has
        // no progress to bend and runs at its plain speed.
        if (isOverAt(seconds) || duration() == Endless) return action_->seek(run, seconds);
        // A curve may touch 1 early, and the action must not take that for its end.
        action_->seek(run, std::min(curve_(progressAt(seconds)) * duration(), duration() - 2 * TimeTolerance));
    }

private:
    ActionPtr action_;
    std::function<float(float)> curve_;
};

ActionPtr change(float seconds, std::function<Step(Node&)> begin) {
    return std::make_shared<Tween>(seconds, std::move(begin));
}

ActionPtr ease(ActionPtr action, std::function<float(float)> curve) {
    return std::make_shared<Ease>(std::move(action), std::move(curve));
}

// The steps made here hold the node by reference and must not run once it is gone.
Step moving(Node& node, Point to) {
    return [&node, from = node.position(), to](float t) {
        node.setPosition({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)});
    };
}

Step turning(Node& node, float from, float to) {
    return [&node, from, to](float t) { node.setRotation(std::lerp(from, to, t)); };
}

Step fading(Node& node, uint8_t from, uint8_t to) {
    // Set at the start and not at the first seek, so a node that fades in from 0 does not show for
    // a moment.
    node.setOpacity(from);
    return [&node, from, to](float t) { node.setOpacity(static_cast<uint8_t>(std::lround(from + (to - from) * t))); };
}

// A fall and three ever smaller rebounds.
float bounceOut(float t) {
    struct Arc {
        float end, middle, lowest;
    };
    constexpr float Span = 2.75;
    constexpr std::array<Arc, 4> Arcs{{{1, 0, 0}, {2, 1.5, 0.75}, {2.5, 2.25, 0.9375}, {Span, 2.625, 0.984375}}};
    // Each arc is a parabola that is back at 1 where the next begins, so there is no jump. At t =
    // 0.5, x is 1.375 in the second arc: 0.125 squared plus 0.75 is about 0.766.
    const float x = t * Span;
    for (const Arc& arc : Arcs) {
        if (x < arc.end) return (x - arc.middle) * (x - arc.middle) + arc.lowest;
    }
    // Reached at t = 1, where x equals the end of the last arc.
    return 1;
}

}  // namespace

ActionPtr moveTo(float seconds, Point position) {
    return change(seconds, [=](Node& node) { return moving(node, position); });
}

ActionPtr moveBy(float seconds, Point offset) {
    // The target is worked out at the start, so each repetition moves on from the last.
    return change(seconds, [=](Node& node) { return moving(node, node.position() + offset); });
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float x, float y) {
    return change(seconds, [=](Node& node) -> Step {
        return [&node, fromX = node.scaleX(), fromY = node.scaleY(), x, y](float t) {
            node.setScale(std::lerp(fromX, x, t), std::lerp(fromY, y, t));
        };
    });
}

ActionPtr rotateTo(float seconds, float degrees) {
    // Turns straight through the numbers and not the shorter way round: from 10 to 350 is a turn
    // of 340 degrees.
    return change(seconds, [=](Node& node) { return turning(node, node.rotation(), degrees); });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return change(seconds, [=](Node& node) { return turning(node, node.rotation(), node.rotation() + degrees); });
}

ActionPtr fadeTo(float seconds, uint8_t opacity) {
    return change(seconds, [=](Node& node) { return fading(node, node.opacity(), opacity); });
}

ActionPtr fadeIn(float seconds) {
    // Begins at 0 whatever the opacity is now; fadeTo is the one that begins at the current value.
    return change(seconds, [](Node& node) { return fading(node, 0, 255); });
}

ActionPtr fadeOut(float seconds) {
    return change(seconds, [](Node& node) { return fading(node, 255, 0); });
}

ActionPtr blink(float seconds, int times) {
    return change(seconds, [=](Node& node) -> Step {
        return [&node, wasVisible = node.isVisible(), times](float t) {
            // Each blink hides the node for its first half and shows it for the second. Progress
            // is exactly 1 at the end, so the comparison holds and the node gets its old
            // visibility back.
            node.setVisible(t == 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.f) >= 0.5f);
        };
    });
}

ActionPtr animate(std::vector<SpriteFrame> frames, float secondsPerFrame) {
    // Taken before the frames are moved away.
    const auto count = static_cast<float>(frames.size());
    const auto shared = std::make_shared<const std::vector<SpriteFrame>>(std::move(frames));
    return change(secondsPerFrame * count, [=](Node& node) -> Step {
        return [sprite = dynamic_cast<Sprite*>(&node), shared, count](float t) {
            // With 4 frames, t = 1 would give index 4, so it is held at 3. A node that is not a
            // sprite, or an empty list, just lets the time pass.
            if (sprite && count > 0) sprite->setFrame((*shared)[static_cast<size_t>(std::min(t * count, count - 1))]);
        };
    });
}

ActionPtr tween(float seconds, std::function<void(float)> apply) {
    // Shared, so that a callback with state keeps it from one repetition to the next.
    const auto shared = std::make_shared<Step>(std::move(apply));
    return change(seconds, [shared](Node&) -> Step {
        return [shared](float t) {
            if (*shared) (*shared)(t);
        };
    });
}

ActionPtr delay(float seconds) {
    // The empty function is tested before each call, so nothing happens but the passing of time.
    return tween(seconds, {});
}

ActionPtr call(Callback callback) {
    // A length of 0 is over at the first seek, so the callback runs once in each run.
    return tween(0, [callback = std::move(callback)](float) {
        if (callback) callback();
    });
}

ActionPtr removeSelf() {
    return change(0, [](Node& node) -> Step { return [&node](float) { node.removeFromParent(); }; });
}

ActionPtr sequence(std::vector<ActionPtr> actions) {
    // Null entries drop out, here and in together, so an optional action may be passed as null.
    std::erase(actions, nullptr);
    return std::make_shared<Sequence>(std::move(actions));
}

ActionPtr together(std::vector<ActionPtr> actions) {
    std::erase(actions, nullptr);
    return std::make_shared<Together>(std::move(actions));
}

ActionPtr repeat(ActionPtr action, int times) {
    return std::make_shared<Repeat>(std::move(action), times);
}

ActionPtr forever(ActionPtr action) {
    return std::make_shared<Repeat>(std::move(action), Endless);
}

ActionPtr easeIn(ActionPtr action, float rate) {
    // With a rate of 2, half the time gives a quarter of the way.
    return ease(std::move(action), [rate](float t) { return std::pow(t, rate); });
}

ActionPtr easeOut(ActionPtr action, float rate) {
    return ease(std::move(action), [rate](float t) { return 1 - std::pow(1 - t, rate); });
}

ActionPtr easeInOut(ActionPtr action, float rate) {
    return ease(std::move(action),
                [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

ActionPtr easeExponentialOut(ActionPtr action) {
    // The curve ends at about 0.999, but Ease does not use it at the end, so the action still
    // arrives exactly.
    return ease(std::move(action), [](float t) { return 1 - std::exp2(-10 * t); });
}

ActionPtr easeBounceOut(ActionPtr action) {
    return ease(std::move(action), bounceOut);
}

}  // namespace engine::act
