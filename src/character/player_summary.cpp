/*
 * Turns wire records into the display records used for other players. The three playerSummary
 * overloads share commonSummary for the fields with a common meaning and then assign the three
 * numbers whose meaning depends on the record type. playerDetail combines role, attack, title and
 * business records into one larger result. School names come from the session's school table, so
 * that table must be filled before any text is built, or the name part stays empty.
 */
#include "character/player_summary.h"

#include <algorithm>

#include "net/player_session.h"
#include "protocol/display/name_text.h"

namespace bxxl {
namespace {

// The detail screen shows the title alone for the schools before this one.
constexpr int32_t FirstSchoolNamedInDetail = 2;

// Summaries name a school by its id, where role records use its place in the table.
std::string nameOfSchoolId(int32_t id) {
    // Searches by id, so the order of the table does not matter here. An id that is not listed
    // gives an empty name, and the school text then consists of the title alone.
    const auto& schools = session().factionTable;
    const auto found = std::ranges::find(schools, id, &FactionData_NET::factionId);
    return found == schools.end() ? "" : found->name;
}

// The three summary records differ only in the meaning of three numbers.
template <class Wire>
PlayerSimpleData commonSummary(const Wire& record) {
    return {
        .roleId = record.roleId,
        .headKey = record.headKey,
        .school = record.value3,
        .name = cutName(record.name),
        .level = record.value5,
        .schoolText = nameOfSchoolId(record.value3) + cutName(record.text6),
        .extra = record.value10,
    };
}

FirendBusinessData businessOf(const RoleBusinessData_NET& record) {
    return {record.value1,  record.businessId, record.kind,    record.value4,  record.value5,
            record.amount6, record.value7,     record.amount8, record.amount9, record.value10};
}

}  // namespace

std::string schoolName(int32_t school) {
    const auto& schools = session().factionTable;
    // Place 1 is index 0. Zero, negative numbers and places past the end give an empty string;
    // ssize keeps the comparison signed.
    return school >= 1 && school <= std::ssize(schools) ? schools[school - 1].name : "";
}

PlayerSimpleData playerSummary(const RoleSimpleDetailData_NET& record) {
    PlayerSimpleData summary = commonSummary(record);
    summary.silver = record.amount7;
    summary.attack = record.value8;
    summary.defence = record.value9;
    return summary;
}

PlayerSimpleData playerSummary(const RoleArenaTopDetailData_NET& record) {
    PlayerSimpleData summary = commonSummary(record);
    // The slot amount7 carries silver in the other two record types and the score in this one,
    // hence the conversion to a 32-bit integer.
    summary.score = static_cast<int32_t>(record.amount7);
    summary.wins = record.value8;
    summary.losses = record.value9;
    return summary;
}

PlayerSimpleData playerSummary(const RoleAchieveDetailData_NET& record) {
    PlayerSimpleData summary = commonSummary(record);
    summary.silver = record.amount7;
    summary.wins = record.value8;
    summary.losses = record.value9;
    return summary;
}

PlayerDetailData playerDetail(const RoleData_NET& role, const RoleAttack_NET& attack, const RoleTitleData_NET& titles,
                              std::span<const RoleBusinessData_NET> businesses) {
    // The inner braces fill the part that a detail shares with a summary; the fields assigned
    // below belong to the detail alone. The name is taken as it comes, without the cutName that
    // summaries apply.
    PlayerDetailData detail{{
        .roleId = role.roleId,
        .headKey = role.headKey,
        .school = role.faction,
        .name = role.nickname,
        .level = role.level,
        .schoolText = (role.faction >= FirstSchoolNamedInDetail ? schoolName(role.faction) : "") + role.titleText,
        .silver = role.silver,
        .attack = attack.attack,
        .defence = attack.defence,
        .wins = attack.value11,
        .losses = attack.value12,
    }};
    detail.fightPower = role.fightPower;
    detail.energyMax = role.energyMax;
    detail.bloodMax = role.bloodMax;
    detail.qiMax = role.qiMax;
    detail.sex = role.value4;
    detail.friendCount = attack.friendCount;
    detail.unionId = attack.unionId;
    detail.titleLevel = {titles.value2, titles.value3, titles.value4, titles.value5,
                         titles.value6, titles.value7, titles.value8, titles.value9};
    // Keeps the order of the records; an empty span adds nothing.
    for (const auto& business : businesses) detail.businesses.push_back(businessOf(business));
    return detail;
}

}  // namespace bxxl
