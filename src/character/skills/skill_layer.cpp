#include "character/skills/skill_layer.h"

#include "character/player_attribute.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr size_t LowerLeftCard = 2;

}  // namespace

void SkillLayer::init() {
    // The title lies under the backgrounds.
    addLabel("练功室", ScreenCenter, {.size = 32});
    addPicture("Common/shop_bg_2.png", {0, 0}, {.anchor = Anchor::BottomLeft});
    addPicture("Skill/skill_bg0.png", {ScreenCenter.x, 27}, {.anchor = Anchor::Bottom});
    list_ = add<SkillDataLayer>();
    bottomLine_ = addLabel({}, {ScreenCenter.x, 45}, {.size = 18, .color = Colors::Yellow});
    changeBtmState();
}

void SkillLayer::onEnter() {
    list_->updateStatuses();  // the guide looks for a study button, and the list has yet to enter
    UpdataGuide();
}

void SkillLayer::changeBtmState() {
    bottomLine_->setText(fmt::sprintf("%s:+%.0f%% %s:%.0f%% %s:%.0f%% %s:%.0f%% %s:%.0f%%", "攻/防", g_Player.gongFuAdd,
                                      "忽视进攻", g_Player.ignoreAttack, "忽视防守", g_Player.ignoreDefend, "闪避",
                                      g_Player.dodge, "强攻", g_Player.storm));
}

void SkillLayer::UpdataGuide() {
    screens().removeShieldinglayer();
    switch (g_Player.guideStep) {
        case 19:
        case 21: return screens().addShieldinglayer({});
        case 20: return screens().addShieldinglayer({768, 305, 104, 43});  // the second card's study button
        case 104:
            // The hole lies over the lower left card's study button. The cards stay where they are: raised by 50, the
            // upper cards' names would run under the compact bar. A card without the button would leave nothing to
            // press under the hole, and the close button masked.
            if (list_->showsStudyButton(LowerLeftCard)) screens().addShieldinglayer({308, 80, 140, 45});
            return;
        case 22:
        case 105: return screens().addShieldinglayer(CloseButtonHole);
        default: return;
    }
}

void SkillLayer::menuReturnCallback() {
    if (g_Player.guideStep == 105) ++g_Player.guideStep;
    if (list_->isBusy()) return;
    if (screens().previousScreen() == ScreenId::Home) return screens().skillToScene();
    screens().SwitchLayerWithId(ScreenId::Skill, ScreenId::MainMenu, true);
}

}  // namespace bxxl
