#pragma once

#include <set>
#include <span>

#include "protocol/message_id.h"

namespace bxxl {

// The answers that a step still waits for.
using AwaitedAnswers = std::set<MessageId>;

// One step of the loading sequence. An odd number is how far along the bar it lies, and the even number after it is the
// wait for its answers. The first step and the one even step that is listed take a frame of their own and move nothing.
struct LoadingStep {
    int number;
    const char* label;  // null keeps the one before
    void (*run)(AwaitedAnswers&);
};

std::span<const LoadingStep> loadingSteps();

}  // namespace bxxl
