#include "world/boss/boss_fight_list_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"
#include "world/boss/bosses.h"

namespace bxxl {
namespace {

constexpr Size Cell{460, 150};
constexpr float TopRowY = 495;

void addBoss(View& row, const CarbonTeamNpcVOData_NET& boss) {
    const float middle = Cell.height / 2;
    const TextStyle style{.size = 24, .color = Colors::Black, .anchor = Anchor::Left, .maxWidth = 180};
    row.addPanel("Mission/mission_bg.png", {5, 5, Cell.width - 10, Cell.height - 10});
    row.addAt<HeadPicture>({85, middle}, 110.f)->showPath(boss.picture);
    row.addLabel(boss.name, {155, middle + 22}, style);
    row.addLabel(fmt::format("血:{}", boss.blood), {155, middle - 22}, style);
    row.addButton({"Friend/button_fight.png", "Friend/button_fight_BW.png"}, {390, middle},
                  [npcId = boss.npcId] { screens().BossFightListToBossTeamList(npcId); });
}

}  // namespace

void BossFightDataLayer::initData() {
    clear();
    setColumns(2, Cell.width);
    for (const auto& boss : session().bossTable) addBoss(addRow(Cell.height), boss);
}

void BossFightListLayer::init() {
    addBackdrop("Common/bg.png");
    addPicture("Weapon/weapon_box_8.png", {75, TopRowY}, {.scale = 0.8f});
    boxLabel_ = addLabel("领取x0", {130, TopRowY},
                         {.size = 22, .color = Colors::Yellow, .anchor = Anchor::Left, .maxWidth = 100});
    addTextButton("领奖", {300, TopRowY}, collectBossBox);
    addButton("BossFight/zhankuang.png", {450, TopRowY}, [this] { openReport(); });
    list_ = add<BossFightDataLayer>(Rect{20, 78, 2 * Cell.width, 365});
    LayerManage::backBtn(*this, [] { screens().BossFightListTomapMenu(); });
}

void BossFightListLayer::onEnter() {
    send(pt_CarbonTeam_GetRole_REQ{.roleId = g_Player.roleId});
}

void BossFightListLayer::onExit() {
    screens().closeGuessFistRecord();
}

void BossFightListLayer::updateInfo() {
    if (session().bossTeamState.empty()) return;
    const RoleCarbonTeamVOData_NET& state = session().bossTeamState.front();
    lastNpcId_ = state.lastNpcId;
    boxLabel_->setText(fmt::format("领取x{}", state.boxCount));
}

void BossFightListLayer::openReport() {
    if (lastNpcId_ == NoFightYet) return;
    send(pt_CarbonTeam_GetResult_REQ{.roleId = g_Player.roleId, .npcId = lastNpcId_});
    screens().showGuessFistRecord(RecordKind::Report);
    screens().showLoading();
}

}  // namespace bxxl
