#pragma once

#include <string>

// What rows of players show, in whichever list they lie.
namespace bxxl {

class HeadPicture;
struct PlayerSimpleData;

// "12级 武当弟子"
std::string levelAndSchoolText(const PlayerSimpleData& player);
// "银两300 攻/防240/192"
std::string silverAndStrengthText(const PlayerSimpleData& player);
// "12级 攻/防240/192"
std::string levelAndStrengthText(const PlayerSimpleData& player);

// The school's icon for one of the game's own roles, else the player's picture.
void showHeadOf(const PlayerSimpleData& player, HeadPicture& head);

}  // namespace bxxl
