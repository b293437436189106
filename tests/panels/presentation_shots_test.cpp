// The presentation drawn by the real renderer offscreen, in each language: two heroes' pages, the emblem and the
// portrait on the way. Set HARROWMERE_SHOTS_DIR to keep the PNGs for the eye; the checks look at a few regions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include <fmt/core.h>

#include "base/strings.h"
#include "panels/presentation_fixture.h"
#include "platform/capture.h"
#include "platform/gl_offscreen.h"
#include "platform/renderer.h"

namespace hm::test {
namespace {

struct Mean {
  double r = 0, g = 0, b = 0;
  double distance(const Mean& other) const {
    return std::sqrt((r - other.r) * (r - other.r) + (g - other.g) * (g - other.g) + (b - other.b) * (b - other.b));
  }
};

// The mean colour of a box given in canvas points; the shots have two pixels a point.
Mean meanOf(const RgbaImage& image, Bounds box) {
  Mean mean;
  int count = 0;
  for (int y = static_cast<int>(box.yMin * 2); y < static_cast<int>(box.yMax * 2); ++y) {
    for (int x = static_cast<int>(box.xMin * 2); x < static_cast<int>(box.xMax * 2); ++x) {
      const std::uint8_t* p = image.at(x, y);
      mean.r += p[0], mean.g += p[1], mean.b += p[2];
      ++count;
    }
  }
  if (count > 0) mean.r /= count, mean.g /= count, mean.b /= count;
  return mean;
}

// Pixels near white: the caption's letters.
int whitePixels(const RgbaImage& image, Bounds box) {
  int found = 0;
  for (int y = static_cast<int>(box.yMin * 2); y < static_cast<int>(box.yMax * 2); ++y) {
    for (int x = static_cast<int>(box.xMin * 2); x < static_cast<int>(box.xMax * 2); ++x) {
      const std::uint8_t* p = image.at(x, y);
      if (p[0] > 235 && p[1] > 235 && p[2] > 235) ++found;
    }
  }
  return found;
}

class PresentationShots : public PresentationTest, public ::testing::WithParamInterface<Language> {
 protected:
  PresentationShots() : PresentationTest(GetParam()) {}

  void SetUp() override {
    ASSERT_TRUE(app);
    auto gl = OffscreenGl::create();
    if (!gl) GTEST_SKIP() << "no GL context: " << gl.error();
    gl_ = std::move(*gl);
    auto renderer = Renderer::create(platform().resources);
    ASSERT_TRUE(renderer) << renderer.error();
    renderer_ = std::move(*renderer);
  }
  void TearDown() override {
    // The figure's builder looks for each part's next variant until one is missing; every other picture is there.
    std::string missing;
    for (const PicturePath& picture : platform().seen.missing()) {
      const bool variantSearch = picture.path.starts_with("image/document/") && !contains(picture.path, "/illust/");
      if (!variantSearch) missing += " " + picture.path;
    }
    EXPECT_EQ(missing, "") << "pictures not found";
    renderer_.reset();
    gl_.reset();
  }

  RgbaImage shoot(const std::string& name) {
    gl_->makeCurrent();
    auto image = captureToMemory(*renderer_, platform().display.model(), {});
    EXPECT_TRUE(image) << image.error();
    if (const char* folder = std::getenv("HARROWMERE_SHOTS_DIR")) {
      const std::string file = fmt::format("{}/presentation_{}_{}.png", folder, languageCode(GetParam()), name);
      EXPECT_TRUE(captureToPng(*renderer_, platform().display.model(), {}, file));
    }
    return image ? std::move(*image) : RgbaImage{};
  }

  std::unique_ptr<OffscreenGl> gl_;
  std::unique_ptr<Renderer> renderer_;
};

// The figure stands with its feet at (160, 285); its body rises some 90 points above them.
constexpr Bounds kFigure{.xMin = 135, .yMin = 200, .xMax = 185, .yMax = 280};
constexpr Bounds kCaption{.xMin = 40, .yMin = 398, .xMax = 280, .yMax = 422};

TEST_P(PresentationShots, TwoHeroesPagesAreToldApartAndOnlyTheRankUpHasACaption) {
  presentation->stagingHeroes({{.type = StagingKind::newHero, .no = HeroId(10006)},
                               {.type = StagingKind::rankUp, .no = HeroId(10007), .rank = 3}});
  stepMs(staging::kBackdropRiseMs + 300);
  const RgbaImage emblem = shoot("1_emblem");
  stepMs(staging::kEmblemTurnMs + 600);
  const RgbaImage portrait = shoot("2_portrait");
  ASSERT_TRUE(untilReady());
  step(20);
  const RgbaImage first = shoot("3_new_hero");
  tap();
  ASSERT_TRUE(untilReady());
  step(33);
  const RgbaImage second = shoot("4_rank_up");
  ASSERT_FALSE(emblem.empty() || portrait.empty() || first.empty() || second.empty());

  // The spinning emblem, the illustration and the figure each change what the middle of the screen shows.
  const Bounds middle{.xMin = 120, .yMin = 180, .xMax = 200, .yMax = 300};
  EXPECT_GT(meanOf(emblem, middle).distance(meanOf(portrait, middle)), 20);
  EXPECT_GT(meanOf(portrait, kFigure).distance(meanOf(first, kFigure)), 20);
  // A red-cloaked fist fighter, then a green-cloaked thief.
  const Mean garo = meanOf(first, kFigure);
  const Mean thief = meanOf(second, kFigure);
  EXPECT_GT(garo.distance(thief), 15);
  EXPECT_GT(garo.r - garo.g, thief.r - thief.g);
  EXPECT_EQ(whitePixels(first, kCaption), 0);
  EXPECT_GT(whitePixels(second, kCaption), 40);
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, PresentationShots, ::testing::Values(Language::ja, Language::zHs, Language::zHt),
                         [](const auto& info) { return std::string(languageCode(info.param)); });

}  // namespace
}  // namespace hm::test
