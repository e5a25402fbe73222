#pragma once

#include <string_view>

// The platform's plain notices. They are nodes on top of the running scene, and need no assets.
namespace engine {

// Lies over the scene until it is dismissed. A box replaces the one before it.
void messageBox(std::string_view text, std::string_view title);

enum class BoxChoice { Dismissed = -1, Pending = 0, Confirmed = 1, Cancelled = 2 };

// A message box with "确定" and "取消", whose answer is polled. Back dismisses it.
void choiceBox(std::string_view text, std::string_view title);
// The answer to the latest choiceBox().
BoxChoice messageBoxChoice();

// Shows a line for a moment, without taking any input.
void flashMessage(std::string_view text);

// Forgets the latest answer, for a director that closes.
void resetMessageBoxes();

}  // namespace engine
