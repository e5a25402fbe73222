/*
 * Runs the daily copy's screen: it asks for the state on entry, shows the guard and the attempts
 * left, and sends fight and purchase requests. Answers come back through the session:
 * updataEnterinformation copies its attempts and guard into the layer, redraws and drops the
 * overlay. updataCopyFightResult logs an outcome under the guard's name still held in guard_, so
 * it must run before that copy. The player's head follows its own path, as its picture may arrive
 * later.
 */
#include "world/copies/copy_fight_layer.h"

#include <random>

#include "character/head_icons.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "ui/boxes/fight_zhufu_popup.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"
#include "world/fight/fight_texts.h"

namespace bxxl {
namespace {

constexpr float OwnHeadScale = 1;  // the picture at its own size

constexpr int ConfirmDepth = 6;
constexpr int ButtonDepth = 5;
constexpr Rect ResultWindow{40, 250, 360, 460};
// The newest entry stands just under the status bar, whose strip of values comes down to 549; at its own height of
// 580 the bar would cover its first line and half its second.
constexpr float NewestLine = 536;
// Positions in the log are relative to its window, so the screen height of 536 becomes 536 - 250 =
// 286.
constexpr FightLogLayer::Lines ResultLines{.first = Point{0, NewestLine - ResultWindow.y}, .anchor = Anchor::Left};

// Picks one of the schools 1 to 6, both ends included. The generator is static, so it is seeded
// once and later calls continue its sequence.
std::string anySchoolIcon() {
    constexpr int32_t Schools = 6;
    static std::minstd_rand chance{std::random_device{}()};
    return schoolIcon(std::uniform_int_distribution<int32_t>(1, Schools)(chance));
}

}  // namespace

void CopyFightLayer::init() {
    addBackdrop("Common/bg.png");
    addPicture("arena/scene_fight.png", ScreenCenter + Point{-80, 30});
    addGuard();
    addAttempts();
    results_ = add<RoleCopyFightResultLayer>(ResultWindow, 20.f, Parchment, ResultLines);
    results_->setZOrder(ButtonDepth);
    LayerManage::backBtn(*this, [] { screens().CopyFightTomapMenu(); });
}

void CopyFightLayer::addGuard() {
    constexpr float Left = ScreenCenter.x + 70, Top = ScreenCenter.y + 10, Gap = 30;
    int line = 0;
    // Each call takes the next line, 30 lower than the last: the name stands at Top, the attack
    // caption at Top - 30 and its value at Top - 60. The order of the calls is therefore the
    // layout.
    const auto addLine = [&](std::string text, float size) {
        return addLabel(std::move(text), {Left, Top - Gap * static_cast<float>(line++)},
                        {.size = size, .anchor = Anchor::Left, .z = 1});
    };
    guardHead_ = addPicture(DefaultHead, ScreenCenter + Point{160, 170});
    guardName_ = addLine("没有对手", 24);
    addLine(fmt::sprintf("%s:", "攻击"), 24);
    guardAttack_ = addLine(std::to_string(guard_.attack), 20);
    addLine("防御", 24);
    guardDefence_ = addLine(std::to_string(guard_.defence), 20);
}

void CopyFightLayer::addAttempts() {
    ownHead_ = addAt<HeadPicture>(Point{80, 130}, OwnHeadScale);
    constexpr Point BarCenter{ScreenCenter.x + 60, 100};
    const Rect track = addPicture("Mission/mission_prog_e.png", BarCenter)->bounds();
    attemptsBar_ = addAt<Gauge>({track.x, BarCenter.y}, "arena/prog_green.png");
    attemptsLabel_ = addLabel("", BarCenter);
    // attempts_ starts with attemptsPerDay = 1, so the gauge has a maximum other than zero before
    // the first answer. The bar and the label must exist by now.
    showAttempts();

    // This sprite is made only to measure the button picture, so that both buttons keep a margin
    // of 10 from the right edge whatever its width.
    const Size button = engine::make<Sprite>("Common/button_normal.png")->size();
    const float right = ScreenSize.width - (button.width / 2 + 10);
    addButton(Pictures::standard(), {right, button.height / 2 + 10}, [this] { menuFightingCallBack(); },
              {.caption = "挑战", .size = StandardCaption, .z = ButtonDepth});
    addLabel("花费10元宝购买5点行动点", {ScreenCenter.x - 10, 170},
             {.size = 24, .box = {200, 200}, .align = Align::Center, .vAlign = VAlign::Center});
    addButton(Pictures::standard(), {right, 160 + button.height / 2}, [this] { menuBuyCallBack(); },
              {.caption = "购买", .size = StandardCaption, .z = ButtonDepth});
}

void CopyFightLayer::showAttempts() {
    attemptsLabel_->setText(fmt::sprintf("%s:%d/%d", "行动点", attempts_.attemptsLeft, attempts_.attemptsPerDay));
    attemptsBar_->setValue(attempts_.attemptsLeft, attempts_.attemptsPerDay);
}

void CopyFightLayer::onEnter() {
    send(pt_ROLE_EnterCarbon_REQ{.roleId = g_Player.roleId});
    updataheadShow();
    screens().showLoading();
}

void CopyFightLayer::onExit() {
    // Leaving while an answer is awaited would otherwise keep the overlay up over the next screen.
    screens().disMissLoading();
}

void CopyFightLayer::updataEnterinformation() {
    attempts_ = session().copyState;
    guard_ = session().copyGuard;
    updataShow();
    updataheadShow();
    screens().disMissLoading();
}

// Draws the head only if its path is already held. Otherwise this call just looks the path up, and
// a later one draws it: the call in onEnter may find it, and the one in updataEnterinformation
// then shows it.
void CopyFightLayer::updataheadShow() {
    if (ownHeadPath_.empty()) return updateheadPath(g_Player.roleId, g_Player.headKey);
    ownHead_->showPath(ownHeadPath_);
}

// A path known to the session is used at once. Failing that, the picture is requested, except for
// the key "0", for which nothing is asked.
void CopyFightLayer::updateheadPath(int32_t roleId, const std::string& headKey) {
    if (const std::string known = session().get_head_Path_By_id(roleId); !known.empty()) {
        return netHead(roleId, known);
    }
    if (headKey != "0") getUseHead(roleId, HeadTarget::PlayerRow);
}

// The picture is kept for the next time the head is shown.
void CopyFightLayer::netHead(int32_t roleId, const std::string& path) {
    // try_emplace keeps a path already stored for this role, while ownHeadPath_ below takes the
    // new one in either case.
    session().headPaths.try_emplace(roleId, path);
    if (roleId == g_Player.roleId) ownHeadPath_ = path;
}

void CopyFightLayer::setPlayerHeadPath(int32_t roleId, const std::string& path) {
    netHead(roleId, path);
}

void CopyFightLayer::updataShow() {
    guardName_->setText(guard_.name);
    guardAttack_->setText(std::to_string(guard_.attack));
    guardDefence_->setText(std::to_string(guard_.defence));
    showAttempts();
    // The icon is drawn by lot at each refresh, so the same guard can change its picture, for
    // instance after attempts are bought.
    guardHead_->setPicture(anySchoolIcon());
}

void CopyFightLayer::updataCopyFightResult(bool won, int32_t exp) {
    results_->AddDataResult(outcomeText(won, guard_.name), fmt::sprintf("%s+%d", "经验", exp));
}

void CopyFightLayer::menuFightingCallBack() {
    // With no attempts left, no fight is requested; the popup gets the price and amount that came
    // with the attempts.
    if (attempts_.attemptsLeft <= 0) {
        return addChild(
            engine::make<FightZhufuPopup>(FightZhufuPopup::Kind::CopyAttempts, attempts_.buyPrice, attempts_.buyAmount),
            ConfirmDepth);
    }
    send(pt_ROLE_FightCarbon_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
}

void CopyFightLayer::menuBuyCallBack() {
    send(pt_ROLE_CarbonBuy_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
}

}  // namespace bxxl
