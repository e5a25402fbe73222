#pragma once

#include <algorithm>
#include <vector>

#include "ui/view.h"

namespace bxxl {

// What the seats of the gold attic and the cells of the cloud attic have in common.

template <class Seat>
bool isHeld(const Seat& seat) {
    return seat.roleId != 0;
}

template <class Seat>
std::string holderText(const Seat& seat) {
    return isHeld(seat) ? seat.name : "空席位";
}

// A change to a seat that is not shown is dropped.
template <class Seat>
void applySeatChanges(std::vector<Seat>& shown, const std::vector<Seat>& changes) {
    for (const Seat& changed : changes) {
        const auto seat = std::ranges::find(shown, changed.seat, &Seat::seat);
        if (seat != shown.end()) *seat = changed;
    }
}

}  // namespace bxxl
