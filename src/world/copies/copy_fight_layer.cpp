#include "world/copies/copy_fight_layer.h"

#include <random>

#include "character/head_icons.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/boxes/fight_zhufu_popup.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"
#include "world/fight/fight_texts.h"

namespace bxxl {
namespace {

constexpr float GuardX = 560;
constexpr float PlayerX = 840;
constexpr int ConfirmDepth = 6;

std::string anySchoolIcon() {
    constexpr int32_t Schools = 6;
    static std::minstd_rand chance{std::random_device{}()};
    return schoolIcon(std::uniform_int_distribution<int32_t>(1, Schools)(chance));
}

}  // namespace

void CopyFightLayer::init() {
    addBackdrop("Common/bg.png");
    addPanel("arena/scene_fight.png", {20, 86, 700, 450});
    results_ = add<RoleCopyFightResultLayer>(Rect{50, 110, 360, 400});
    addGuard();
    addAttempts();
    LayerManage::backBtn(*this, [] { screens().CopyFightTomapMenu(); });
    updataShow();
}

void CopyFightLayer::addGuard() {
    const auto addLine = [this](std::string text, float y, float size) {
        return addLabel(std::move(text), {GuardX, y}, {.size = size, .maxWidth = 260, .outlined = true});
    };
    guardHead_ = addPicture(DefaultHead, {GuardX, 440});
    guardName_ = addLine("", 355, 24);
    addLine("攻击:", 305, 24);
    guardAttack_ = addLine("", 275, 20);
    addLine("防御", 235, 24);
    guardDefence_ = addLine("", 205, 20);
}

void CopyFightLayer::addAttempts() {
    addAt<HeadPicture>({PlayerX, 470}, 110.f, g_Player.roleId, g_Player.headKey);
    const Rect track = addPicture("Mission/mission_prog_e.png", {PlayerX, 385})->bounds();
    attemptsBar_ = addAt<Gauge>({track.x, track.center().y}, "arena/prog_green.png");
    attemptsLabel_ = addLabel("", track.center(), {.outlined = true});
    addTextButton("挑战", {PlayerX, 325}, [this] { menuFightingCallBack(); });
    addLabel("花费10元宝购买5点行动点", {PlayerX, 200}, {.size = 24, .box = {185, 0}, .align = Align::Center});
    addTextButton("购买", {PlayerX, 130}, [this] { menuBuyCallBack(); });
}

void CopyFightLayer::onEnter() {
    screens().setTitle("副本");
    send(pt_ROLE_EnterCarbon_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
}

void CopyFightLayer::onExit() {
    screens().disMissLoading();
}

void CopyFightLayer::updataEnterinformation() {
    attempts_ = session().copyState;
    guard_ = session().copyGuard;
    guardHead_->setPicture(anySchoolIcon());
    updataShow();
}

void CopyFightLayer::updataShow() {
    guardName_->setText(guard_.name);
    guardAttack_->setText(std::to_string(guard_.attack));
    guardDefence_->setText(std::to_string(guard_.defence));
    attemptsLabel_->setText(fmt::format("行动点:{}/{}", attempts_.attemptsLeft, attempts_.attemptsPerDay));
    attemptsBar_->setValue(attempts_.attemptsLeft, attempts_.attemptsPerDay);
}

void CopyFightLayer::updataCopyFightResult(bool won, int32_t exp) {
    results_->AddDataResult(outcomeText(won, guard_.name), fmt::format("经验+{}", exp));
}

void CopyFightLayer::menuFightingCallBack() {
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
