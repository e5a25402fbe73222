/*
 * Copies a summary's figures into the detail data field by field.
 */
#include "protocol/display/player_data.h"

namespace bxxl {

// Hides the base's setData, whose whole assignment would also replace roleId and the head.
void PlayerDetailData::setData(const PlayerSimpleData& summary) {
    school = summary.school;
    name = summary.name;
    level = summary.level;
    schoolText = summary.schoolText;
    silver = summary.silver;
    attack = summary.attack;
    defence = summary.defence;
    extra = summary.extra;
}

}  // namespace bxxl
