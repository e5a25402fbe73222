/*
 * Translates an effect keyword into an ItemEffect through a table that is built once, on the first
 * call.
 */
#include "protocol/display/item_data.h"

#include <map>

namespace bxxl {

void ItemData::effectType(std::string_view keyword) {
    using enum ItemEffect;
    static const std::map<std::string_view, ItemEffect> effects{
        {"", None},
        {"en", Energy},
        {"bl", Blood},
        {"enp", EnergyPercent},
        {"blp", BloodPercent},
        {"skillvip", SkillVip},
        {"sexmaker", SexChange},
        {"marry", Marry},
        {"divorce", Divorce},
        {"gift", Gift},
        {"skillInsight", SkillInsight},
        {"skillBook", SkillBook},
        {"el", Elixir},
        {"tuzhi", Blueprint},
    };
    // The whole keyword must match, so "enp" finds EnergyPercent and not Energy; an unlisted one
    // such as "enx" becomes Other.
    const auto found = effects.find(keyword);
    effect = found == effects.end() ? Other : found->second;
}

}  // namespace bxxl
