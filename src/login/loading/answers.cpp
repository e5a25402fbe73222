/*
 * Reads the game's tables out of the server's answers and puts them into the session. A handler of
 * the loading sequence checks for failure, reads its rows, stores them and then calls
 * loadingNextStep, so the table is in place before the next step starts. After a failure it
 * returns without that call. The logout notice, the gods, the VIP scores and handler2 store their
 * data without moving the loading on.
 */
#include <charconv>

#include "net/answer_handlers.h"
#include "net/player_session.h"
#include "ui/encode_util.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// The sizes to which a table's names and descriptions are cut.
constexpr size_t ShortText = 100, LongText = 1000;

// Reads the whole list, then passes the named text members of each row through the conversion with
// the given size. Members that are not named stay as they were read, so a new text column has to
// be added to the call.
template <class Row, class... Texts>
std::vector<Row> readRows(CInputStream& in, size_t textSize, Texts Row::*... texts) {
    std::vector<Row> rows = readList<Row>(in);
    for (Row& row : rows) ((row.*texts = EncodeUtil::UTF_8ToGB2312(row.*texts, textSize)), ...);
    return rows;
}

// The failure rule that the tables of the loading sequence share, apart from the bonus missions.
// It goes before any other read from the stream.
bool tableFailed(CInputStream& in) {
    return failed(in, Prompt::OnRefusalOnly);
}

std::map<std::string, WeaponData_NET> readWeapons(CInputStream& in) {
    return keyedBy(&WeaponData_NET::weaponCode, readRows(in, ShortText, &WeaponData_NET::name));
}

// A piece that is no number counts as 0.
std::vector<int32_t> numbersIn(std::string_view commaList) {
    // "3, x,7" gives 3, 0 and 7. A piece is never dropped, so positions stay in step with the
    // text: "5," gives 5 and 0, and an empty text gives a single 0.
    std::vector<int32_t> numbers;
    // The <= lets the loop run once more when the text is empty or ends in a comma, which is where
    // that last 0 comes from.
    for (size_t start = 0; start <= commaList.size();) {
        const size_t end = std::min(commaList.find(',', start), commaList.size());
        // from_chars does not skip blanks, so they are stepped over first. When only blanks are
        // left the search finds nothing, and std::min brings the start back to the end of the
        // piece.
        start = std::min(commaList.find_first_not_of(' ', start), end);
        // emplace_back makes a 0, and from_chars leaves it alone when the piece is no number or
        // does not fit 32 bits.
        std::from_chars(commaList.data() + start, commaList.data() + end, numbers.emplace_back());
        start = end + 1;
    }
    return numbers;
}

}  // namespace

void pt_DATA_GetConfig_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    session->config = read<ConfigData_NET>(in);
    // Compares with the version that has just been read, so the config must be stored first.
    session->cacheValid = LayerManage::getGameVersion() == session->config.dataVersion;
    screens().loadingNextStep();
}

void pt_DATA_GetBusinessData_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    session->businessTable = readRows(in, ShortText, &BusinessData_NET::name);
    // The table has just been replaced, so the folder is put in front once, even if the answer
    // comes again.
    for (BusinessData_NET& business : session->businessTable) business.text11.insert(0, "Business/");
    screens().loadingNextStep();
}

void pt_DATA_GetFaction_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    session->factionTable = readRows(in, LongText, &FactionData_NET::name, &FactionData_NET::text4);
    for (FactionData_NET& faction : session->factionTable) {
        // These texts lie in a container, which the member pointers of readRows can't name one by
        // one, so they are converted here with the same size.
        for (std::string& text : faction.texts) text = EncodeUtil::UTF_8ToGB2312(text, LongText);
    }
    screens().loadingNextStep();
}

// The item table comes in pages, and this handler asks for the next one itself. With a total of
// 250, the pages starting at 0 and 100 lead to requests from 100 and 200; the last 50 rows bring
// next to 250, and only then does the loading go on.
void pt_DATA_GetItem_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    constexpr int32_t PageSize = 100;
    if (tableFailed(in)) return;
    const auto start = read<int32_t>(in);
    // Read all the same, because the total lies behind it in the stream.
    read<int32_t>(in);  // of no use to the client
    const auto total = read<int32_t>(in);
    const auto page = readRows(in, LongText, &ItemData_NET::name, &ItemData_NET::text7);
    // Added to what earlier pages brought, where the other tables are replaced as a whole.
    for (const ItemData_NET& item : page) session->itemTable.insert_role_Data_NET(item.itemId, item);

    // An empty page ends the table, whatever the total says: asking again would bring the same.
    const int64_t next = start + std::ssize(page);
    if (page.empty() || next >= total) return screens().loadingNextStep();
    const int32_t roleId = session->role ? session->role->roleId : 0;
    // The narrowing cast loses nothing: next is below the total here, and that came as 32 bits.
    send(pt_DATA_GetItem_REQ{.roleId = roleId, .start = static_cast<int32_t>(next), .count = PageSize});
}

void pt_DATA_GetMission_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    // These rows are stored as read, with no text conversion.
    session->missionTable = keyedBy(&MissionData_NET::missionId, readList<MissionData_NET>(in));
    screens().loadingNextStep();
}

void pt_DATA_GetSkill_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    session->skillTable = readRows(in, ShortText, &SkillData_NET::name);
    screens().loadingNextStep();
}

