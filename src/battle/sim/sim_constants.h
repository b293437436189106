// The fixed numbers of every battle: the field, the clock, unit sizes and speeds.
#pragma once

namespace hm {

inline constexpr int kStepsPerSecond = 60;
inline constexpr double kStepsPerMs = 0.06;  // fps / 1000: 50 ms is 3 steps, 17 ms 1.02, 40 ms 2.4.
inline constexpr double kMotionSizeMaster = 0.8;
inline constexpr double kUnitHeight = 64;
inline constexpr double kUnitBaseWidth = 120;
inline constexpr double kMaxEnergy = 1000;
inline constexpr double kSpeedBase = 15, kSpeedMax = 25;
inline constexpr double kWalkStepFactor = 0.048;
inline constexpr double kWalkInFactor = 1.7;
inline constexpr double kMarchSpeed = 2.925;
inline constexpr double kFieldMinX = 10, kFieldMaxX = 310;
inline constexpr double kFieldMinY = 180, kFieldMaxY = 320;
inline constexpr double kFormationBaseY = 280;
inline constexpr double kAtkIntervalBase = 140, kAtkIntervalMin = 50;
inline constexpr double kAtkIntervalPerAgi = (140 - 50) * 0.001;
inline constexpr double kSearchBound = 10000;
inline constexpr double kCrowding = 36;  // 0.3 of the base width.
inline constexpr int kFixedUnitNo = 20512;

constexpr double steps(double ms) { return ms * kStepsPerMs; }

}  // namespace hm
