/*
 * Gives clients the game's fixed tables. Most requests are tied by serve to a function of the
 * world namespace, which is called when the request arrives, and its whole table is sent. Items go
 * out in pages instead, and two answers are set up in advance.
 */
#include "tools/server/features.h"
#include "tools/server/server.h"
#include "tools/server/world.h"

namespace bxxl::practice {
namespace {

void sendItemPage(Client& client, const pt_DATA_GetItem_REQ& request) {
    const auto& items = world::items();
    const auto total = static_cast<int32_t>(items.size());
    // Both limits depend on each other: start is brought within the table first, so that total -
    // start can't be negative. With 250 items, a start of 200 and a count of 100 send the last 50,
    // while a start of 300 becomes 250 and sends none.
    const int32_t start = std::clamp(request.start, 0, total);
    const int32_t count = std::clamp(request.count, 0, total - start);
    client.ok(start, request.count, total, std::vector(items.begin() + start, items.begin() + start + count));
}

// Unlike Server::answer, it serialises nothing until someone asks.
template <class Request, class Table>
void serve(Server& server, const Table& (*table)()) {
    // The pointer is captured by value, as the handler outlives this call. Table is deduced from
    // the function, which has to return a reference to const.
    server.on<Request>([table](Client& client, const Request&) { client.ok(table()); });
}

}  // namespace

void addTables(Server& server) {
    using namespace world;
    serve<pt_DATA_GetConfig_REQ>(server, config);
    serve<pt_DATA_GetPlacardLogout_REQ>(server, quitNotice);
    server.on<pt_DATA_GetItem_REQ>(sendItemPage);
    serve<pt_DATA_GetExchangeRules_REQ>(server, exchangeRules);
    serve<pt_DATA_GetWeapon_REQ>(server, weapons);
    serve<pt_DATA_GetWeaponUp_REQ>(server, weaponUpgrades);
    serve<pt_DATA_GetWeaponSkill_REQ>(server, weaponSkills);
    serve<pt_DATA_GetWeaponBox_REQ>(server, weaponBoxes);
    serve<pt_DATA_GetFaction_REQ>(server, factions);
    serve<pt_DATA_GetSkill_REQ>(server, skills);
    serve<pt_DATA_GetSkillUp_REQ>(server, skillUpgrades);
    serve<pt_DATA_GetMission_REQ>(server, missions);
    serve<pt_DATA_GetDailyMission_REQ>(server, dailyMissions);
    serve<pt_DATA_GetBonusMission_REQ>(server, bonusMissions);
    serve<pt_DATA_GetDayMission_REQ>(server, routineTasks);
    serve<pt_DATA_GetCarbonGateNpc_REQ>(server, gateKeepers);
    serve<pt_CarbonTeam_GetNpcList_REQ>(server, bosses);
    serve<pt_DATA_GetGroupMission_REQ>(server, unionMissions);
    serve<pt_DATA_GetGroupSkill_REQ>(server, unionFormations);
    serve<pt_DATA_GetShop_REQ>(server, shopGoods);
    serve<pt_DATA_GetVip_REQ>(server, vipLevels);
    serve<pt_Activity_Get_REQ>(server, activities);
    serve<pt_DATA_GetActDetail_REQ>(server, activityDetails);
    serve<pt_DATA_GetHortation_REQ>(server, rewardTiers);
    serve<pt_DATA_GetBusiness_REQ>(server, businesses);
    serve<pt_DATA_GetChump_REQ>(server, woodenMen);

    // The client reads these two, but never asks for them.
    server.answer<pt_DATA_GetGodsConfig_REQ>(0, gods());
    // Sent as two comma-separated texts of seven entries each; keep their lengths equal when
    // changing one.
    server.answer<pt_DATA_GetVipScoreData_REQ>(std::string("1,2,5,10,20,50,100"),
                                               std::string("10,20,50,100,200,500,1000"));
}

}  // namespace bxxl::practice
