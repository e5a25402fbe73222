#pragma once

#include <cstdint>

// The kinds of the activity-detail table. Any other kind is a gift pack whose tiers need no waiting.
namespace bxxl::ActivityKind {

inline constexpr int32_t Recharge = 0, TimedGiftPack = 2;

}  // namespace bxxl::ActivityKind
