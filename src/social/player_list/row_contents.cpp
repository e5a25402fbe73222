/*
 * Turns a player's summary into the texts and the head picture that several kinds of row share.
 */
#include "social/player_list/row_contents.h"

#include "character/head_icons.h"
#include "protocol/display/player_data.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {

std::string levelAndSchoolText(const PlayerSimpleData& player) {
    return fmt::format("{}级 {}", player.level, player.schoolText);
}

std::string silverAndStrengthText(const PlayerSimpleData& player) {
    // Only the silver goes through subStringMoney; attack and defence are printed in full.
    return fmt::format("银两{} 攻/防{}/{}", LayerManage::subStringMoney(player.silver), player.attack, player.defence);
}

std::string levelAndStrengthText(const PlayerSimpleData& player) {
    return fmt::format("{}级 攻/防{}/{}", player.level, player.attack, player.defence);
}

void showHeadOf(const PlayerSimpleData& player, HeadPicture& head) {
    // The role id decides first, so a picture path on such a role is passed over.
    if (isSchoolRole(player.roleId)) {
        head.showPath(schoolIcon(player.school));
    } else {
        head.showPath(player.headPath);
    }
}

}  // namespace bxxl
