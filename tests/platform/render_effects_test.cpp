// Fill effects and blend modes give the colours they promise, and follow their parameters from frame to frame.
#include <gtest/gtest.h>

#include "render_fixture.h"

namespace hm::test {
namespace {

constexpr Color kOrange{200, 100, 50, 255};

// The name becomes the test's suffix, so it must be unique and made of letters, digits and
// underscores.
struct EffectCase {
  const char* name;
  FillEffect effect;
  Rgba expected;  // on kOrange
};

// Fills the parameters from the front and leaves the rest zero. The copy checks no bounds, so the
// list must not be longer than params.
FillEffect effect(Effect kind, std::initializer_list<double> params) {
  FillEffect made{.kind = kind, .params = {}};
  std::copy(params.begin(), params.end(), made.params.begin());
  return made;
}

// Worked by hand from (200, 100, 50): its luminance is 0.299 r + 0.587 g + 0.114 b = 124.2.
const EffectCase kEffects[] = {
    {"none", {}, {200, 100, 50, 255}},
    {"monotone_half_blue", effect(Effect::monotone, {0, 0, 1, 0.5}), {100, 50, 87, 255}},
    {"duotone_black_to_white", effect(Effect::duotone, {0, 0, 0, 1, 1, 1, 1, 1}), {124, 124, 124, 255}},
    {"duotone_blue_to_red", effect(Effect::duotone, {0, 0, 1, 1, 1, 0, 0, 1}), {124, 0, 131, 255}},
    {"brightness", effect(Effect::brightness, {0.2}), {251, 151, 101, 255}},
    {"exposure_up", effect(Effect::exposure, {0.5}), {255, 141, 71, 255}},
    {"exposure_down", effect(Effect::exposure, {-1}), {100, 50, 25, 255}},
    {"sepia", effect(Effect::sepia, {1}), {165, 147, 114, 255}},
    {"grayscale", effect(Effect::grayscale, {}), {124, 124, 124, 255}},
    {"desaturate_half", effect(Effect::desaturate, {0.5}), {162, 112, 87, 255}},
    // Red inverted, green squared, blue fixed at a half, alpha kept.
    {"polynomial", effect(Effect::polynomial, {1, -1, 0, 0, 0, 0, 1, 0, 0.5, 0, 0, 0, 0, 1, 0, 0}), {55, 39, 128, 255}},
};

// The expected colours follow from simple sums. Brightness 0.2 adds 51 to each channel, so 200
// becomes 251. Exposure 0.5 multiplies by 2^0.5: 100 becomes 141, and 200 would be 283 and is held
// at 255. The half monotone mixes evenly with blue at the luminance: (50 + 124.2) / 2 = 87. The
// polynomial gives 255 - 200 = 55 and 100 * 100 / 255 = 39.
class FillEffectTest : public RenderTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(FillEffectTest, GivesTheExpectedColourOnAShapeAndAPicture) {
  // The same effect goes on a filled shape and on a picture of the same colour, and both must
  // agree with one expected value.
  const EffectCase& c = GetParam();
  const auto picture = writePicture("orange.png", 8, 8, [](int, int) { return kOrange; });
  NodeData shape = rect(100, 240, 20, 20, kOrange);
  shape.effect = c.effect;
  add(shape);
  NodeData sprite = image(picture, 200, 240);
  sprite.effect = c.effect;
  add(sprite);
  const RgbaImage shot = shoot();
  EXPECT_THAT(pixel(shot, 100, 240), NearColor(c.expected, 3));
  EXPECT_THAT(pixel(shot, 200, 240), NearColor(c.expected, 3));
}

INSTANTIATE_TEST_SUITE_P(Effects, FillEffectTest, ::testing::ValuesIn(kEffects),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, EffectParametersAreReadAgainEachFrame) {
  NodeData shape = rect(160, 240, 20, 20, kOrange);
  // Exposure 0 multiplies by 2^0 = 1, so the first frame shows the plain colour.
  shape.effect = effect(Effect::exposure, {0});
  const auto slot = add(shape);
  EXPECT_THAT(pixel(shoot(), 160, 240), NearColor(Rgba{200, 100, 50, 255}, 2));
  // Written straight into the model between two frames with the same renderer; a value kept from
  // the first frame would miss the halving.
  node(slot).effect.params[0] = -1;  // as a tween writes it
  EXPECT_THAT(pixel(shoot(), 160, 240), NearColor(Rgba{100, 50, 25, 255}, 2));
}

TEST_F(RenderTest, EffectKeepsHalfTransparentEdgesUndarkened) {
  NodeData shape = rect(160, 240, 20, 20, kOrange);
  shape.alpha = 0.5;
  shape.effect = effect(Effect::grayscale, {});
  add(shape);
  // The grey is 124.2, and half of it over the black canvas is 62. Applying the alpha twice would
  // give 31.
  EXPECT_THAT(pixel(shoot(), 160, 240), NearColor(Rgba{62, 62, 62, 255}, 2));
}

struct BlendCase {
  const char* name;
  BlendMode mode;
  Rgba expected;  // grey 128 over kOrange
};

// Worked per channel for 128 over 200: add gives 328, held at 255; multiply gives 200 * 128 / 255
// = 100; screen gives 255 - 55 * 127 / 255 = 228.
const BlendCase kBlends[] = {
    {"normal", BlendMode::normal, {128, 128, 128, 255}},
    {"add", BlendMode::add, {255, 228, 178, 255}},
    {"multiply", BlendMode::multiply, {100, 50, 25, 255}},
    {"screen", BlendMode::screen, {228, 178, 153, 255}},
};

class BlendTest : public RenderTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendTest, CombinesWithWhatLiesBeneath) {
  add(rect(160, 240, 100, 100, kOrange));
  // Covers 150..170 across, well inside the backdrop's 110..210, so the pixel read at 160 has both
  // layers.
  NodeData over = rect(160, 240, 20, 20, {128, 128, 128, 255});
  over.blend = GetParam().mode;
  add(over);
  NodeData faint = over;
  faint.x = 100;
  faint.alpha = 0;  // transparent: changes nothing in any mode
  add(faint);
  const RgbaImage shot = shoot();
  EXPECT_THAT(pixel(shot, 160, 240), NearColor(GetParam().expected, 2));
  EXPECT_THAT(pixel(shot, 120, 240), NearColor(Rgba{200, 100, 50, 255}, 0));
}

INSTANTIATE_TEST_SUITE_P(Blends, BlendTest, ::testing::ValuesIn(kBlends),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hm::test
