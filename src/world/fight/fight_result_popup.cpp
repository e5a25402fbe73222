/*
 * Builds the result popup from the fight data given to the constructor and, on closing, moves the
 * new-player guide on if it waits here. init() sets box_ and center_ before it draws, because the
 * helpers place their pictures and labels by these two. The kind of fight decides the opponent's
 * head, the title and the number of stat rows, and the reward decides the box's height. A
 * tournament or union-war result is also passed on to the current screen's log.
 */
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

constexpr float RewardStretch = 1.2f, BoxLift = 50;
// With a reward everything on the box rises this far, so that the reward's name, 20 under its defence line, stays
// inside the grown box's lower border.
constexpr float ContentLift = 60;
constexpr float Margin = 20;     // of the heads and the stat columns from the box's sides
constexpr float NameBelow = 65;  // the names' top under the heads' centres
constexpr Size NameBox{150, 70};
constexpr float StatPitch = 30;
constexpr float LineInset = 18;  // of the separator from the box's width
constexpr float UprightLine = 264;
constexpr int32_t ResultGuideStep = 109;

}  // namespace

FightResultPopup::FightResultPopup(FightResultData fight) : Popup(TouchPriority::Topmost), fight_(std::move(fight)) {}

void FightResultPopup::init() {
    // Other reward values leave the box unstretched and center_ at the middle of the screen.
    const bool rewarded = fight_.reward == FightReward::Weapon || fight_.reward == FightReward::Item;
    const auto box = addPicture("Common/popup_bg_b.png", ScreenCenter);
    box_ = box->size();
    // With a reward the box grows and everything on it rises, so that the reward's lines stay above the screen's
    // bottom; the grown box itself rises only as far as the screen's top lets it.
    center_ = ScreenCenter;
    if (rewarded) {
        center_.y += ContentLift;
        box->setScale(1, RewardStretch);
        // The highest centre at which the stretched box still fits. On a screen 640 high, a box of
        // 500 grows to 600, so its centre may reach 340, and the wanted 320 + 50 is cut to that.
        const float top = ScreenSize.height - box_.height * RewardStretch / 2;
        box->setPosition({ScreenCenter.x, std::min(ScreenCenter.y + BoxLift, top)});
    }

    drawFighter(fighterHead(fight_.player.id), fight_.player.name, false);
    drawFighter(opponentHead(), fight_.opponent.name, true);
    drawOutcome();
    const auto line = addPicture("Common/line.png", center_ + Point{-2, 10});
    line->setScale((box_.width - LineInset) / line->size().width, 1);
    content(false, center_.x - box_.width / 2 + Margin, fight_.player);
    // Centred 121 below center_ and 264 long, this line runs from 11 above center_ to 253 below
    // it, so it meets the separator at 10 and parts the two stat columns.
    const auto upright = addPicture("Common/line.png", center_ - Point{0, 121});
    upright->setRotation(90);
    upright->setScale(UprightLine / upright->size().width, 1);
    content(true, center_.x + Margin, fight_.opponent);
    drawFightWeapon(center_ + Point{-100, -270});

    // loggedGains() is empty for fights that no screen logs. The entry is made as the popup is
    // built, so it does not wait for the player to close it.
    if (const std::string gains = loggedGains(fight_); !gains.empty()) {
        screens().AddDataResult(outcomeText(fight_), gains);
    }
}

std::string FightResultPopup::opponentHead() const {
    const int32_t id = fight_.opponent.id;
    if (fight_.kind != FightKind::GateKeeper) return fighterHead(id);
    const auto& keepers = session().gateKeeperTable;
    // Gate keeper ids count from 1, so id 1 reads row 0. An id outside the table gets the default
    // head.
    return id >= 1 && id <= std::ssize(keepers) ? keepers[id - 1].text9 : DefaultHead;
}

