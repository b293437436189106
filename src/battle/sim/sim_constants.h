// The fixed numbers of every battle: the field, the clock, unit sizes and speeds.
#pragma once

#include <array>

namespace hm {

inline constexpr int kStepsPerSecond = 60;
inline constexpr double stepsPerMs = 0.06;  // fps / 1000: 50 ms is 3 steps, 17 ms 1.02, 40 ms 2.4.
inline constexpr double motionSizeMaster = 0.8;
inline constexpr double unitHeight = 64;
inline constexpr double unitBaseWidth = 120;
inline constexpr double maxEnergy = 1000;
inline constexpr double speedBase = 15, speedMax = 25;
inline constexpr double walkStepFactor = 0.048;
inline constexpr double kWalkInFactor = 1.7;
inline constexpr double kMarchSpeed = 2.925;
inline constexpr double fieldMinX = 10, fieldMaxX = 310;
inline constexpr double fieldMinY = 180, fieldMaxY = 320;
inline constexpr double formationBaseY = 280;
inline constexpr double atkIntervalBase = 140, atkIntervalMin = 50;
inline constexpr double atkIntervalPerAgi = (140 - 50) * 0.001;
inline constexpr double kSearchBound = 10000;
inline constexpr double kCrowding = 36;                   // 0.3 of the base width.
inline constexpr std::array<int, 1> fixedUnitNos{20512};  // Characters that never walk.

constexpr double steps(double ms) { return ms * stepsPerMs; }

}  // namespace hm
