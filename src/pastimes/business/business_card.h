#pragma once

#include "pastimes/business/business_rules.h"

namespace bxxl {

// One estate or protection fee on its list.
class BusinessCard : public View {
public:
    static constexpr Rect PictureArea{12, 70, 143, 143};

    BusinessCard(ProtectBusinessDate card, FeeOwner owner) : data(std::move(card)), owner_(owner) {}

    // What has changed the card's figures: records from an answer, or a second of the countdown.
    enum class Cause { Records, Second, PeriodEnd };

    void init() override;
    // Rewrites what can change, from `data` and the player record; the step on which a period ends leaves the
    // remaining time as it was. The sell value and the total income stay as built. Only the countdown shows another
    // player's protection time: records show what they bring.
    void refresh(Cause cause = Cause::Records);

    ProtectBusinessDate data;

private:
    bool isUnlocked() const;
    void addFeeParts();
    void refreshFee(Cause cause);

    enum class Display { Absent, Protection, Amount };
    void openPopup();

    FeeOwner owner_;
    Display display_ = Display::Absent;
    bool built_ = false;
    int64_t shownAmount_ = 0;
    std::shared_ptr<View> lock_;
    std::shared_ptr<View> amount_;
    std::shared_ptr<Button> collect_;
    std::shared_ptr<Label> count_, price_, footnote_, amountTop_, amountBottom_;
};

}  // namespace bxxl
