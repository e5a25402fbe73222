#include "world/fight/fight_result_popup.h"

#include "character/catalog.h"
#include "character/head_icons.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/picture_table.h"
#include "world/fight/fight_texts.h"

namespace bxxl {
namespace {

constexpr Size Box{520, 450};
constexpr float RewardHeight = 110;
constexpr float HeadSide = 100;
constexpr float ColumnWidth = 210;
constexpr float StatPitch = 30;
constexpr int32_t ResultGuideStep = 109;

}  // namespace

FightResultPopup::FightResultPopup(FightResultData fight) : Popup(TouchPriority::Topmost), fight_(std::move(fight)) {}

void FightResultPopup::init() {
    const bool rewarded = fight_.reward == FightReward::Weapon || fight_.reward == FightReward::Item;
    const float extra = rewarded ? RewardHeight : 0;
    addVeil();
    addPanel("Common/popup_bg_b.png", Rect::around(ScreenCenter, {Box.width, Box.height + extra}));
    sheet_ = addGroup(ScreenCenter + Point{0, extra / 2});

    drawFighter(fighterHead(fight_.player.id), fight_.player.name, -165);
    drawFighter(opponentHead(), fight_.opponent.name, 165);
    drawOutcome();
    sheet_->addPicture("Common/line.png", {0, 10}, {.stretch = {Box.width - 50, 4}});
    sheet_->addPicture("Common/line.png", {0, -90}, {.stretch = {190, 4}})->setRotation(90);
    content(false, -ColumnWidth - 15, fight_.player);
    content(true, 20, fight_.opponent);
    drawFightWeapon(ScreenCenter + Point{-70, -200});

    if (const std::string gains = loggedGains(fight_); !gains.empty()) {
        screens().AddDataResult(outcomeText(fight_), gains);
    }
}

std::string FightResultPopup::opponentHead() const {
    const int32_t id = fight_.opponent.id;
    if (fight_.kind != FightKind::GateKeeper) return fighterHead(id);
    const auto& keepers = session().gateKeeperTable;
    return id >= 1 && id <= std::ssize(keepers) ? keepers[id - 1].text9 : DefaultHead;
}

void FightResultPopup::drawFighter(const std::string& head, const std::string& name, float x) {
    fitInto(*sheet_->addPicture(engine::assetExists(head) ? head : DefaultHead, {x, 148}), {HeadSide, HeadSide});
    sheet_->addLabel(name, {x, 76}, {.size = 28, .color = Parchment, .maxWidth = 150});
}

void FightResultPopup::drawOutcome() {
    if (fight_.won || fight_.kind != FightKind::CloudAttic) {
        const char* title = fight_.dodged ? "对方闪避了" : fight_.won ? "战胜了" : "你输了";
        sheet_->addLabel(title, {0, 150}, {.size = 30, .color = fight_.won ? Colors::Red : Colors::White});
    }
    sheet_->addLabel(gainsLine(fight_), {0, 34},
                     {.size = 22, .color = fight_.won ? Parchment : Colors::Red, .maxWidth = Box.width - 50});
}

void FightResultPopup::content(bool hidden, float x, const FighterData& fighter) {
    std::vector lines{fmt::format("战斗力 {}", fighter.power), fmt::format("侠友 {}", fighter.friends),
                      fmt::format("攻 {}", fighter.attack), fmt::format("防 {}", fighter.defence)};
    if (fight_.kind != FightKind::GateKeeper) {
        lines.push_back("功夫加成 " + (hidden ? "隐藏" : fighter.kungFuBonus));
        lines.push_back("公会加成 " + (hidden ? "隐藏" : fighter.unionBonus));
    }
    for (float y = -20; std::string & line : lines) {
        sheet_->addLabel(std::move(line), {x, y},
                         {.size = 24, .color = Parchment, .anchor = Anchor::Left, .maxWidth = ColumnWidth});
        y -= StatPitch;
    }
}

void FightResultPopup::drawFightWeapon(Point center) {
    const auto addIcon = [&](const std::string& path, float side) { fitInto(*addPicture(path, center), {side, side}); };
    const auto addLine = [&](std::string text, float y, float size) {
        addLabel(std::move(text), center + Point{62, y}, {.size = size, .anchor = Anchor::Left, .maxWidth = 240});
    };
    if (fight_.reward == FightReward::Weapon) {
        const auto weapon = findWeapon(fight_.rewardWeaponCode);
        if (!weapon) return;
        addPanel(qualityFrame(weapon->grade), Rect::around(center, {96, 96}));
        addIcon(weapon->iconPath, 76);
        addLine(weapon->name, 28, 22);
        addLine(fmt::format("攻+{}", weapon->attack), -2, 18);
        addLine(fmt::format("防+{}", weapon->defence), -26, 18);
    } else if (fight_.reward == FightReward::Item) {
        const auto item = findItem(fight_.rewardItemId);
        if (!item) return;
        addIcon(item->iconPath, 84);
        addLine(item->name, 0, 22);
    }
}

void FightResultPopup::onTouchOutside() {
    close();
    screens().disMissLoading();
    if (g_Player.guideStep != ResultGuideStep) return;
    screens().reportGuideStep(ResultGuideStep);
    screens().removeShieldinglayer();
    ++g_Player.guideStep;
    screens().UpdataChallengeLayerGuide();
}

}  // namespace bxxl
