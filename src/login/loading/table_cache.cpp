/*
 * Stores answers that carry static tables as files and reads them back in place of a request. Both
 * directions go through Files, which ties an answer id to a file name and a row reader. The
 * saveData handlers pass their message to save, which writes it unchanged, with id and result in
 * front. For the replay in the loading steps, load returns those same bytes, but only after
 * isWholeTable has parsed them to the end.
 */
#include "login/loading/table_cache.h"

#include <fstream>

#include "engine/user_defaults.h"
#include "net/answer.h"
#include "net/answer_handlers.h"
#include "platform/java_bridge.h"
#include "protocol/records.h"
#include "protocol/responses.h"
#include "protocol/wire.h"

namespace bxxl {
namespace {

// No message is longer, so a larger file is not one of ours.
constexpr std::uintmax_t LargestFile = 1 << 20;

struct CacheFile {
    MessageId answer;
    const char* name;
    void (*readRows)(CInputStream&) = nullptr;  // none for a table that is fetched every time
};

// Parses the rows and drops them; only the state of the stream afterwards matters. Row must be the
// type that the answer really carries, or a good file is likely to be turned down.
template <class Row>
void rowsOf(CInputStream& in) {
    readList<Row>(in);
}

// A table is cached only if it has a row here and its handler's saveData calls save. The item and
// shop files have no reader: they are written, but load returns nothing for them.
constexpr CacheFile Files[] = {
    {pt_DATA_GetBusinessData_RESP::id, "businessData.dat", rowsOf<BusinessData_NET>},
    {pt_DATA_GetFaction_RESP::id, "factionData.dat", rowsOf<FactionData_NET>},
    {pt_DATA_GetItem_RESP::id, "itemData.dat"},
    {pt_DATA_GetMission_RESP::id, "missionData.dat", rowsOf<MissionData_NET>},
    {pt_DATA_GetSkill_RESP::id, "skillData.dat", rowsOf<SkillData_NET>},
    {pt_DATA_GetWeapon_RESP::id, "weaponData.dat", rowsOf<WeaponData_NET>},
    {pt_DATA_GetDailyMission_RESP::id, "dailyData.dat", rowsOf<DailyMissionData_NET>},
    {pt_DATA_GetBonusMission_RESP::id, "bonusData.dat", rowsOf<BonusMissionData_NET>},
    {pt_DATA_GetGroupMission_RESP::id, "groupmissionData.dat", rowsOf<GroupMissionBase_NET>},
    {pt_DATA_GetGroupSkill_RESP::id, "groupskillData.dat", rowsOf<GroupSkillBase_NET>},
    {pt_DATA_GetWeaponBox_RESP::id, "weaponboxData.dat", rowsOf<WeaponBoxData_NET>},
    {pt_DATA_GetChump_RESP::id, "ChumpData.dat", rowsOf<PuppetData_NET>},
    {pt_DATA_GetSkillUp_RESP::id, "skillupData.dat", rowsOf<SkillUpData_NET>},
    {pt_DATA_GetCarbonGateNpc_RESP::id, "GateNpcData.dat", rowsOf<RecruitBaseNPCData>},
    {pt_DATA_GetShop_RESP::id, "shopData.dat"},
    {pt_DATA_GetWeaponSkill_RESP::id, "WeaponSkill.dat", rowsOf<WeaponSkillVOData>},
    {pt_DATA_GetVip_RESP::id, "vipData.dat", rowsOf<VipData_NET>},
    {pt_DATA_GetWeaponUp_RESP::id, "weaponUpData.dat", rowsOf<WeaponUpData_NET>},
};

const CacheFile* fileOf(MessageId answer) {
    const auto* file = std::ranges::find(Files, answer, &CacheFile::answer);
    // The pointer leads into the static array, so it stays valid; null means that the answer has
    // no file.
    return file == std::end(Files) ? nullptr : file;
}

// Empty for a file that is missing or cannot be read.
std::string contentsOf(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The size is checked before the buffer is allocated. Exactly 1048576 bytes still pass, one
    // more does not. An empty path ends here too, since file_size reports an error for it.
    if (error || size > LargestFile) return {};
    std::string contents(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A read that stops short of the measured size fails as a whole, so no partial contents are
    // returned.
    return file.read(contents.data(), std::ssize(contents)) ? contents : std::string();
}

// The files have no length or checksum, so the only test is to read them through.
bool isWholeTable(const CacheFile& file, std::string_view message) {
    CInputStream in(message);
    // The id must be read before the result, as both come from the same stream; && keeps that
    // order. The caller must have made sure that file.readRows is not null.
    if (read<MessageId>(in) != file.answer || readResult(in).failed) return false;
    file.readRows(in);
    // Both tests are needed: the first is for rows that could not be read, the second for bytes
    // that no row accounts for. A file with 3 bytes after its last row is rejected.
    return !in.isDamaged() && in.bytesLeft() == 0;
}

}  // namespace

void TableCache::save(std::string_view message) {
    CInputStream in(message);
    const CacheFile* file = fileOf(read<MessageId>(in));
    // A failed answer returns before anything is written, so it cannot replace a good table saved
    // earlier.
    if (!file || readResult(in).failed) return;

    const std::string path = getSDFileTree(file->name);
    if (path.empty() || engine::writeFileAtomically(path, message)) return;
    // What is left would pass for a table of the new data version.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

std::optional<std::string> TableCache::load(MessageId answer) {
    const CacheFile* file = fileOf(answer);
    // For the caller this looks the same as a bad file, and replay then clears cacheValid. Tables
    // without a reader must therefore not be requested through table().
    if (!file || !file->readRows) return std::nullopt;
    std::string message = contentsOf(getSDFileTree(file->name));
    if (!isWholeTable(*file, message)) return std::nullopt;
    return message;
}

// clang-format off
void pt_DATA_GetBusinessData_RESP_handler::saveData(std::string_view message) { TableCache::save(message); }
// The file is chosen by the id inside the message, not by the handler that passes it on, so the
// message must still begin with its id.
void pt_DATA_GetFaction_RESP_handler::saveData(std::string_view message) { TableCache::save(message); }
void pt_DATA_GetItem_RESP_handler::saveData(std::string_view message) { TableCache::save(message); }
void pt_DATA_GetMission_RESP_handler::saveData(std::string_view message) { TableCache::save(message); }
void pt_DATA_GetSkill_RESP_handler::saveData(std::string_view message) { TableCache::save(message); }
void pt_DATA_GetWeapon_RESP_handler::saveData(std::string_view message) { TableCache::save(message); }
void pt_DATA_GetDailyMission_RESP_handler::saveData(std::string_view message) { TableCache::save(message); }
void pt_DATA_GetBonusMission_RESP_handler::saveData(std::string_view message) { TableCache::save(message); }
void pt_DATA_GetGroupMission_RESP_handler::saveData(std::string_view message) { TableCache::save(message); }
void pt_DATA_GetGroupSkill_RESP_handler::saveData(std::string_view message) { TableCache::save(message); }
void pt_DATA_GetWeaponBox_RESP_handler::saveData(std::string_view message) { TableCache::save(message); }
void pt_DATA_GetChump_RESP_handler::saveData(std::string_view message) { TableCache::save(message); }
void pt_DATA_GetSkillUp_RESP_handler::saveData(std::string_view message) { TableCache::save(message); }
void pt_DATA_GetCarbonGateNpc_RESP_handler::saveData(std::string_view message) { TableCache::save(message); }
void pt_DATA_GetShop_RESP_handler::saveData(std::string_view message) { TableCache::save(message); }
void pt_DATA_GetWeaponSkill_RESP_handler::saveData(std::string_view message) { TableCache::save(message); }
void pt_DATA_GetVip_RESP_handler::saveData(std::string_view message) { TableCache::save(message); }
void pt_DATA_GetWeaponUp_RESP_handler::saveData(std::string_view message) { TableCache::save(message); }
// clang-format on

}  // namespace bxxl
