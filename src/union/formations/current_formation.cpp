/*
 * Joins two sources into one value for display: the table row gives the name, costs and limits,
 * and the union's last record lays its progress over them.
 */
#include "union/formations/current_formation.h"

#include <algorithm>

#include "protocol/records.h"

namespace bxxl {
namespace {

UnionSkillShowData notBegun(const GroupSkillBase_NET& row) {
    return {{.name = row.name,
             .id = row.formationId,
             .fundsCost = row.value7,
             .memberCost = row.value6,
             .membersNeeded = row.value5,
             .maxProficiency = row.value8}};
}

}  // namespace

void UnionSkillShowData::takeProgress(const UnionSkillData_NET& record) {
    membersJoined = record.value3;
    proficiency = record.value5;
    bonus = record.rate7;
}

std::optional<UnionSkillShowData> currentFormation(std::span<const GroupSkillBase_NET> table,
                                                   std::span<const UnionSkillData_NET> records) {
    if (table.empty()) return std::nullopt;
    if (records.empty()) return notBegun(table.front());
    const auto row = std::ranges::find(table, records.back().formationId, &GroupSkillBase_NET::formationId);
    // A record whose id is in no row has no costs or limits to show, and the row must not be read
    // at the end.
    if (row == table.end()) return std::nullopt;

    UnionSkillShowData formation = notBegun(*row);
    formation.takeProgress(records.back());
    // The table's order is the order of work. A completed last row has no successor, so it is
    // returned still complete.
    return formation.isComplete() && row + 1 != table.end() ? notBegun(row[1]) : formation;
}

}  // namespace bxxl
