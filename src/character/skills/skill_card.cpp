/*
 * Draws what both kinds of skill card share, and swaps a button and a line of text at the same
 * place. A derived card calls addFrame first, since showCost, showButton and showStatus write to
 * labels that it creates.
 */
#include "character/skills/skill_card.h"

namespace bxxl {
namespace {

constexpr Point StatusPlace{330, 31};

}  // namespace

SkillCard::SkillCard(SkillItemData skill, Callback onTrain) : skill_(std::move(skill)), onTrain_(std::move(onTrain)) {}

void SkillCard::addFrame(Heading heading) {
    addPicture("Skill/skill_bg1.png", {0, 0}, {.anchor = Anchor::BottomLeft});
    if (heading == Heading::Centred) {
        addLabel(skill_.name, {120, 208}, {.size = 24, .color = Colors::Black, .maxWidth = 200});
    } else {
        // Left-aligned, 176 before the cost, as friend training writes it.
        addLabel(skill_.name, {116, 208},
                 {.size = 24, .color = Colors::Black, .anchor = Anchor::Left, .maxWidth = 170});
    }
    const float costSize = heading == Heading::Centred ? 16 : 24;
    cost_ =
        addLabel({}, {292, 206}, {.size = costSize, .color = Colors::Black, .anchor = Anchor::Left, .maxWidth = 136});
    status_ = addLabel({}, StatusPlace, {.maxWidth = 130});
}

void SkillCard::showButton(const Pictures& pictures) {
    status_->setText({});
    // A button already there keeps its first pictures, so other pictures passed later have no
    // effect.
    if (!button_) button_ = addButton(pictures, StatusPlace, onTrain_);
}

void SkillCard::showStatus(std::string text) {
    status_->setText(std::move(text));
    // The member is emptied as the button leaves, so buttonBounds turns empty and the next
    // showButton builds a new one.
    if (button_) std::exchange(button_, nullptr)->removeFromParent();
}

std::string SkillCard::levelLock() const {
    return fmt::sprintf("等级%d解锁", skill_.unlockLevel);
}

std::string SkillCard::silverCost(int64_t amount) {
    return fmt::sprintf("%s:-%lld", "银两", amount);
}

}  // namespace bxxl
