/*
 * Lays the trainable skills out as cards, four to a page, and runs a study from the press to the
 * answer. menuItemCallBack checks the means, sends the request and starts the animation; openMenu
 * then unlocks the room and shows the loading sign if netReceive has not yet cleared
 * awaitingAnswer_. Records reach the cards through changeData, both when the layer is entered and
 * when an answer comes.
 */
#include "character/skills/skill_data_layer.h"

#include "character/player_attribute.h"
#include "character/skills/skill_catalog.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/settings/sound_play.h"
#include "ui/status_bars.h"
#include "ui/widgets/sheet_effect.h"

namespace bxxl {
namespace {

constexpr std::array<Point, 4> Slots{{{28, 296}, {488, 296}, {28, 55}, {488, 55}}};
constexpr Point EffectPlace{ScreenCenter.x, 360};
constexpr int32_t StudyGuideStep = 20, ReportedStudyStep = 104;
// Three pages are reached by swiping, unless there are skills beyond them: a 13th skill must still be trainable.
constexpr size_t SwipedPages = 3;
constexpr Paging Swiping{.pages = SwipedPages,
                         .swipe = 240,
                         .judge = SwipeJudge::Latched,
                         .tap = {Axis::Horizontal, 240, true},
                         .settle = {0.3f, Ease::BounceOut, true},
                         .firstPageOnEnter = false};
const PageDots Dots{.dots = {{456, 5}, {480, 5}, {503, 5}, {529, 5}},
                    .highlights = {{459, 9}, {483, 9}, {506, 9}, {532, 9}},
                    .clip = std::nullopt};

}  // namespace

void SkillDataLayer::init() {
    pages_ = add<PagedLayer>(Rect{12, 32, 936, 608}, ScreenSize.width, Swiping);
    pages_->canDrag = [this] { return !busy_; };
    menu_ = pages_->content().add<engine::Menu>();
    for (SkillItemData& skill : trainableSkills(g_Player.school)) addItem(std::move(skill));
    // Rounded up to whole pages: 12 skills give 15 / 4 = 3 pages and 13 give 16 / 4 = 4, while 5
    // skills still get three.
    pages_->setPageCount(std::max(SwipedPages, (rows_.size() + Slots.size() - 1) / Slots.size()));
    pages_->onPageChanged = [dots = add<MyPageLayer>(Dots)](size_t page) { dots->setPage(page); };
    effects_ = addGroup();
}

void SkillDataLayer::addItem(SkillItemData skill) {
    const size_t index = rows_.size();
    applyRecords(skill, session().skills);
    // The callback keeps the index and looks the card up when pressed, since the card does not
    // exist yet while its callback is being made.
    auto row = engine::make<SkillShowData>(std::move(skill), [this, index] { menuItemCallBack(*rows_[index]); });
    // Index 6 lands on page 1 in slot 2, the lower left.
    row->setPosition(pages_->onPage(index / Slots.size(), Slots[index % Slots.size()]));
    menu_->addChild(row);
    rows_.push_back(std::move(row));
}

void SkillDataLayer::onEnter() {
    // Records go in before the statuses are judged, because the love value a partner skill needs
    // depends on its layer.
    for (const RoleSkillData_NET& record : session().skills) changeData(record);
    updateStatuses();
}

// An animation that is cut short must not leave the status bar's close button off.
void SkillDataLayer::onExit() {
    if (busy_) setBusy(false);
    effects_->removeAllChildren();
}

void SkillDataLayer::changeData(const RoleSkillData_NET& record) {
    for (const auto& row : rows_) {
        if (row->skill().skillId == record.skillId) {
            row->changeData(record);
        } else {
            row->checkLove();
        }
    }
}

void SkillDataLayer::updateStatuses() {
    for (const auto& row : rows_) row->updateStatus();
}

bool SkillDataLayer::showsStudyButton(size_t row) const {
    return row < rows_.size() && row / Slots.size() == pages_->page() && !rows_[row]->buttonBounds().empty();
}

void SkillDataLayer::menuItemCallBack(const SkillShowData& row) {
    const SkillItemData& skill = row.skill();
    if (g_Player.guideStep == StudyGuideStep) {
        // The step advances with the press itself, even if the silver check below then ends the
        // call.
        ++g_Player.guideStep;
        screens().UpdataSkillLayerGuide();
        screens().popupNewComerGuide();
    }
    // Partner skills are let through, as their cards ask for love value and not for silver.
    if (!isPartnerSkill(skill) && skill.cost > g_Player.silver) {
        return screens().SkipPromptPopupShow(Shortage::Silver, ScreenId::Skill);
    }
    // At its highest open layer a general skill offers the book and sends no study request.
    // Without a record both numbers are 0, so the first press leads there too.
    if (isGeneralSkill(skill) && skill.layer == skill.maxLayer) return row.openNextLayer();

    SoundPlay::LianGongEffectPlay();
    if (isPartnerSkill(skill)) {
        send(pt_ROLE_SkillStudyFere_REQ{.roleId = g_Player.roleId, .skillId = skill.skillId});
    } else {
        send(pt_ROLE_SkillStudy_REQ{.roleId = g_Player.roleId, .skillId = skill.skillId});
    }
    // Set before playAni, which calls openMenu at once when animations are off; openMenu reads
    // this flag.
    awaitingAnswer_ = true;
    playAni(skill.cost);

    if (g_Player.guideStep != ReportedStudyStep) return;
    // Reports 104 and leaves the guide at 105, the step UpdataSkillLayerGuide then finds.
    screens().reportGuideStep(g_Player.guideStep++);
    screens().UpdataSkillLayerGuide();
}

void SkillDataLayer::playAni(int64_t cost) {
    effects_->removeAllChildren();
    if (!screens().isOpenAnimation) return openMenu();
    setBusy(true);
    effects_->addAt<SheetEffect>(EffectPlace, "Skill/skill.plist", 2.22f, 0.06f, [this] { openMenu(); });

    const float y = EffectPlace.y - 200;
    const auto label = effects_->addLabel(fmt::sprintf("%s  -%lld", "银两", cost), {-50, y},
                                          {.size = 40, .color = Colors::Yellow, .outlined = true});
    label->setScale(2);
    // The label removes itself after 0.4 + 0.8 + 0.4 + 0.1 = 1.7 seconds.
    label->runAction(act::sequence({act::moveTo(0.4f, {50, y}), act::moveTo(0.8f, {400, y}),
                                    act::moveTo(0.4f, {750, y}), act::fadeOut(0.1f), act::removeSelf()}));
}

void SkillDataLayer::openMenu() {
    setBusy(false);
    if (awaitingAnswer_) screens().showLoading();
    screens().updatePlayerRoleAttribute();
}

void SkillDataLayer::setBusy(bool busy) {
    // canDrag reads this flag, so the pages are held still together with the menu and the close
    // button.
    busy_ = busy;
    menu_->setEnabled(!busy);
    if (StatusBars* bars = screens().statusBars()) bars->setReturnEnabled(!busy);
}

}  // namespace bxxl
