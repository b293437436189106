// The victory flourish: its opening hands over to the loop on the step that removes it, the loop turns for ever, and
// a tap on the cover ends it only where the scene lets the cover close it.
#include "panels/victory_production.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/ui/ui_fixture.h"

namespace hm::test {
namespace {

class VictoryTest : public UiTest {
 protected:
  Node layer = display.group();

  // The flip-book's image on show, from 1; 0 when none is.
  static int shownImage(Node book) {
    for (int k = 0; k < book.childCount(); ++k)
      if (book.child(k).visible()) return k + 1;
    return 0;
  }
};

TEST_F(VictoryTest, TheOpeningShowsEachImageOnceThenTheLoopTakesOverAtItsFirstImage) {
  const VictoryProduction shown = playVictoryProduction(kit, layer);
  EXPECT_EQ(sounds, std::vector<std::string>{"sound/SE3.wav"});
  std::vector<int> opening;
  int loopFirstSeen = 0;
  for (int tick = 0; tick < 120 && !loopFirstSeen; ++tick) {
    if (shown.opening.live()) {
      EXPECT_EQ(shown.loop.alpha(), 0) << tick;
      if (opening.empty() || opening.back() != shownImage(shown.opening)) opening.push_back(shownImage(shown.opening));
    } else {
      loopFirstSeen = shownImage(shown.loop);
      EXPECT_EQ(shown.loop.alpha(), 1);
    }
    step();
  }
  ASSERT_EQ(opening.size(), static_cast<std::size_t>(kVictoryOpeningFrames)) << testing::PrintToString(opening);
  for (std::size_t k = 0; k < opening.size(); ++k) EXPECT_EQ(opening[k], static_cast<int>(k) + 1);
  // The loop's first frame is image 58.
  EXPECT_EQ(loopFirstSeen, 1);
  EXPECT_EQ(victoryFrame(kVictoryOpeningFrames), "image/ui/grandArena/anim/win58.png");

  // One turn of the loop later it is back at its first image, and it goes on.
  std::vector<int> turn;
  for (int tick = 0; tick < kVictoryLoopFrames * 3; ++tick) {
    step();
    turn.push_back(shownImage(shown.loop));
  }
  EXPECT_EQ(std::count(turn.begin(), turn.end(), kVictoryLoopFrames), 3);
  EXPECT_TRUE(shown.loop.live());
}

TEST_F(VictoryTest, TheCoverClosesItOnlyWhereTheSceneLetsIt) {
  struct Case {
    bool closeOnDim;
    bool endsOnTap;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    layer.allDelete();
    const VictoryProduction shown = playVictoryProduction(kit, layer, {.closeOnDim = c.closeOnDim});
    step(10);
    tap({20, 400});
    // Long after the opening would have ended: a closed one never brings its loop back.
    step(200);
    EXPECT_EQ(layer.childCount() == 0, c.endsOnTap) << c.closeOnDim;
    EXPECT_EQ(shown.loop.live(), !c.endsOnTap) << c.closeOnDim;
    if (!c.endsOnTap) {
      EXPECT_EQ(shown.loop.alpha(), 1);
    }
  }
}

}  // namespace
}  // namespace hm::test
