#include "core/fade.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/ui/ui_fixture.h"

namespace hm::test {
namespace {

class ScreenFadeTest : public UiTest {
 protected:
  ScreenFade fade{display};

  // The alpha shown after each of `frames` steps.
  std::vector<double> play(int frames) {
    std::vector<double> shown;
    for (int i = 0; i < frames; ++i) {
      fade.fadePlay();
      shown.push_back(fade.alpha());
    }
    return shown;
  }
};

TEST_F(ScreenFadeTest, StartsFullyWhiteAndShowsItsFirstValueTwiceBeforeReachingTheEnd) {
  EXPECT_EQ(fade.alpha(), 1);
  EXPECT_EQ(fade.state(), FadeState::stop);
  fade.setFade(1, 0, 4);
  EXPECT_EQ(fade.alpha(), 1);
  const std::vector<double> shown = play(5);
  const std::vector<double> expected{1, 0.75, 0.5, 0.25, 0};
  ASSERT_EQ(shown.size(), expected.size());
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i], expected[i], 1e-9) << "step " << i + 1;
  EXPECT_EQ(fade.state(), FadeState::fade);
  fade.fadePlay();
  EXPECT_EQ(fade.state(), FadeState::complete);
  // Waiting to be stopped or started again, it shows its end value and steps no further.
  play(3);
  EXPECT_EQ(fade.alpha(), 0);
  EXPECT_EQ(fade.state(), FadeState::complete);
}

TEST_F(ScreenFadeTest, AFadeAskedForWhileOneStepsChangesNothingButOneAskedForAtItsEndStarts) {
  fade.setFade(0, 1, 2);
  play(1);
  fade.setFade(1, 0, 10);  // ignored, its end value too
  EXPECT_EQ(play(3), (std::vector<double>{0.5, 1, 1}));
  EXPECT_EQ(fade.state(), FadeState::complete);

  fade.setFade(1, 0, 2);
  EXPECT_EQ(fade.state(), FadeState::fade);
  EXPECT_EQ(play(3), (std::vector<double>{1, 0.5, 0}));
}

TEST_F(ScreenFadeTest, StopEndsAFadeAtItsEndValueAndOutOfRangeValuesShowAsTheirLimits) {
  fade.setFade(0, 1, 10);
  play(2);
  fade.fadeStop();
  EXPECT_EQ(fade.state(), FadeState::stop);
  EXPECT_EQ(fade.alpha(), 1);
  play(2);  // a stopped fade does not step
  EXPECT_EQ(fade.alpha(), 1);

  fade.setFade(-1, 3, 2);
  EXPECT_EQ(fade.alpha(), 0);
  EXPECT_EQ(play(3), (std::vector<double>{0, 1, 1}));

  // No frames at all still counts as one.
  fade.fadeStop();
  fade.setFade(1, 0, 0);
  EXPECT_EQ(play(3), (std::vector<double>{1, 0, 0}));
  EXPECT_EQ(fade.state(), FadeState::complete);
}

}  // namespace
}  // namespace hm::test
