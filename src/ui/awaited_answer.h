#pragma once

#include "net/answer.h"
#include "ui/layer_manage.h"

namespace bxxl {

// For an answer that the wait overlay was shown for: closes that whatever the result, and prompts a refusal.
inline bool failedAfterWait(CInputStream& in) {
    screens().disMissLoading();
    return failed(in, Prompt::OnRefusalOnly);
}

}  // namespace bxxl