void pt_DATA_GetSkillUp_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    session->skillUpTable = readList<SkillUpData_NET>(in);
    screens().loadingNextStep();
}

void pt_DATA_GetWeapon_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    session->weaponTable.set_role_Data_NET(readWeapons(in));
    // Rows are changed in place, so the table itself holds the replacement. The check adds the
    // folder, but text10 is kept without it, and so is the default picture.
    for (auto& [code, weapon] : session->weaponTable) {
        if (!LayerManage::getFileIsExit("Weapon/" + weapon.text10)) weapon.text10 = "default_weapon.png";
    }
    screens().loadingNextStep();
}

// Replaces the weapon table outside the loading sequence, so it must not call loadingNextStep.
void pt_DATA_GetWeapon_RESP_handler::handler2(CInputStream in, PlayerSession* session) {
    if (!tableFailed(in)) session->weaponTable.set_role_Data_NET(readWeapons(in));
}

void pt_DATA_GetWeaponUp_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    session->weaponUpTable.set_role_Data_NET(keyedBy(&WeaponUpData_NET::value1, readList<WeaponUpData_NET>(in)));
    screens().loadingNextStep();
}

void pt_DATA_GetWeaponSkill_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    // The rows are converted before they are keyed, and then moved, since the list is not needed
    // again.
    auto rows = readRows(in, ShortText, &WeaponSkillVOData::text2, &WeaponSkillVOData::text3);
    session->weaponSkillTable.set_role_Data_NET(keyedBy(&WeaponSkillVOData::value1, std::move(rows)));
    screens().loadingNextStep();
}

void pt_DATA_GetWeaponBox_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    session->weaponBoxTable = readRows(in, ShortText, &WeaponBoxData_NET::text2, &WeaponBoxData_NET::text3);
    screens().loadingNextStep();
}

void pt_DATA_GetDailyMission_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    session->dailyMissionTable =
        keyedBy(&DailyMissionData_NET::missionId, readRows(in, ShortText, &DailyMissionData_NET::name));
    screens().loadingNextStep();
}

void pt_DATA_GetBonusMission_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    // The one table of the loading sequence with another prompt rule, which is why it does not use
    // tableFailed.
    if (failed(in, Prompt::OnErrorOnly)) return;
    session->bonusMissionTable =
        keyedBy(&BonusMissionData_NET::missionId, readRows(in, ShortText, &BonusMissionData_NET::name));
    screens().loadingNextStep();
}

void pt_DATA_GetGroupMission_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    session->unionMissionTable = readRows(in, ShortText, &GroupMissionBase_NET::name);
    screens().loadingNextStep();
}

void pt_DATA_GetGroupSkill_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    session->unionFormationTable = readRows(in, ShortText, &GroupSkillBase_NET::name);
    screens().loadingNextStep();
}

void pt_DATA_GetChump_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    session->puppetTable = readRows(in, LongText, &PuppetData_NET::name);
    screens().loadingNextStep();
}

void pt_DATA_GetCarbonGateNpc_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    // Handed over as a list and not keyed by a member, like the activity details and the rewards
    // below.
    session->gateKeeperTable.set_role_Data_NET(
        readRows(in, LongText, &RecruitBaseNPCData::text4, &RecruitBaseNPCData::text5));
    screens().loadingNextStep();
}

void pt_DATA_GetShop_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    session->shopTable = readRows(in, LongText, &ShopData_NET::text3, &ShopData_NET::text4);
    screens().loadingNextStep();
}

void pt_DATA_GetVip_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    session->vipTable.set_role_Data_NET(keyedBy(&VipData_NET::vipLevel, readRows(in, ShortText, &VipData_NET::text3)));
    screens().loadingNextStep();
}

void pt_DATA_GetActDetail_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    session->activityDetails.set_role_Data_NET(readRows(in, ShortText, &ActDetailVOData::name));
    screens().loadingNextStep();
}

void pt_DATA_GetHortation_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    session->rewardTable.set_role_Data_NET(readRows(in, ShortText, &HortationVOData::text9));
    screens().loadingNextStep();
}

void pt_Activity_Get_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (tableFailed(in)) return;
    session->activities = readRows(in, ShortText, &MainMenuActivityData_NET::name);
    screens().loadingNextStep();
}

void pt_DATA_GetPlacardLogout_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    // Fails without a prompt, and the session then keeps the title and text it had.
    if (failed(in, Prompt::Never, Failure::NonZero)) return;
    const auto notice = read<PlacardLogout_NET>(in);
    session->logoutNoticeTitle = notice.text1;
    session->logoutNoticeText = notice.text3;
}

void pt_DATA_GetGodsConfig_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    read<int32_t>(in);  // of no use to the client
    // The number before the rows has to be read first, or the list would start at the wrong place.
    session->godTable = readRows(in, ShortText, &GodData_NET::name, &GodData_NET::text6, &GodData_NET::text7);
}

void pt_DATA_GetVipScoreData_RESP_handler::handler(CInputStream in, PlayerSession* session) {
    if (failed(in, Prompt::Always, Failure::NonZero)) return;
    // The stream holds one comma list for each element of vipScoreLists, in the same order. The
    // size of that container sets how many are read, so it has to match what the server sends.
    for (std::vector<int32_t>& scores : session->vipScoreLists) scores = numbersIn(read<std::string>(in));
}

}  // namespace bxxl
