#pragma once

#include <string>

#include "protocol/display/fight_result_data.h"

// How the result of a fight is worded.
namespace bxxl {

// "战胜了" or "你输给", then the name.
std::string outcomeText(bool won, const std::string& opponent);
std::string outcomeText(const FightResultData& fight);
// The points of a tournament or union-war fight, as its screen logs them; empty for other fights.
std::string loggedGains(const FightResultData& fight);
// What was won or lost, as the result popup shows it.
std::string gainsLine(const FightResultData& fight);

}  // namespace bxxl
