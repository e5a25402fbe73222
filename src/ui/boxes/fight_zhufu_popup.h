#pragma once

#include <cstdint>

#include "ui/popup.h"

namespace bxxl {

// Asks before gold is spent or a step that cannot be undone, and sends the request on "确定". The screen that offers
// the step adds it as its own child. Any touch that misses both buttons closes it, as "取消" does.
class FightZhufuPopup : public Popup {
public:
    enum class Kind {
        WarMultiplier,
        WarStamina,      // value: purchases so far
        CopyAttempts,    // cost, attempts
        TransferUnion,   // union id, member's role id
        DeleteRole,      // role id
        LadderAttempts,  // cost, attempts
    };

    explicit FightZhufuPopup(Kind kind, int32_t value = 0, int32_t value2 = 0);

    void init() override;

protected:
    void onTouchInside() override { close(); }
    void onTouchOutside() override { close(); }

private:
    std::string question() const;
    void menuButtonSubCall();
    void menuButtonResCall() { close(); }

    Kind kind_;
    int32_t value_;
    int32_t value2_;
};

}  // namespace bxxl
