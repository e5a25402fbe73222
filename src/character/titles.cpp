/*
 * Turns a title kind and a level into a display name and an icon path, both from one table indexed
 * by kind.
 */
#include "character/titles.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace bxxl {
namespace {

struct TitleKind {
    std::string_view icon;
    std::array<std::string_view, NamedTitleLevels> names;
};

constexpr std::array<TitleKind, TitleKinds> kinds{{
    {"level", {"混混", "浪子", "非凡", "使者", "英雄", "状元", "仙侠", "仙师"}},
    {"weapon", {"平民", "入仙", "仙人", "入魔", "魔头", "入神", "神仙", "圣者"}},
    {"fight", {"挑者", "行者", "战士", "百战", "百胜", "不败", "战神", "战圣"}},
    {"mission", {"少侠", "英侠", "梦侠", "豪侠", "情侠", "奇侠", "侠圣", "侠隐"}},
    {"money", {"穷人", "商人", "发户", "富翁", "富豪", "财爷", "财神", "财圣"}},
    {"skill", {"徒弟", "师兄", "小侠", "大侠", "武侠", "武神", "武圣", "武仙"}},
    {"business", {"守者", "望者", "花痴", "花者", "花侠", "花神", "花圣", "花仙"}},
    {"hit", {"赏者", "猎人", "猎物", "猎侠", "死神", "猎圣", "猎仙", "阎王"}},
    {"weapon2", {}},
}};

bool isKind(int kind) {
    return kind >= 0 && kind < TitleKinds;
}

}  // namespace

std::string titleName(int kind, int32_t level) {
    if (!isKind(kind) || level < 0 || level > NamedTitleLevels) return {};
    // Levels 0 and 1 both give index 0, and level 8 gives index 7; level 9 has been turned away
    // above.
    return std::string(kinds[kind].names[std::max(level, 1) - 1]);
}

std::string titleIcon(int kind, int32_t level) {
    if (!isKind(kind)) return {};
    // Kind 1 gives PlayerInfo/title_weapon_BW.png at level 0 and PlayerInfo/title_weapon.png at
    // level 3. No upper limit applies, so a level past the named ones still has its coloured icon.
    return "PlayerInfo/title_" + std::string(kinds[kind].icon) + (level > 0 ? ".png" : "_BW.png");
}

}  // namespace bxxl
