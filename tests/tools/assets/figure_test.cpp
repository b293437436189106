/*
 * Paints the heroFace picture from small JSON objects and compares the PNG bytes, so a parameter
 * that has no effect on the drawing shows up as two equal pictures. A second test skips the
 * painting and checks how JSON becomes a Figure, including what happens to values that cannot be
 * used.
 */
#include <gtest/gtest.h>

#include "assets/paint/canvas.h"
#include "assets/paint/figure.h"
#include "assets/picture_table.h"
#include "assets/pictures/painters.h"

namespace hm::assets {
namespace {

// Parameters that do not parse fail the test but still paint, with an empty object in their place,
// so the caller gets bytes to compare.
std::string face(const std::string& params) {
  const Result<Json> parsed = Json::parse(params);
  EXPECT_TRUE(parsed) << params;
  Picture picture{.path = "image/document/avatar/avatar_1.png", .width = 64, .height = 64, .painter = "heroFace"};
  picture.params = parsed ? *parsed : Json::object();
  Canvas canvas(picture.width, picture.height);
  findPainter("heroFace")(canvas, picture);
  return canvas.png();
}

// Two heroes must be told apart at thumbnail size: every parameter of the figure shows in the picture.
TEST(Figure, EachParameterChangesTheFaceAndTheSameParametersGiveTheSameBytes) {
  const std::string plain = face("{}");
  // Painting must be repeatable, or the comparisons below would find differences that no parameter
  // caused.
  EXPECT_EQ(plain, face("{}"));
  // Each entry sets a single parameter to something other than its default. A value the painter
  // ignored would give the plain face again and fail.
  for (const char* changed :
       {R"({"hair": "f0e0a0"})",      R"({"skin": "8a5a3a"})",        R"({"eyes": "c03030"})",
        R"({"cloak": "7a2a3a"})",     R"({"hairStyle": "long"})",     R"({"hairStyle": "spiky"})",
        R"({"hairStyle": "tied"})",   R"({"headgear": "hood"})",      R"({"headgear": "crown"})",
        R"({"headgear": "horns"})",   R"({"headgear": "witchHat"})",  R"({"headgear": "band"})",
        R"({"headgear": "cap"})",     R"({"headgear": "helmet"})",    R"({"headgear": "catEars"})",
        R"({"headgear": "foxEars"})", R"({"headgear": "roundEars"})", R"({"headgear": "ribbon"})",
        R"({"headgear": "tiara"})",   R"({"headgear": "halo"})",      R"({"headgear": "bandana"})",
        R"({"headgear": "flower"})",  R"({"headgear": "mask"})",      R"({"headgear": "chefHat"})",
        R"({"face": "skull"})",       R"({"face": "lizard"})",        R"({"face": "tusked"})",
        R"({"face": "panda"})",       R"({"face": "muzzle"})",        R"({"face": "cyclops"})",
        R"({"ears": "pointed"})",     R"({"smile": false})"}) {
    EXPECT_NE(face(changed), plain) << changed;
  }
}

TEST(Figure, ReadsColoursAndFallsBackOnWhatIsNoColour) {
  // ff is 255 of 255, so red reads as 1.0. "zz" is no hexadecimal number, so the eyes keep their
  // default, and the unknown hair style becomes short_.
  const Figure figure = figureFromJson(*Json::parse(R"({"hair": "ff0000", "eyes": "zz0000", "hairStyle": "odd"})"));
  EXPECT_DOUBLE_EQ(figure.hair.r, 1.0);
  EXPECT_DOUBLE_EQ(figure.hair.g, 0.0);
  EXPECT_DOUBLE_EQ(figure.eyes.r, Figure{}.eyes.r);
  EXPECT_EQ(figure.hairStyle, Hair::short_);
}

}  // namespace
}  // namespace hm::assets
