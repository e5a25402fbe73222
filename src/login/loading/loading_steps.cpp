/*
 * Lists what is requested while the game loads, in which order, and which answers the loading
 * screen must wait for. Each entry of Steps holds a function that sends requests and puts the ids
 * of the answers it depends on into the caller's set. Static tables are first sought on the device
 * through TableCache, and requested from the server when that fails. The session must already hold
 * the role and attack records, since the role id, faction and union in the requests come from
 * them.
 */
#include "login/loading/loading_steps.h"

#include "login/loading/table_cache.h"
#include "net/player_session.h"
#include "platform/channels.h"
#include "platform/head_pictures.h"
#include "platform/my_sql_data.h"
#include "protocol/responses.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t ItemsPerPage = 100;

RoleData_NET ownRole() {
    return session().role.value_or(RoleData_NET{});
}

// Sends a request whose answer may come when it will.
template <class Request>
void ask(Request request = {}) {
    // Overwrites whatever role id the caller filled in, so a request type used here needs a roleId
    // field.
    request.roleId = ownRole().roleId;
    send(request);
}

template <class Request>
void fetch(AwaitedAnswers& awaited, Request request) {
    // The id goes in before the request goes out, so that even an answer handled during the send
    // would find its id to erase.
    awaited.insert(answerTo(request.id));
    ask(request);
}

template <class Request>
void fetch(AwaitedAnswers& awaited) {
    fetch(awaited, Request{});
}

// One table that cannot be replayed puts the whole cache in doubt: all that follow it are fetched and saved anew.
bool replay(MessageId answer) {
    if (!session().cacheValid) return false;
    const std::optional<std::string> message = TableCache::load(answer);
    // Once false, this stays false here, because the test above returns first. If the table of
    // step 17 fails, those of steps 5 and 7 are not asked for again, but the tables from step 19
    // on are.
    session().cacheValid = message.has_value();
    // A replayed answer never enters the awaited set, so a step made only of replays lets the next
    // one run on the following frame.
    if (message) session().OnRecv(*message);
    return message.has_value();
}

template <class Request>
void table(AwaitedAnswers& awaited, Request request) {
    if (!replay(answerTo(request.id))) fetch(awaited, request);
}

template <class Request>
void table(AwaitedAnswers& awaited) {
    table(awaited, Request{});
}

// A step that also has one of the long-lived screens built while its answer is on the way.
template <void (*request)(AwaitedAnswers&), void (LayerManage::*build)()>
void building(AwaitedAnswers& awaited) {
    request(awaited);
    (screens().*build)();
}

void ownHead(AwaitedAnswers& awaited) {
    const int32_t roleId = ownRole().roleId;
    if (session().get_head_Path_By_id(roleId).empty()) awaited.insert(pt_ROLE_GetRoelHead_RESP::id);
    getUseHead(roleId, HeadTarget::Own);
}

void businessesRulesAndTasks(AwaitedAnswers& awaited) {
    table<pt_DATA_GetBusiness_REQ>(awaited);
    ask<pt_DATA_GetExchangeRules_REQ>();
    ask<pt_DATA_GetDayMission_REQ>();
}

void items(AwaitedAnswers& awaited) {
    // Uses fetch and not table because the item file has no row reader: a replay would fail and
    // clear cacheValid for the tables of all later steps. The same holds for the shop at step 15.
    fetch(awaited, pt_DATA_GetItem_REQ{.start = 0, .count = ItemsPerPage});
}

void ownSkillsAndWorship(AwaitedAnswers& awaited) {
    fetch<pt_ROLE_SkillGetList_REQ>(awaited);
    ask<pt_ROLE_GetGods_REQ>();
}

void weaponsAndUpgrades(AwaitedAnswers& awaited) {
    table(awaited, pt_DATA_GetWeapon_REQ{.faction = ownRole().faction});
    // When the weapon table could not be replayed, this one is fetched too, and the step waits for
    // two answers.
    table<pt_DATA_GetWeaponUp_REQ>(awaited);
}

void weaponBoxesAndRewards(AwaitedAnswers& awaited) {
    table<pt_DATA_GetWeaponBox_REQ>(awaited);
    ask<pt_ROLE_GetHorsList_REQ>();
}

