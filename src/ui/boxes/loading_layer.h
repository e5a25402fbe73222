#pragma once

#include "ui/popup.h"

namespace bxxl {

// The turning wait picture, one turn in `seconds`.
std::shared_ptr<Sprite> makeSpinner(float seconds = 1.1f);

// The overlay that blocks the screen until an answer arrives, or 15 s have passed.
class LoadingLayer : public Popup {
public:
    void init() override;
    void setCallBack_success(Callback onSuccess) { onSuccess_ = std::move(onSuccess); }
    void setCallBack_fail(Callback onFailure) { onFailure_ = std::move(onFailure); }
    // Closes it, running the success callback if asked to.
    void dismiss(bool callSuccess);
    // Closes it, running the callback of the first flag that is set.
    void dismiss2(bool success, bool failure);

private:
    void loadupdate();

    Callback onSuccess_;
    Callback onFailure_;
};

// An overlay of the same look that loads the picture table, one picture a frame, and then closes.
class CSwitchLoadScene : public Popup {
public:
    void init() override;

private:
    void loadNext();

    size_t next_ = 0;
};

}  // namespace bxxl
