/*
 * Works out what one composing of a blueprint takes and brings. Blueprint::find turns the row's
 * effects into materials through materialOf, then sums the strength of the products less that of a
 * weapon used up. The other methods read only this snapshot, so a blueprint has to be found again
 * once the bag changes.
 */
#include "character/compose/blueprint.h"

#include "character/catalog.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

enum ScoreList : size_t { ByItemQuality, ByWeaponGrade };

// The lists are empty until the server sends them.
int32_t scoreOf(ScoreList which, int64_t index) {
    // An index outside the list, or a negative score, gives 0 points.
    const std::vector<int32_t>& scores = session().vipScoreLists[which];
    return index >= 0 && index < std::ssize(scores) ? std::max(scores[index], 0) : 0;
}

// Refusing counts below 1 here keeps `needed` at 1 or more for known materials, which
// mostComposable divides by.
bool isBlank(const STR_NUM& entry) {
    return entry.code == "0" || entry.count < 1;
}

// A code that starts with "we" is looked up as a weapon, others as a decimal item id. A failed
// lookup on either path falls through to Unknown.
Material materialOf(const STR_NUM& entry) {
    using enum Material::Kind;
    if (isBlank(entry)) return {};
    if (entry.code.starts_with("we")) {
        if (const auto weapon = findWeapon(entry.code)) {
            // Grades count from 1 and the list from 0, so grade 3 reads entry 2. Item quality is
            // used as the index unchanged.
            const int32_t points = scoreOf(ByWeaponGrade, int64_t{weapon->grade} - 1);
            return {Weapon, entry.code, weapon->iconPath, entry.count, weapon->owned, points};
        }
    } else if (const auto item = findItem(entry.code)) {
        // The row must exist here, because findItem has just found it.
        const auto kind = session().itemTable.at(item->itemId).value4 == ItemType::Crystal ? Crystal : Item;
        return {kind, entry.code, item->iconPath, entry.count, item->count, scoreOf(ByItemQuality, item->quality)};
    }
    return {.kind = Unknown};
}

void addStrength(Blueprint& blueprint, const std::string& code, int64_t count) {
    const auto weapon = findWeapon(code);
    if (!weapon) return;
    blueprint.attackGain += weapon->attack * count;
    blueprint.defenceGain += weapon->defence * count;
}

}  // namespace

std::optional<Blueprint> Blueprint::find(int32_t itemId) {
    const auto* row = lookUp(session().itemTable, itemId);
    if (!row || !session().items.contains(itemId)) return std::nullopt;
    Blueprint blueprint{.item = *findItem(itemId)};
    for (const STR_NUM& entry : row->effects) blueprint.materials.push_back(materialOf(entry));
    for (const STR_NUM& entry : row->products) {
        if (!isBlank(entry)) addStrength(blueprint, entry.code, entry.count);
    }
    // Of several weapons among the materials, only the last is set against the products.
    const auto& materials = blueprint.materials;
    const auto used = std::ranges::find(materials.rbegin(), materials.rend(), Material::Kind::Weapon, &Material::kind);
    // A negative count takes the used weapon's strength off: a product with attack 50 less one
    // weapon with 30 leaves a gain of 20.
    if (used != materials.rend()) addStrength(blueprint, used->id, -int64_t{used->needed});
    return blueprint;
}

// The scarcest part sets the limit: 3 blueprints and 5 of a material that takes 2 each time allow
// min(3, 5 / 2) = 2.
int32_t Blueprint::mostComposable() const {
    int32_t most = item.count;
    for (const Material& material : materials) {
        if (material.isKnown()) most = std::min(most, material.owned / material.needed);
    }
    return std::max(most, 0);
}

// A Blank entry rules composing out here, although mostComposable passes over it.
bool Blueprint::isComposable() const {
    return std::ranges::none_of(
        materials, [](const Material& entry) { return entry.kind == Material::Kind::Blank || entry.missing() > 0; });
}

// True only when a crystal is wholly absent; having some but too few doesn't count.
bool Blueprint::lacksCrystal() const {
    return std::ranges::any_of(
        materials, [](const Material& entry) { return entry.kind == Material::Kind::Crystal && entry.owned < 1; });
}

}  // namespace bxxl
