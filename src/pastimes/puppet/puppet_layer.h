#pragma once

#include "ui/screen.h"

namespace bxxl {

// 木人巷: wooden men at which energy and qi are turned into experience.
class PuppetLayer : public Screen {
public:
    ~PuppetLayer() override;

    void init() override;
    void onPlayerChanged() override { updateShow(); }
    // Takes the proficiencies of an answer, and gives the wooden men their touches back.
    void updatePuppetlist();
    void resumeTraining();
    // Refreshes every wooden man from the session and the player record.
    void updateShow();
    void menuReturnCallback();

protected:
    void onEnter() override;

private:
    struct Slot {
        int32_t id = 0;
        int32_t shown = 0;  // the proficiency written last
        std::shared_ptr<View> card;
        std::shared_ptr<Label> proficiency, energy, qi;
        std::shared_ptr<Label> gate;  // in place of the button
        std::shared_ptr<Button> button;
    };

    void buildSlots();
    void train(int32_t slotId);
    void updateShowbyid(size_t index);

    std::shared_ptr<engine::Menu> menu_;
    std::vector<Slot> slots_;
};

}  // namespace bxxl
