/*
 * Builds the whole effect in its constructor as one action sequence, which then runs without
 * further calls from the owner.
 */
#include "ui/widgets/sheet_effect.h"

namespace bxxl {

SheetEffect::SheetEffect(std::string_view sheet, float seconds, float fadeSeconds, Callback onFinished) {
    const auto frames = engine::spriteFrames().addSheet(sheet);
    engine::spriteFrames().removeSheet(sheet);
    if (!frames.empty()) setFrame(frames.front());

    // The playing time is shared evenly: 10 frames over 1 second show for 0.1 each. An empty sheet
    // becomes a plain delay, which also avoids dividing by zero.
    std::vector steps{
        frames.empty() ? act::delay(seconds) : act::animate(frames, seconds / static_cast<float>(frames.size())),
        act::fadeOut(fadeSeconds),
    };
    if (onFinished) steps.push_back(act::call(std::move(onFinished)));
    steps.push_back(act::removeSelf());
    runAction(act::sequence(std::move(steps)));
}

}  // namespace bxxl
