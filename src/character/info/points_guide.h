#pragma once

#include <cstdint>

// The steps of the guide that are played in the points popup.
namespace bxxl::PointsStep {

// After the first level-up: the bubble that leads here, then a description, then a touch outside
inline constexpr int32_t ChooseAttribute = 33, ReadAboutBlood = 34, TouchOutside = 35;

// The tour: each row's description, then a point for energy and one for qi
inline constexpr int32_t FirstDescription = 93, AddEnergy = 98, AddQi = 99, TourOver = 100;
inline constexpr int32_t PressBack = 917, LeaveScreen = 918;

// Over the challenge list
inline constexpr int32_t ChallengeSteps[] = {106, 109, 110};
inline constexpr int32_t Recommend = 110, PressBackAfterRecommend = 919, BackToChallenges = 920;

}  // namespace bxxl::PointsStep
