/*
 * Turns the timetable's state and round kind into yes-or-no answers and the caption before the
 * clock; a state other than the four named ones is neither ahead nor running.
 */
#include "union/war/war_timetable.h"

#include <fmt/format.h>

#include "protocol/union_war_records.h"

namespace bxxl {
namespace {

constexpr int32_t QuarterFinal = 1, SemiFinal = 2, Final = 3;

// A higher standing is the better one here: 7 and up fights for first place, 5 and 6 for third, 3
// and 4 for fifth, and lower ones for seventh.
const char* finalCaption(int32_t standing) {
    if (standing > 6) return "冠亚军争夺战:";
    if (standing > 4) return "3、4名争夺战:";
    return standing > 2 ? "5、6名争夺战:" : "7、8名争夺战:";
}

}  // namespace

bool isWarAhead(const GroupWarConfigData_NET& timetable) {
    return timetable.state == WarState::Announced || timetable.state == WarState::AboutToStart;
}

bool isWarRunning(const GroupWarConfigData_NET& timetable) {
    return timetable.state == WarState::Round || timetable.state == WarState::Break;
}

std::string roundCaption(const GroupWarConfigData_NET& timetable, int32_t standing) {
    if (timetable.state == WarState::Break) return "中场休息:";
    switch (timetable.roundKind) {
        case QuarterFinal: return "四强晋级战:";
        case SemiFinal: return standing > 4 ? "二强晋级战:" : "精英晋级战:";
        case Final: return finalCaption(standing);
        default: return fmt::format("第{}轮结束:", timetable.round);
    }
}

}  // namespace bxxl
