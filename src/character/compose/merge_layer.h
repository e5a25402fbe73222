#pragma once

#include <array>
#include <optional>

#include "protocol/display/weapon_data.h"
#include "ui/view.h"

namespace bxxl {

struct ShopData_NET;

// The smith's merge panel: three frames for weapons, the crystal that merging them takes, and the chance of success.
class MergeLayer : public View {
public:
    static constexpr size_t Frames = 3;

    explicit MergeLayer(std::function<void(size_t frame)> onFrame) : onFrame_(std::move(onFrame)) {}

    void init() override;
    const std::optional<WeaponData>& chosen(size_t frame) const { return chosen_.at(frame); }
    // Puts a weapon into a frame.
    void updatedata(size_t frame, const WeaponData& weapon);
    // Looks again at whether the choice can be merged.
    void updateMergeState();
    void datarest();
    // The shop's offer of the crystal, while that is all that is missing; otherwise null.
    const ShopData_NET* crystalOffer() const;

    // Crystals are kept among the weapons.
    static bool isCrystal(const std::string& code);
    static std::string getRoleStoneIDbyLevel(int32_t grade);
    static bool getRoleStonebyLevel(int32_t grade);
    // In per cent, for weapons whose ordering values add up to `worth`.
    static int32_t getMergeProbyLevel(int32_t grade, int64_t worth);

private:
    bool isFull() const;
    int32_t getWeapMaxlevel() const;
    // The grade that the choice would be merged into; 1 while it is incomplete or beyond this smith.
    int32_t targetGrade() const;
    // What the smith says of a weapon beyond his skill, or null.
    const char* objection() const;
    void drawMergeWeapon(size_t frame);
    void drawMergeStone(int32_t grade);
    void drawMergeStonePrompt(int32_t grade);
    void menuMergeCallback();

    std::function<void(size_t)> onFrame_;
    std::array<std::optional<WeaponData>, Frames> chosen_;
    std::shared_ptr<View> contents_;
    std::shared_ptr<Label> probability_;
    std::shared_ptr<Button> merge_;
};

}  // namespace bxxl
