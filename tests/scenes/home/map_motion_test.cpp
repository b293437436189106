// The map's scroll and the home flip-books: the ends hold, a fling glides and springs back, a resting courier waits
// on its first picture, and the flags take turns pass by pass.
#include <gtest/gtest.h>

#include "scenes/home/flip_book.h"
#include "scenes/home/map_scroll.h"

namespace hm {
namespace {

TEST(MapScroll, DraggingStopsAtBothEnds) {
  MapScroll scroll{.x = 0};
  scroll.began(0);
  scroll.moved(1000);
  EXPECT_EQ(scroll.x, 240);
  scroll.moved(-2000);
  EXPECT_EQ(scroll.x, -400);
}

TEST(MapScroll, AFlingGlidesSlowerAndTheEdgeSpringPushesBack) {
  MapScroll scroll{.x = -100};
  scroll.began(100);
  scroll.moved(80);  // 0.7 x -20 a frame
  scroll.ended(80);
  const double afterDrag = scroll.x;
  scroll.frame();
  EXPECT_DOUBLE_EQ(scroll.x, afterDrag - 14);
  for (int i = 0; i < 200; ++i) scroll.frame();
  EXPECT_EQ(scroll.move_delta, 0);
  EXPECT_LT(scroll.x, afterDrag - 100);

  // A fling into the last points of the left end is turned back, and never passes the end.
  MapScroll fling{.x = -360, .move_delta = -30};
  double lowest = fling.x;
  for (int i = 0; i < 120; ++i) {
    fling.frame();
    lowest = std::min(lowest, fling.x);
  }
  EXPECT_GE(lowest, -400);
  EXPECT_GT(fling.x, -370);
}

TEST(MapScroll, AHeldMapStaysWithinTheSpringUntilAFingerTakesIt) {
  // Where the time-rift hint puts the map: inside the spring's reach of the right end.
  MapScroll scroll{.x = 220, .held = true};
  for (int i = 0; i < 120; ++i) scroll.frame();
  EXPECT_EQ(scroll.x, 220);
  scroll.began(0);
  scroll.ended(0);
  for (int i = 0; i < 120; ++i) scroll.frame();
  EXPECT_LT(scroll.x, 210);
}

TEST(HomeFlipBook, AWaitingBookRestsOnItsFirstPicture) {
  FlipState state{.fps = 1, .frames = 3, .wait = 2};
  std::vector<int> shown;
  for (int i = 0; i < 10; ++i) {
    advance(state);
    shown.push_back(state.frame);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 2, 3, 1, 1, 1, 2, 3, 1}));
}

TEST(HomeFlipBook, EachPassTakesTheNextAlphaOfItsList) {
  FlipState state{.fps = 2, .frames = 2, .invisible = {0, 1}};
  std::vector<double> alphas;
  for (int i = 0; i < 16; ++i) {
    if (const FlipTick tick = advance(state); tick.alpha) alphas.push_back(*tick.alpha);
  }
  EXPECT_EQ(alphas, (std::vector<double>{0, 1, 0, 1}));
}

}  // namespace
}  // namespace hm
