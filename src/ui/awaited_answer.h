#pragma once

#include "net/answer.h"
#include "ui/layer_manage.h"

namespace bxxl {

// For an answer that the wait overlay was shown for: closes that whatever the result, and prompts a refusal.
inline bool failedAfterWait(CInputStream& in) {
    screens().disMissLoading();
    return failed(in, Prompt::OnRefusalOnly);
}

// The same, except that an error, which has no text to show, leaves the overlay to its time-out and that prompt.
inline bool failedOrTimesOut(CInputStream& in) {
    const Result result = readResult(in);
    if (!result.isError()) screens().disMissLoading();
    return failed(result, Prompt::OnRefusalOnly);
}

}  // namespace bxxl
