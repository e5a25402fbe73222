#include "world/boss/boss_fight_list_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"
#include "world/boss/bosses.h"

namespace bxxl {
namespace {

// The top row (the box, 96 high, is its tallest) stands just under the status bar's lowest edge, 549; the list hangs
// from 20 under it.
constexpr float TopRowY = 501;
constexpr float ListUnderTopRow = 20;
constexpr float RowPitch = 150;
constexpr float ListBottom = 68, LowestTouch = 48;
constexpr float BoxScale = 0.8f;

// A row hangs from its origin.
void addBoss(View& row, const CarbonTeamNpcVOData_NET& boss) {
    constexpr TextStyle text{.color = Colors::Black, .anchor = Anchor::Left};
    const auto background = row.addPicture("Mission/mission_bg.png", {ScreenCenter.x, 0}, {.anchor = Anchor::Top});
    // The row picture is shared with narrower cards elsewhere, so it is stretched over the whole row here.
    stretchTo(*background, {ScreenSize.width, RowPitch - 10});
    row.addLabel(boss.name, {25, -16}, text);
    row.addPicture(engine::assetExists(boss.picture) ? boss.picture : DefaultHead, {70, -80}, {.scale = 0.8f});
    row.addLabel(fmt::sprintf("%s:%d", "血", static_cast<int32_t>(boss.blood)), {120, -80}, text);
    row.addButton({"Friend/button_fight.png", "Friend/button_fight_BW.png"}, {380, -80},
                  [npcId = boss.npcId] { screens().BossFightListToBossTeamList(npcId); }, {.z = 100});
}

}  // namespace

BossFightDataLayer::BossFightDataLayer(float top) : top_(top) {
    moveTo(top);
    enableTouch(TouchPriority::List);
}

void BossFightDataLayer::initData() {
    removeAllChildren();
    moveTo(top_);
    float y = 0;
    for (const auto& boss : session().bossTable) {
        addBoss(*addGroup({0, y}), boss);
        y -= RowPitch;
    }
    height_ = -y;
}

bool BossFightDataLayer::onTouchBegan(const Touch& touch) {
    return touch.location.y >= LowestTouch && touch.location.y <= top_;
}

// The list follows the finger, never below its first place and never past its last row.
void BossFightDataLayer::onTouchMoved(const Touch& touch) {
    const float y = position().y + touch.delta().y;
    if (y > ListBottom + height_) return;
    moveTo(std::max(y, top_));
}

// The window stays where it is on the screen while the rows move behind it.
void BossFightDataLayer::moveTo(float y) {
    setPosition({0, y});
    setClip(Rect{0, ListBottom - y, ScreenSize.width, top_ - ListBottom});
}

void BossFightListLayer::init() {
    addBackdrop("Common/bg.png");
    const auto box = addPicture("Weapon/weapon_box_8.png", {70, TopRowY}, {.scale = BoxScale});
    boxLabel_ = addLabel(
        fmt::sprintf("%sx%d", "领取", 0), {box->position().x, box->bounds().y - 5},
        {.size = 22, .color = Colors::Yellow, .box = {100, 40}, .align = Align::Center, .vAlign = VAlign::Center});
    addTextButton("领奖", {200, TopRowY}, collectBossBox);
    addButton("BossFight/zhankuang.png", {430, TopRowY}, [this] { openReport(); });
    list_ = add<BossFightDataLayer>(TopRowY - ListUnderTopRow - box->bounds().height / 2);
    LayerManage::backBtn(*this, [] { screens().BossFightListTomapMenu(); });
}

void BossFightListLayer::onEnter() {
    send(pt_CarbonTeam_GetRole_REQ{.roleId = g_Player.roleId});
}

// The battle report closes neither itself nor at a touch, so it goes with the list.
void BossFightListLayer::onExit() {
    Screen::onExit();
    screens().closeGuessFistRecord();
}

void BossFightListLayer::updateInfo() {
    if (session().bossTeamState.empty()) return;
    const RoleCarbonTeamVOData_NET& state = session().bossTeamState.front();
    lastNpcId_ = state.lastNpcId;
    boxLabel_->setText(fmt::sprintf("%sx%d", "领取", state.boxCount));
}

void BossFightListLayer::openReport() {
    if (lastNpcId_ == NoFightYet) return;
    send(pt_CarbonTeam_GetResult_REQ{.roleId = g_Player.roleId, .npcId = lastNpcId_});
    screens().showGuessFistRecord(RecordKind::Report);
    screens().showLoading();
}

}  // namespace bxxl
