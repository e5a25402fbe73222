#include "world/missions/ri_chang_ren_wu_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/helper_page.h"

namespace bxxl {
namespace {

constexpr float FirstBase = 57;  // below the page's top, where the first row's lines are placed from
constexpr float LineSize = 20;
constexpr int32_t PlayerInfoTask = 5;

void askForSkills() {
    send(pt_ROLE_SkillGetList_REQ{.roleId = g_Player.roleId});
}

void askForOpponents() {
    send(pt_ROLE_FightGetList_REQ{.roleId = g_Player.roleId});
}

void openTournament() {
    send(pt_ROLE_GetArena_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
}

void openUnionList() {
    constexpr int32_t FirstMapWithUnions = 2;
    if (g_Player.mapProgress < FirstMapWithUnions) return screens().popupPrompt("在下一幅地图扬州开启");
    screens().sceneToUnionListLayer();
    send(pt_Group_GetAll_REQ{.roleId = g_Player.roleId, .start = 0, .count = 20});
    send(pt_GroupWar_GetConfig_REQ{.roleId = g_Player.roleId});
}

// Where a task is done, as seen from the main menu: a screen to switch to, something to do, or both.
struct Destination {
    int32_t taskId;
    ScreenId screen = ScreenId::MainMenu;
    const char* title = "";
    void (*then)() = nullptr;
};

constexpr Destination Destinations[] = {
    {.taskId = 1, .then = [] { screens().sceneToMission(); }},
    {2, ScreenId::Challenge, "挑战", askForOpponents},
    {3, ScreenId::Skill, "练功室", askForSkills},
    {4, ScreenId::RecruitCopyFight, "闯关"},
    {6, ScreenId::BlackShop, "商店"},
    {7, ScreenId::WeaponSell, "神秘商店"},
    {8, ScreenId::Weapon, "装备"},
    {9, ScreenId::Challenge, "挑战", askForOpponents},
    {10, ScreenId::Business, "生意"},
    {11, ScreenId::Business, "生意"},
    {.taskId = 12, .then = openTournament},
    {13, ScreenId::Bathcell, "浴池"},
    {.taskId = 14, .then = openUnionList},
    {15, ScreenId::CloudAttic, "云水阁"},
    {.taskId = 16, .then = [] { screens().showDuChangMenu(); }},
    {17, ScreenId::LocalRingList, "龙虎榜"},
    {18, ScreenId::Package, "背包"},
    {19, ScreenId::GoldAttic, "藏金阁"},
    {.taskId = 20, .then = [] { screens().getRouletteList(); }},
    {21, ScreenId::Puppet, "木人巷"},
};

// From one row's base to the next: the description 2 below it, the reward line half the description's height and 24
// lower, and the next base 35 + 60 below the reward line. A description is a single line.
float rowPitch() {
    const float description = makeLabel("说明", {}, {.size = LineSize})->size().height;
    return 2 + description / 2 + 24 + 35 + 60;
}

}  // namespace

RiChangRenWuLayer* RiChangRenWuLayer::getInstance() {
    return findHelperPage<RiChangRenWuLayer>(HelperPage::RoutineTasks);
}

void RiChangRenWuLayer::onEnter() {
    TaskPageList::onEnter();
    send(pt_ROLE_GetDayMission_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
}

void RiChangRenWuLayer::initData() {
    tasks_ = routineTasks();
    std::erase_if(tasks_, [](const RichangSimpleData& task) { return task.requiredLevel > g_Player.level; });
    showRows();
}

void RiChangRenWuLayer::showRows() {
    const float pitch = rowPitch();
    setRows(tasks_.size(), pitch,
            [this, base = pitch - FirstBase](View& row, size_t index) { fillRow(row, tasks_[index], base); });
    // The page runs on to where a row after the last would start.
    SetTotalHeight(FirstBase + static_cast<float>(tasks_.size()) * pitch);
}

// base: the height in the row from which its lines are placed.
void RiChangRenWuLayer::fillRow(View& row, const RichangSimpleData& task, float base) {
    const float width = size().width;
    const auto background = row.addPicture("LittleHelper/renwu_bg.png", {});
    const float half = background->size().width / 2;
    background->setPosition({half, base});
    row.addLabel(task.name, {half, base + 35}, {.size = 24, .box = {120, 28}, .align = Align::Right});
    row.addLabel(fmt::sprintf("(%d/%d)", task.progress, task.target), {half + 95, base + 35},
                 {.size = 24, .anchor = Anchor::Left});

    const TextStyle line{.size = LineSize, .anchor = Anchor::Left};
    // The reward line stands half the description's height and 24 below it.
    const auto description = row.addLabel(fmt::sprintf("%s:%s", "说明", task.description), {20, base - 2}, line);
    row.addLabel(fmt::sprintf("%s:%s", "奖励", task.rewardText), {20, base - 2 - description->size().height / 2 - 24},
                 line);
    if (task.state != TaskState::Running) return;
    const auto goTo = row.addButton({"Common/qianwang_normal.png", "Common/qianwang_highlight.png"}, {},
                                    [taskId = task.taskId] { menuSendCallBack(taskId); });
    goTo->setPosition({width - (goTo->size().width / 2 + 20), base - 20});
}

void RiChangRenWuLayer::menuSendCallBack(int32_t taskId) {
    if (taskId == PlayerInfoTask) return screens().sceneToInfo();
    const auto* destination = std::ranges::find(Destinations, taskId, &Destination::taskId);
    if (destination == std::end(Destinations)) return;

    screens().SwitchLayerWithId(ScreenId::HelperPanel, ScreenId::MainMenu);
    if (destination->screen != ScreenId::MainMenu) {
        screens().switchFromMainMenu(destination->screen, destination->title);
        // Only the challenge list, the training room and the business screen are told to return to the main menu.
        constexpr std::array ToldWhereToReturn{2, 3, 9, 10, 11};
        Screen* screen = screens().built(destination->screen);
        if (screen && std::ranges::count(ToldWhereToReturn, taskId)) screen->setSuperLayerId(ScreenId::MainMenu);
    }
    if (destination->then) destination->then();
}

void RiChangRenWuLayer::menuLingjiangCallBack(int32_t taskId) {
    collectTaskReward(taskId);
    const auto task = std::ranges::find(tasks_, taskId, &RichangSimpleData::taskId);
    if (task == tasks_.end()) return;
    task->state = TaskState::Rewarded;
    showRows();
}

}  // namespace bxxl
