/*
 * Offers to run a mission once or for the whole count, passes the choice to screens() and closes
 * itself. In two steps of the guide it also moves the mask to its own button.
 */
#include "world/missions/mission_op_popup.h"

#include "character/player_attribute.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Rect GuideHole{221, 195, 120, 40};

bool isGuided() {
    return g_Player.guideStep == 92 || g_Player.guideStep == 102;
}

}  // namespace

MissionOPPopup::MissionOPPopup(std::string missionId, int32_t energyPerRun, int32_t count)
    : missionId_(std::move(missionId)), energyPerRun_(energyPerRun), count_(count) {}

void MissionOPPopup::init() {
    addBox("Common/popup_bg_s.png");
    // Widened before multiplying: 100000 energy times 30000 runs is 3 billion, too much for 32
    // bits.
    addLabel(fmt::sprintf("做完任务需要能量%d", int64_t{energyPerRun_} * count_), ScreenCenter + Point{0, 20},
             {.size = 24, .color = Parchment});
    addTextButton("一次", {box().x + 80, box().y + 40}, [this] { run(1); });
    addTextButton("做完", {box().right() - 80, box().y + 40}, [this] { runToTheEnd(); });
}

void MissionOPPopup::onEnter() {
    if (!isGuided()) return;
    screens().removeShieldinglayer();
    screens().addShieldinglayer(GuideHole);
}

void MissionOPPopup::run(int32_t count) {
    screens().dealMissionOP(missionId_, count);
    screens().closeMissionOP();
}

void MissionOPPopup::runToTheEnd() {
    // Closes the popup, so the lines after it use no member.
    run(count_);
    if (!isGuided()) return;
    screens().removeShieldinglayer();
    // Leads from 92 to 93, or from 102 to 103.
    ++g_Player.guideStep;
}

}  // namespace bxxl
