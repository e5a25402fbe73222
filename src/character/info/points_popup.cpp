/*
 * Shows the attributes with buttons that explain them or spend upgrade points, and plays the
 * guide's steps on those buttons. A press only sends a request; the figures are redrawn when
 * changeData() is called with a row or a code. The guide's place is kept in g_Player.guideStep:
 * the callbacks move it on, and UpdataGuide() points at the button that the step wants. The step
 * also decides whether the popup may be left.
 */
#include "character/info/points_popup.h"

#include "character/info/points_guide.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/picture_table.h"

namespace bxxl {
namespace {

// value is a function so that a constant table can give the current figure. fromLevel is the
// lowest player level that gets an add button, and cost is the number of points one press needs.
struct Attribute {
    const char* name;
    int64_t (*value)();
    int32_t fromLevel;
    int32_t cost;
};

constexpr std::array<Attribute, PointsPopup::RowCount> Attributes{{
    {"血", []() -> int64_t { return g_Player.bloodMax; }, 5, 1},
    {"能量", []() -> int64_t { return g_Player.energyMax; }, 0, 1},
    {"气", []() -> int64_t { return g_Player.gasMax; }, 0, 1},
    {"战斗力", []() -> int64_t { return g_Player.sword; }, 5, 3},
    {"钱包", []() -> int64_t { return g_Player.wallet; }, 5, 1},
}};

bool isOnTour() {
    return g_Player.guideStep >= PointsStep::FirstDescription && g_Player.guideStep <= PointsStep::AddQi;
}

}  // namespace

void PointsPopup::init() {
    addBox("Common/jiadian_bg.png", {480, 300});
    const float top = box().top();
    points_ = addLabel({}, {480, top - 28}, {.size = 24, .color = Parchment});
    showPoints();
    // An add button stands 72 below the one before it, or 80 when the row before it has none.
    float addY = 442;
    // addY is handed on from row to row. From level 5 the buttons stand at 442, 370, 298, 226 and
    // 154. Below it the first row has none, so the next two stand at 362 and 290.
    for (int row = 0; row < RowCount; ++row) addRow(static_cast<Row>(row), addY);
    recommend_ = addTextButton("推荐加点", {580, top - 500}, [this] { menuAddPointFirstCallBack(); });
    back_ = addButton(Pictures::standard(), {box().x + 100, top - 500}, [this] { menuAddPointBackCallBack(); });
    // This row costs more than one point, so 1 or 2 points are already too few for it.
    disableUnaffordable(FightingPower);
}

void PointsPopup::addRow(Row row, float& addY) {
    const double y = 433 - 72.0 * static_cast<int>(row);
    Controls& controls = rows_[row];
    addPicture("Common/jiadian_list.png", {480, y});
    addLabel(Attributes[row].name, {330, y}, {.size = 24, .anchor = Anchor::Left});
    controls.value = addLabel({}, {640, y}, {.size = 24, .anchor = Anchor::Right, .maxWidth = 210});
    showValue(row);
    controls.describe =
        addButton({"PlayerInfo/descBtn0.png", "PlayerInfo/descBtn1.png"}, {280, 438 - 72.0 * static_cast<int>(row)},
                  [this, row] { menuDescCallBack(row); }, {.scale = 1.5f});
    // Such a row keeps a null add button, which disableUnaffordable() checks for. UpdataGuide()
    // does not check, and relies on the energy and qi rows being open from level 0.
    if (g_Player.level < Attributes[row].fromLevel) {
        addY -= 80;
        return;
    }
    controls.add = addButton({"Common/add_normal.png", "Common/add_highlight.png"}, {677, addY},
                             [this, row] { menuConfirmCallBack(row); }, {.z = row});
    addY -= 72;
}

void PointsPopup::showPoints() {
    points_->setText(fmt::sprintf("%s:%d", "升级点数", g_Player.upgradePoints));
}

void PointsPopup::showValue(Row row) {
    rows_[row].value->setText(std::to_string(Attributes[row].value()));
}

// Only switches a button off; nothing here switches it on again.
void PointsPopup::disableUnaffordable(Row row) {
    if (const auto& button = rows_[row].add) {
        if (g_Player.upgradePoints < Attributes[row].cost) button->setEnabled(false);
    }
}

void PointsPopup::changeData(int code) {
    if (code >= 0 && code < RowCount) {
        showValue(static_cast<Row>(code));
    } else if (code == PointsCode) {
        showPoints();
    } else if (code == ButtonsCode) {
        // With a point left, the rows that cost 1 are still affordable, and just the dearer one
        // needs a check.
        if (g_Player.upgradePoints < 1) {
            for (int row = 0; row < RowCount; ++row) disableUnaffordable(static_cast<Row>(row));
        } else {
            disableUnaffordable(FightingPower);
        }
    }
    UpdataGuide();
}

void PointsPopup::onEnter() {
    UpdataGuide();
}

void PointsPopup::UpdataGuide() {
    using namespace PointsStep;
    const int32_t step = g_Player.guideStep;

    // The old layer goes first, so a step that has no case below leaves the popup uncovered.
    screens().removeShieldinglayer();
    // A disabled button is not pointed at, since pressing it could not move the guide on.
    const auto pointAt = [](const std::shared_ptr<Button>& button) {
        if (button->isEnabled()) screens().addShieldinglayer(button->bounds());
    };
    // Steps 93 to 97 stand for rows 0 to 4: step 95 points at row 2.
    if (step >= FirstDescription && step < AddEnergy) return pointAt(rows_[step - FirstDescription].describe);
    switch (step) {
        case AddEnergy: return pointAt(rows_[Energy].add);
        case AddQi: return pointAt(rows_[Qi].add);
        case Recommend: return pointAt(recommend_);
        case PressBack:
        case PressBackAfterRecommend: return pointAt(back_);
        case LeaveScreen: return screens().addShieldinglayer(CloseButtonHole);
        default: break;
    }
}

void PointsPopup::menuConfirmCallBack(Row row) {
    if (g_Player.upgradePoints <= 0) return;
    screens().removeShieldinglayer();
    int32_t& step = g_Player.guideStep;
    // The step moves on with the press, without waiting for the answer: 98 becomes 99, and 99
    // jumps to 917.
    if (isOnTour()) step = step == PointsStep::AddQi ? PointsStep::PressBack : step + 1;
    if (g_Player.upgradePoints < Attributes[row].cost) return screens().popupPrompt("需要3个属性点");
    // The request counts rows from 1.
    send(pt_ROLE_UsePoints_REQ{.roleId = g_Player.roleId, .row = row + 1});
}

void PointsPopup::menuDescCallBack(Row row) {
    screens().popupPointDesc(row);
    screens().removeShieldinglayer();
    if (g_Player.guideStep == PointsStep::ReadAboutBlood) {
        g_Player.guideStep = PointsStep::TouchOutside;
        screens().updateGuideOf(ScreenId::Mission);
        screens().popupNewComerGuide();
    }
    // Reading the last row turns 97 into 98, the step for adding energy. The 35 set above lies
    // outside the tour and is not moved here.
    if (isOnTour()) ++g_Player.guideStep;
}

void PointsPopup::menuAddPointFirstCallBack() {
    send(pt_ROLE_UsePointsFast_REQ{.roleId = g_Player.roleId});
    if (g_Player.guideStep != PointsStep::Recommend) return;
    // Set before UpdataGuide(), which reads it to point at the back button.
    g_Player.guideStep = PointsStep::PressBackAfterRecommend;
    UpdataGuide();
    showSchoolAdvice();
}

void PointsPopup::showSchoolAdvice() {
    // Above the add buttons, whose z is their row, 0 to 4.
    constexpr int z = 10;
    const Rect speaker = addPicture(schoolPicture(g_Player.school), {340, 384}, {.z = z})->bounds();
    const auto advice = addPicture("Guide/guide_addpoint.png", {}, {.scale = 1.5f, .z = z});
    const float halfWidth = advice->size().width / 2;
    // Half its unscaled width and 10 right of the speaker's middle, its middle on the speaker's bottom.
    advice->setPosition({speaker.center().x + halfWidth + 10, speaker.y});
}

void PointsPopup::menuAddPointBackCallBack() {
    // Before step 100 the button does nothing. The steps that point at it, 917 and 919, are above
    // that.
    if (g_Player.guideStep >= PointsStep::TourOver) leave();
}

void PointsPopup::onTouchInside() {
    if (g_Player.guideStep <= PointsStep::ReadAboutBlood) screens().UpdataMissionGuide();
    if (std::ranges::count(PointsStep::ChallengeSteps, g_Player.guideStep) > 0) screens().UpdataChallengeLayerGuide();
}

void PointsPopup::onTouchOutside() {
    // Comes before leaving, because it compares the step, which leave() may change.
    onTouchInside();
    // The popup holds on only while its own part of the guide is played: a player who levels up earlier, and is sent
    // here by the level-up bubble, could never leave it otherwise.
    const int32_t step = g_Player.guideStep;
    // Steps 33 and 34 keep the popup open, while 32 or 35 lets it close.
    if (step >= PointsStep::TouchOutside || step < PointsStep::ChooseAttribute) leave();
}

void PointsPopup::leave() {
    // Refers to the player record and not to the popup, so it can still be used after the popup is
    // closed below. Code after that point should not touch the popup's members.
    int32_t& step = g_Player.guideStep;
    if (step == PointsStep::PressBack) {
        step = PointsStep::LeaveScreen;
        UpdataGuide();
    }
    screens().closePopupById(Slot::Points);
    // Once the popup is closed, 35 moves on to 36, and 919 to 920 with the challenge list's guide
    // refreshed.
    if (step == PointsStep::TouchOutside) ++step;
    if (step == PointsStep::PressBackAfterRecommend) {
        step = PointsStep::BackToChallenges;
        screens().removeShieldinglayer();
        screens().UpdataChallengeLayerGuide();
    }
}

}  // namespace bxxl
