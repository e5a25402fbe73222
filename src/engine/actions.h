#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

// Changes over time, for Node::runAction. Times are seconds. An action serves one node at a time.
namespace engine::act {

ActionPtr moveTo(float seconds, Point position);
ActionPtr moveBy(float seconds, Point offset);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float x, float y);
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr fadeTo(float seconds, uint8_t opacity);
// These two run the whole range, whatever the opacity was.
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
// Ends with the visibility it began with.
ActionPtr blink(float seconds, int times);
// Shows the frames on a Sprite, one after another.
ActionPtr animate(std::vector<SpriteFrame> frames, float secondsPerFrame);
// Calls `apply` with the progress, 0 to 1.
ActionPtr tween(float seconds, std::function<void(float)> apply);

ActionPtr delay(float seconds);
ActionPtr call(Callback callback);
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> actions);
ActionPtr together(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);

ActionPtr easeIn(ActionPtr action, float rate);
ActionPtr easeOut(ActionPtr action, float rate);
ActionPtr easeInOut(ActionPtr action, float rate);
ActionPtr easeExponentialOut(ActionPtr action);
ActionPtr easeBounceOut(ActionPtr action);

}  // namespace engine::act
