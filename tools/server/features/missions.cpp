/*
 * Handles digging in mines, timed sweeps, hidden and scene missions, and the rewards of routine
 * tasks. Definitions come from the world's tables, while a role's progress is kept in one Missions
 * state. Most handlers look up the definition, check and take the cost, update that state and send
 * the result. Digging also advances a routine task, whose reward is collected by a separate
 * request. No timer runs for a sweep: sweepOf brings its state up to date whenever it is called.
 */
#include <chrono>
#include <cmath>

#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"

namespace bxxl::practice {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int32_t Idle = 0, Running = 1, Finished = 2;  // a sweep
constexpr int32_t Done = 1, Rewarded = 2;               // a task or a scene mission
constexpr int32_t DropsItem = 1;
constexpr int32_t DiggingTask = 1;
constexpr int32_t GuideEnd = 45;
constexpr int32_t SecondsPerSweep = 10, MostSweeps = 99;
constexpr int64_t TaskSilver = 500;

struct Missions {
    std::map<std::string, RoleMissionData_NET> mines;  // value3 counts the digs
    std::map<int32_t, RoleBonusMissionData_NET> bonus;
    std::map<int32_t, RoleDayMission_NET> tasks;
    // Tries by mission id. A mission not tried before starts at 0, and the number decides the luck
    // of the next try.
    std::map<int32_t, int32_t> hiddenTries;
    RoleCleanUp_NET sweep;
    Clock::time_point sweepEnd;
    int64_t sweepSilver = 0;  // not yet paid
};

// Kept with the connection, since the guide starts over when the game does.
struct GuidedDig {
    bool done = false;
};

Missions& missionsOf(Client& client) {
    return client.role().state<Missions>();
}

const MissionData_NET* findMine(const std::string& missionId) {
    return world::findRow(world::missions(), &MissionData_NET::missionId, missionId);
}

int32_t crystalOf(const MissionData_NET& mine) {
    // Mine ids are digits that count from 1, so mine 1 gives FirstCrystal and mine 4 the item
    // three ids later.
    return world::Item::FirstCrystal + std::stoi(mine.missionId) - 1;
}

// Chance without dice: the first try is lucky, and so is that share of all tries.
bool isLucky(int32_t tryNumber, double chance) {
    // A try is lucky when it raises the rounded-up number of expected hits. At 0.5 these are tries
    // 1, 3 and 5; at 0.25 they are 1, 5 and 9, as try 5 compares 2 with 1.
    return std::ceil(tryNumber * chance) > std::ceil((tryNumber - 1) * chance);
}

void advanceTask(Client& client, int32_t taskId, int32_t steps) {
    // The task id must be in the table, since the row is used without a check.
    const int32_t target = world::findRow(world::routineTasks(), &Daymission_NET::taskId, taskId)->targetCount;
    RoleDayMission_NET& task = missionsOf(client).tasks[taskId];
    // Progress stops at the target: 8 of 10 and 5 more steps give 10.
    task = {client.role().id(), taskId, std::min(task.progress + steps, target), task.state};
    // max keeps a task that is already Rewarded from falling back to Done on further steps, which
    // would let its reward be paid again.
    if (task.progress == target) task.state = std::max(task.state, Done);
}

void dig(Client& client, const pt_ROLE_DealMission_REQ& request) {
    Role& role = client.role();
    const MissionData_NET* mine = findMine(request.missionId);
    if (!mine || request.count < 1 || request.count > MostSweeps) return client.refuse("没有这个矿区");
    if (!role.spendEnergy(mine->energyCost * request.count)) return client.refuse("能量不足");

    RoleMissionData_NET& progress = missionsOf(client).mines[mine->missionId];
    // Counts requests and not the digs within them, so a request for 20 moves the luck below on by
    // one try.
    progress = {role.id(), mine->missionId, progress.value3 + 1};
    advanceTask(client, DiggingTask, request.count);
    // Widened before multiplying, so the product is computed in 64 bits.
    role.giveSilver(int64_t{mine->value6} * request.count);

    // The guide goes on from a new level, and has no step for closing the popup of a drop.
    const bool guided = role.data.guideStage < GuideEnd && !std::exchange(client.state<GuidedDig>().done, true);
    // A guided dig gives at least the experience still missing for the level: at 30 of 100 that is
    // 70, even if the mine itself gives less.
    const bool levelUp =
        role.giveExp(std::max(mine->value5 * request.count, guided ? role.data.expMax - role.data.exp : 0));
    if (levelUp) role.giveEnergy(role.data.energyMax);

    const bool found = isLucky(progress.value3, 0.5);
    const Body crystal = found || guided ? Body(true, role.giveItem(crystalOf(*mine), request.count)) : Body(false);
    // A guided dig carries its drop in the second slot and reports none in the first, where the
    // drop of an ordinary dig goes.
    client.ok(role.data, progress, levelUp, guided ? Body(false, crystal) : Body(crystal, false));
}

RoleCleanUp_NET& sweepOf(Client& client) {
    Missions& missions = missionsOf(client);
    RoleCleanUp_NET& sweep = missions.sweep;
    // Only a running sweep depends on the clock; an idle or finished one is returned as it stands.
    if (sweep.state != Running) return sweep;
    // Rounded up, so a sweep with 0.2 seconds left still reports 1 and does not finish early.
    const auto left = std::chrono::ceil<std::chrono::seconds>(missions.sweepEnd - Clock::now()).count();
    sweep.secondsLeft = static_cast<int32_t>(std::max<int64_t>(left, 0));
    if (sweep.secondsLeft == 0) sweep.state = Finished;
    return sweep;
}

void startSweep(Client& client, const pt_ROLE_CleanupDo_REQ& request) {
    Role& role = client.role();
    const MissionData_NET* mine = findMine(request.missionId);
    if (!mine || request.count < 1 || request.count > MostSweeps) return client.refuse("没有这个矿区");
    // A finished sweep blocks a new one as well, because the assignment below would overwrite
    // goods that have not been collected.
    if (sweepOf(client).state != Idle) return client.refuse("上一次扫荡还没有领取");
    // Mine 3 swept 5 times costs (100 + 30) * 5 = 650 energy.
    if (!role.spendEnergy((100 + 10 * std::stoi(mine->missionId)) * request.count)) return client.refuse("能量不足");

    Missions& missions = missionsOf(client);
    missions.sweep = {.value1 = role.id(), .state = Running, .missionId = mine->missionId, .sweepCount = request.count};
    // Five sweeps give (5 + 1) / 2 = 3 crystals and 5 / 10 + 1 = 1 iron; twenty give 10 and 3.
    missions.sweep.weapons = {{std::to_string(crystalOf(*mine)), (request.count + 1) / 2},
                              {std::to_string(world::Item::Iron), request.count / 10 + 1}};
    missions.sweepEnd = Clock::now() + std::chrono::seconds(SecondsPerSweep * request.count);
    missions.sweepSilver = int64_t{mine->value6} * request.count;
    client.ok(role.data, sweepOf(client));
}

// The client collects straight after starting: that pays the silver, and the goods wait for the end of the cooldown.
void collectSweep(Client& client, const pt_ROLE_CleanupGain_REQ&) {
    Role& role = client.role();
    RoleCleanUp_NET& sweep = sweepOf(client);
    if (sweep.state == Idle) return client.refuse("没有可以领取的扫荡奖励");
    // The amount is replaced by 0 as it is paid, so the later request for the goods does not pay
    // it twice.
    role.giveSilver(std::exchange(missionsOf(client).sweepSilver, 0));

    std::vector<RoleItemData_NET> items;
    // While the sweep is running the item list stays empty and the stored record is kept.
    if (sweep.state == Finished) {
        for (const auto& [itemId, count] : sweep.weapons) items.push_back(role.giveItem(std::stoi(itemId), count));
        // sweep refers to the stored record, so this clears it for the next run. It must follow
        // the loop that reads the goods.
        sweep = {};
    }
    const std::vector<RoleWeaponData_NET> noWeapons;
    client.ok(sweep, role.data, role.attack, noWeapons, noWeapons, items);
}

void clearCooldown(Client& client, const pt_ROLE_CleanCD_REQ&) {
    Role& role = client.role();
    if (sweepOf(client).state == Idle) return client.refuse("没有正在进行的扫荡");
    if (!role.spendGold(world::config().cleanCdPrice)) return client.refuse("元宝不足");
    // With the end set to now, sweepOf below finds no seconds left and turns the sweep to
    // Finished. The goods still have to be collected.
    missionsOf(client).sweepEnd = Clock::now();
    // The button that leads to the goods shows only with energy for another sweep.
    role.giveEnergy(role.data.energyMax);
    client.ok(role.data, sweepOf(client));
}

void tryHiddenMission(Client& client, const pt_ROLE_DailyDealMission_REQ& request) {
    Role& role = client.role();
    const auto* mission = world::findRow(world::dailyMissions(), &DailyMissionData_NET::missionId, request.missionId);
    if (!mission) return client.refuse("没有这个任务");
    if (!role.spendQi(1)) return client.refuse("气不足");
    // Counted only once the qi is paid, and raised before use, so the first try is number 1.
    if (!isLucky(++missionsOf(client).hiddenTries[mission->missionId], mission->dropRate)) {
        return client.ok(role.data, false);
    }
    client.ok(role.data, true, true, role.giveItem(std::stoi(mission->dropItemId)));
}

// The leading value4 tells the client which form follows: an item, or a weapon together with the
// role's attack values.
Body giveReward(Role& role, const BonusMissionData_NET& mission) {
    if (mission.value4 == DropsItem) return Body(mission.value4, role.giveItem(std::stoi(mission.text5)));
    const RoleWeaponData_NET weapon = role.giveWeapon(mission.text5);
    return Body(mission.value4, weapon, true, std::vector{weapon}, role.attack);
}

void doSceneMission(Client& client, const pt_ROLE_BonusDealMission_REQ& request) {
    Role& role = client.role();
    auto& states = missionsOf(client).bonus;
    const auto* mission = world::findRow(world::bonusMissions(), &BonusMissionData_NET::missionId, request.missionId);
    if (!mission || states.contains(request.missionId)) return client.refuse("任务已经完成");
    // Every need is checked before anything is spent, so a shortage of one item does not cost the
    // others.
    const auto isShort = [&](const ID_Num& needed) { return role.item(needed.id).count < needed.count; };
    if (std::ranges::any_of(mission->neededItems, isShort)) return client.refuse("道具不足");

    std::vector<RoleItemData_NET> spent;
    // A negative count takes the items away, and the returned entries tell the client what
    // changed.
    for (const auto& [itemId, count] : mission->neededItems) spent.push_back(role.giveItem(itemId, -count));
    // The entry also bars the mission from being done again, since the check above looks for its
    // id.
    states[request.missionId] = {role.id(), request.missionId, Done};
    client.ok(states[request.missionId], spent, giveReward(role, *mission));
}

void collectTaskReward(Client& client, const pt_ROLE_GetDayMissionHor_REQ& request) {
    auto& tasks = missionsOf(client).tasks;
    const auto task = tasks.find(request.taskId);
    if (task == tasks.end() || task->second.state != Done) return client.refuse("任务还没有完成");
    // Only a task in state Done gets this far, so leaving that state here means the silver is paid
    // once.
    task->second.state = Rewarded;
    client.role().giveSilver(TaskSilver);
    client.ok(client.role().data, task->second, false, false);
}

}  // namespace

void addMissions(Server& server) {
    server.on<pt_ROLE_GetMission_REQ>([](Client& client, const auto&) { client.ok(missionsOf(client).mines); });
    server.on<pt_ROLE_DealMission_REQ>(dig);
    server.on<pt_ROLE_CleanupGet_REQ>([](Client& client, const auto&) { client.ok(sweepOf(client)); });
    server.on<pt_ROLE_CleanupDo_REQ>(startSweep);
    server.on<pt_ROLE_CleanupGain_REQ>(collectSweep);
    server.on<pt_ROLE_CleanCD_REQ>(clearCooldown);
    server.on<pt_ROLE_DailyDealMission_REQ>(tryHiddenMission);
    server.on<pt_ROLE_BonusGetMission_REQ>([](Client& client, const auto&) { client.ok(missionsOf(client).bonus); });
    server.on<pt_ROLE_BonusDealMission_REQ>(doSceneMission);
    server.on<pt_ROLE_GetDayMission_REQ>([](Client& client, const auto&) { client.ok(missionsOf(client).tasks); });
    server.on<pt_ROLE_GetDayMissionHor_REQ>(collectTaskReward);
}

}  // namespace bxxl::practice
