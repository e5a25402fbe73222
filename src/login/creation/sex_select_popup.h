#pragma once

#include "login/creation/add_school.h"
#include "ui/popup.h"

namespace bxxl {

// Asks whether the new character is a man or a woman, and stays until it is told.
class SexSelectPopup : public Popup {
public:
    explicit SexSelectPopup(std::function<void(Sex)> onChoice) : onChoice_(std::move(onChoice)) {}

    void init() override;

private:
    // The figure stands a little nearer the middle than its button.
    void addChoice(Sex sex, const std::string& name, float x, float figureShift);

    std::function<void(Sex)> onChoice_;
};

}  // namespace bxxl