void ownUnion(AwaitedAnswers& awaited) {
    const int32_t unionId = session().attack ? session().attack->unionId : 0;
    if (unionId != 0) fetch(awaited, pt_Group_Get_REQ{.unionId = unionId});
}

void ownRoleAndOrders(AwaitedAnswers& awaited) {
    fetch<pt_ROLE_GetRoleDetail_REQ>(awaited);
    ask<pt_DATA_GetPlacardLogout_REQ>();
    const int channel = getChannelId();
    if (channel == ChannelId::DianJin) MySqlData::selectPayAndUpdateState();
    if (channel == ChannelId::NeedsOrderId) ask<pt_AI_GetOrderID_REQ>();
}

void toolBar(AwaitedAnswers&) {
    const int platform = getPlatId();
    if (platform == PlatformId::Nd91 || platform == PlatformId::PlainSdk) ndToolBarShow();
}

void nothing(AwaitedAnswers&) {}

// The last number is also the full scale of the bar, so step 15 of 75 fills a fifth of it. A new
// last step must therefore carry the largest number.
constexpr LoadingStep Steps[] = {
    {0, nullptr, nothing},
    {1, "加载配置", fetch<pt_DATA_GetConfig_REQ>},
    {3, nullptr, ownHead},
    {5, "加载生意", businessesRulesAndTasks},
    {7, "加载门派", table<pt_DATA_GetFaction_REQ>},
    {9, nullptr, fetch<pt_Activity_Get_REQ>},
    {11, nullptr, fetch<pt_ROLE_GetTotalCharge_REQ>},
    {13, "加载物品", building<items, &LayerManage::initLayer0>},
    {15, "加载商店", building<fetch<pt_DATA_GetShop_REQ>, &LayerManage::initLayer1>},
    {17, "加载木人巷", building<table<pt_DATA_GetChump_REQ>, &LayerManage::initLayer2>},
    {19, "加载闯关副本", table<pt_DATA_GetCarbonGateNpc_REQ>},
    {21, nullptr, table<pt_DATA_GetWeaponSkill_REQ>},
    {23, nullptr, fetch<pt_DATA_GetActDetail_REQ>},
    {25, nullptr, fetch<pt_DATA_GetHortation_REQ>},
    {27, "加载木人巷", table<pt_DATA_GetSkillUp_REQ>},
    {29, "加载任务", table<pt_DATA_GetMission_REQ>},
    {31, nullptr, table<pt_DATA_GetDailyMission_REQ>},
    {33, nullptr, table<pt_DATA_GetBonusMission_REQ>},
    {35, "加载功夫", table<pt_DATA_GetSkill_REQ>},
    {37, nullptr, ownSkillsAndWorship},
    {39, nullptr, fetch<pt_CarbonTeam_GetNpcList_REQ>},
    {41, "加载武器", building<weaponsAndUpgrades, &LayerManage::initLayer5>},
    {43, nullptr, nothing},
    {44, nullptr, nothing},
    {45, nullptr, table<pt_DATA_GetGroupMission_REQ>},
    {47, nullptr, table<pt_DATA_GetGroupSkill_REQ>},
    {49, nullptr, weaponBoxesAndRewards},
    {51, nullptr, table<pt_DATA_GetVip_REQ>},
    {53, "加载个人信息", fetch<pt_ROLE_GetBusiness_REQ>},
    {55, nullptr, building<fetch<pt_ROLE_GetWeapon_REQ>, &LayerManage::initLayer7>},
    {57, nullptr, fetch<pt_ROLE_GetMission_REQ>},
    {59, nullptr, fetch<pt_ROLE_GetItem_REQ>},
    {61, nullptr, fetch<pt_ROLE_BonusGetMission_REQ>},
    {63, nullptr, fetch<pt_ROLE_GetFriendsApply_REQ>},
    {65, nullptr, building<fetch<pt_ROLE_GetRoleTitle_REQ>, &LayerManage::initLayer9>},
    {67, nullptr, fetch<pt_ROLE_FereGet_REQ>},
    {69, nullptr, ownUnion},
    {71, nullptr, ownRoleAndOrders},
    {73, nullptr, building<nothing, &LayerManage::initLayer10>},
    {75, "进入游戏", toolBar},
};

}  // namespace

std::span<const LoadingStep> loadingSteps() {
    // The array is static, so the caller may keep the span.
    return Steps;
}

}  // namespace bxxl