void FightResultPopup::drawFighter(const std::string& head, const std::string& name, bool right) {
    // Mirrors the corner about the centre: in a box 600 wide the heads' outer edges lie 280 to the
    // left and right of center_.
    const float side = right ? 1.f : -1.f;
    const Point corner{center_.x + side * (box_.width / 2 - Margin), center_.y + box_.height / 2 - Margin};
    const auto picture = addPicture(engine::assetExists(head) ? head : DefaultHead, corner,
                                    {.anchor = right ? Anchor::TopRight : Anchor::TopLeft});
    // The picture hangs by its top corner, so its middle depends on its height and has to be read
    // from the placed picture.
    const float headMiddle = picture->bounds().center().y;
    addLabel(name, {corner.x, headMiddle - NameBelow},
             {.size = 28,
              .color = Parchment,
              .anchor = right ? Anchor::TopRight : Anchor::TopLeft,
              .box = NameBox,
              .align = Align::Center});
}

void FightResultPopup::drawOutcome() {
    const bool lost = !fight_.won;
    // A lost CloudAttic fight gets no title, just the gains line. Otherwise a dodge is tested
    // before the win, so its wording replaces both others.
    if (!(lost && fight_.kind == FightKind::CloudAttic)) {
        const char* title = fight_.dodged ? "对方闪避了" : fight_.won ? "战胜了" : "你输了";
        addLabel(title, {center_.x, center_.y + box_.height / 2 - 70},
                 {.size = 30, .color = fight_.won ? Colors::Red : Colors::White});
    }
    addLabel(gainsLine(fight_), center_ + Point{0, 30}, {.color = lost ? Colors::Red : Colors::White});
}

// Writes one fighter's rows downwards from 20 below center_, 30 apart. Six rows end 170 below it;
// a gate keeper fight has no bonus rows and ends at 110. `hidden` masks just the two bonuses,
// while power, friends, attack and defence stay readable.
void FightResultPopup::content(bool hidden, float x, const FighterData& fighter) {
    std::vector lines{fmt::sprintf("%s %d", "战斗力", fighter.power), fmt::sprintf("%s %d", "侠友", fighter.friends),
                      fmt::sprintf("%s %d", "攻", fighter.attack), fmt::sprintf("%s %d", "防", fighter.defence)};
    if (fight_.kind != FightKind::GateKeeper) {
        lines.push_back(fmt::sprintf("%s %s", "功夫加成", hidden ? "隐藏" : fighter.kungFuBonus));
        lines.push_back(fmt::sprintf("%s %s", "公会加成", hidden ? "隐藏" : fighter.unionBonus));
    }
    for (float y = center_.y - 20; std::string & line : lines) {
        addLabel(std::move(line), {x, y}, {.size = 24, .anchor = Anchor::Left});
        y -= StatPitch;
    }
}

void FightResultPopup::drawFightWeapon(Point point) {
    const auto addName = [&](const std::string& name, float y) { addLabel(name, point + Point{0, y}, {.size = 22}); };
    if (fight_.reward == FightReward::Weapon) {
        const auto weapon = findWeapon(fight_.rewardWeaponCode);
        // A code that the catalog does not know leaves the stretched box without a reward picture;
        // the item branch does the same.
        if (!weapon) return;
        // The depths keep the icon, at 2, above its quality frame, at 1.
        addPicture(qualityFrame(weapon->grade), point, {.z = 1})->setScale(1, 0.9f);
        addPicture(weapon->iconPath, point + Point{0, 20}, {.scale = 0.8f, .z = 2});
        constexpr TextStyle stat{.size = 18, .anchor = Anchor::Left};
        addLabel(fmt::sprintf("%s+%d", "攻", weapon->attack), point + Point{-50, -30}, stat);
        addLabel(fmt::sprintf("%s+%d", "防", weapon->defence), point + Point{-50, -50}, stat);
        addName(weapon->name, -70);
    } else if (fight_.reward == FightReward::Item) {
        const auto item = findItem(fight_.rewardItemId);
        if (!item) return;
        addPicture(item->iconPath, point + Point{0, 20}, {.scale = 0.8f});
        addName(item->name, -40);
    }
}

void FightResultPopup::onTouchOutside() {
    // Nothing after close() touches a member of the popup; the rest works through the layer
    // manager and the player's data.
    close();
    screens().disMissLoading();
    if (g_Player.guideStep != ResultGuideStep) return;
    // Step 109 is reported while it is still the current one. The step then rises to 110 before
    // the challenge screen is told to refresh its guide.
    screens().reportGuideStep(ResultGuideStep);
    screens().removeShieldinglayer();
    ++g_Player.guideStep;
    screens().UpdataChallengeLayerGuide();
}

}  // namespace bxxl
