#pragma once

#include <cstdint>

// The items that the client treats in a way of their own.
namespace bxxl::ItemId {

inline constexpr int32_t InsightPill = 37;
inline constexpr int32_t StarterGift = 55;  // always first on its tab
inline constexpr int32_t RenameCard = 231;

}  // namespace bxxl::ItemId
