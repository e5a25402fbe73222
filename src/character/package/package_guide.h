#pragma once

#include <cstdint>

// The steps of the guide that are played in the package and its item popup.
namespace bxxl::PackageStep {

inline constexpr int32_t Welcome = 6, MiscellaneousTab = 7, MedicineTab = 8, CrystalTab = 9;
inline constexpr int32_t OpenCrystal = 10, AboutPopup = 11, Leave = 12;
inline constexpr int32_t UseGift = 111, LeaveAfterGift = 112;

}  // namespace bxxl::PackageStep
