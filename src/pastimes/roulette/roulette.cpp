/*
 * Looks up how a prize is shown and counts the free spins left.
 */
#include "pastimes/roulette/roulette.h"

#include "character/catalog.h"
#include "net/player_session.h"

namespace bxxl {

std::optional<Roulette> Roulette::find(Kind kind, const std::string& code) {
    if (kind == Kind::Item) {
        if (const auto item = findItem(code)) return Roulette{item->name, item->iconPath, item->description};
    } else if (kind == Kind::Weapon) {
        if (const auto weapon = findWeapon(code)) return Roulette{weapon->name, weapon->iconPath, weapon->sourceText};
    }
    // Reached by an unknown kind as well as by a code that was not found.
    return std::nullopt;
}

// Subtracts in 64 bits; 3 less 5 gives -2.
int64_t freeSpinsLeft() {
    return int64_t{session().config.value9} - session().role_Roulette_NET_().value4;
}

}  // namespace bxxl
