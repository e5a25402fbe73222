#pragma once

#include <cstdint>
#include <string>

#include "protocol/message_id.h"

namespace bxxl {

// The own role detail.
struct pt_ROLE_GetRoleDetail_REQ {
    MessageId id = 0x0113;
    int32_t roleId = 0;
};

// Spend upgrade points on one row.
struct pt_ROLE_UsePoints_REQ {
    MessageId id = 0x0115;
    int32_t roleId = 0;
    int32_t row = 0;  // 1 to 5
};

// The own item list.
struct pt_ROLE_GetItem_REQ {
    MessageId id = 0x0117;
    int32_t roleId = 0;
};

// Use one item.
struct pt_ROLE_UseItem_REQ {
    MessageId id = 0x0119;
    int32_t roleId = 0;
    int32_t itemId = 0;
};

// The own weapon list.
struct pt_ROLE_GetWeapon_REQ {
    MessageId id = 0x0125;
    int32_t roleId = 0;
};

// Buy weapons.
struct pt_ROLE_BuyWeapon_REQ {
    MessageId id = 0x0127;
    int32_t roleId = 0;
    std::string weaponCode;
    int32_t count = 0;
};

// Sell one weapon.
struct pt_ROLE_SellWeapon_REQ {
    MessageId id = 0x0129;
    int32_t roleId = 0;
    std::string weaponCode;
};

// Sent when a recovery countdown runs out.
struct pt_ROLE_ReNew_REQ {
    MessageId id = 0x0131;
    int32_t roleId = 0;
    int32_t kind = 0;  // 1 blood, 2 energy, 3 qi, 4 business income
};

// List the trainings friends did for the player.
struct pt_ROLE_SkillGetStudyRecordForme_REQ {
    MessageId id = 0x0147;
    int32_t roleId = 0;
};

// Asks for the player's titles.
struct pt_ROLE_GetRoleTitle_REQ {
    MessageId id = 0x0149;
    int32_t roleId = 0;
};

// Wear a title.
struct pt_ROLE_SetTitle_REQ {
    MessageId id = 0x0199;
    int32_t roleId = 0;
    int32_t titleId = 0;  // the kind of title
};

// Open/buy the current city's weapon box for gold.
struct pt_ROLE_BuyWeaponBox_REQ {
    MessageId id = 0x0201;
    int32_t roleId = 0;
    std::string boxId;
};

// Use the insight item to finish a skill's current layer.
struct pt_ROLE_UseItemUpSkill_REQ {
    MessageId id = 0x0215;
    int32_t roleId = 0;
    int32_t itemId = 0;
    int32_t skillId = 0;
};

// Quick-buy a weapon.
struct pt_ROLE_BuyWeaponFast_REQ {
    MessageId id = 0x0217;
    int32_t roleId = 0;
    std::string weaponCode;
};

// The training-room skill list.
struct pt_ROLE_SkillGetList_REQ {
    MessageId id = 0x0219;
    int32_t roleId = 0;
};

// Study one step of a skill.
struct pt_ROLE_SkillStudy_REQ {
    MessageId id = 0x0221;
    int32_t roleId = 0;
    int32_t skillId = 0;
};

// Train a friend's skill at half cost.
struct pt_ROLE_SkillStudy2_REQ {
    MessageId id = 0x0223;
    int32_t roleId = 0;
    int32_t friendId = 0;
    int32_t skillId = 0;
};

// A player's proxy-training records.
struct pt_ROLE_SkillGetStudyRecord_REQ {
    MessageId id = 0x0225;
    int32_t roleId = 0;
    int32_t targetRoleId = 0;
};

// Use a skill book on a skill.
struct pt_ROLE_SkillUp_REQ {
    MessageId id = 0x0227;
    int32_t roleId = 0;
    int32_t skillId = 0;
};

// Study a partner skill.
struct pt_ROLE_SkillStudyFere_REQ {
    MessageId id = 0x0233;
    int32_t roleId = 0;
    int32_t skillId = 0;
};

// Rename the character with the rename card (item 231).
struct pt_ROLE_UseItemRename_REQ {
    MessageId id = 0x0245;
    int32_t roleId = 0;
    int32_t itemId = 0;
    std::string nickname;
};

// Forge the weapon (weapon screen) or compose with the chosen materials (forge page).
struct pt_ROLE_WeaponCompose_REQ {
    MessageId id = 0x0259;
    int32_t roleId = 0;
    std::string code;
};

// Report the new-player-guide step reached.
struct pt_ROLE_LeaderStatus_REQ {
    MessageId id = 0x0263;
    int32_t roleId = 0;
    int32_t step = 0;
};

// Spend all upgrade points in the recommended way.
struct pt_ROLE_UsePointsFast_REQ {
    MessageId id = 0x0273;
    int32_t roleId = 0;
};

// One-tap compose.
struct pt_ROLE_WeaponComposeFast_REQ {
    MessageId id = 0x0275;
    int32_t roleId = 0;
    int32_t blueprintId = 0;
};

// Compose as many as the materials allow.
struct pt_ROLE_WeaponComposeAll_REQ {
    MessageId id = 0x0277;
    int32_t roleId = 0;
    int32_t blueprintId = 0;
    int32_t count = 0;
};

// Use the whole stack.
struct pt_ROLE_UseItemAll_REQ {
    MessageId id = 0x0279;
    int32_t roleId = 0;
    int32_t itemId = 0;
};

// Throw one item away.
struct pt_ROLE_ThrowItem_REQ {
    MessageId id = 0x0281;
    int32_t roleId = 0;
    int32_t itemId = 0;
};

// Give weapons to a friend.
struct pt_ROLE_PRESENT_REQ {
    MessageId id = 0x0307;
    int32_t roleId = 0;
    int32_t friendId = 0;
    std::string weaponCode;
    int32_t count = 0;
};

// The head picture of a role whose picture path is not yet known.
struct pt_ROLE_GetRoleHead_REQ {
    MessageId id = 0x0333;
    int32_t targetRoleId = 0;
};

// Redeem a code.
struct pt_ROLE_Exchange_REQ {
    MessageId id = 0x0901;
    int32_t roleId = 0;
    std::string code;
};

// Exchange goods or points by a rule.
struct pt_ROLE_WEAPON_EXCHANGE_REQ {
    MessageId id = 0x0909;
    int32_t roleId = 0;
    int32_t ruleId = 0;
};

}  // namespace bxxl
