/*
 * Turns head keys, schools and role ids into picture paths, with the default head where nothing
 * else fits. A fighter's head is searched for in a fixed order, and the first source that has one
 * wins.
 */
#include "character/head_icons.h"

#include <array>

#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

constexpr int32_t Schools = 6;

// The school roles are not numbered in the order of their schools.
constexpr std::array<const char*, Schools> iconOfSchool{"gb", "wd", "sl", "em", "qz", "hs"};
// Indexed by role id minus 1. Role 2 gives "sl", which is the icon of school 3, so neither table
// can replace the other.
constexpr std::array<const char*, Schools> iconOfSchoolRole{"gb", "sl", "wd", "qz", "em", "hs"};

std::string iconPath(const char* icon) {
    return std::string("AddSchool/head_icon_") + icon + "0.png";
}

}  // namespace

bool namesHead(std::string_view key) {
    return !key.empty() && key != "0";
}

std::string headPathForKey(std::string_view key) {
    return namesHead(key) ? goodsPicture(key) : DefaultHead;
}

bool isSchoolRole(int32_t roleId) {
    return roleId >= 1 && roleId <= Schools;
}

std::string schoolIcon(int32_t school) {
    return school >= 1 && school <= Schools ? iconPath(iconOfSchool[school - 1]) : DefaultHead;
}

std::string fighterHead(int32_t roleId) {
    // An empty path means that no head is held for the role.
    if (auto fetched = session().get_head_Path_By_id(roleId); !fetched.empty()) return fetched;
    if (isSchoolRole(roleId)) return iconPath(iconOfSchoolRole[roleId - 1]);
    if (roleId == g_Player.roleId && !g_Player.headPath.empty()) return g_Player.headPath;
    return DefaultHead;
}

}  // namespace bxxl
