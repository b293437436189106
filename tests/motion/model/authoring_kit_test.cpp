#include <gtest/gtest.h>

#include "motion/model/authoring_kit.h"

namespace hm {
namespace {

// A leap: rest at both ends, a crouch six frames before the strike, the blow on it, and a landing six after.
MotionTemplate leap() {
  MotionTemplate motion{.name = "leap"};
  motion.keys.push_back({.at = 0.0, .pose = {}});
  motion.keys.push_back({.fromStrike = -6, .pose = {{"base", {.dy = -60}}}});
  motion.keys.push_back({.fromStrike = 0, .pose = {{"base", {.dy = -20}}}});
  motion.keys.push_back({.fromStrike = 6, .pose = {{"base", {.dy = 4}}}});
  motion.keys.push_back({.at = 1.0, .pose = {}});
  return motion;
}

double baseRise(const FigureFrame& frame) {
  auto found = frame.pose.find("base");
  return found == frame.pose.end() ? 0 : found->second.dy;
}

TEST(MotionTemplates, AWindUpThatDoesNotFitIsCutInsteadOfTakingTheFirstOrLastPose) {
  struct Case {
    int frame, length, strike;
    double rise;
  };
  for (const Case c : {
           Case{1, 30, 15, 0},    // room for everything: frame 1 rests
           Case{9, 30, 15, -60},  // the crouch where it belongs
           Case{1, 30, 3, 0},     // the crouch would fall before frame 1
           Case{3, 30, 3, -20},   // the blow still lands on its frame
           Case{30, 30, 27, 0},   // the landing would fall after the end
           Case{2, 30, 3, -10},   // frame 1 rests, so the way up starts from rest
       }) {
    EXPECT_DOUBLE_EQ(baseRise(sampleTemplate(leap(), c.frame, c.length, c.strike)), c.rise)
        << "frame " << c.frame << " of " << c.length << ", strike " << c.strike;
  }
}

}  // namespace
}  // namespace hm
