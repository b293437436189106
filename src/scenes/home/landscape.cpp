/*
 * Draws the home map's still pictures and later sets its loops of motion going. The scenery comes
 * first and hands back a clear sky, which the landscape step then shows before it starts water,
 * meteors, cloud and glints. Flip-books are registered in the caller's shared list, where the
 * screen steps them, while tweens and timers are tied to the visit. The meteors form a chain in
 * which one streak's end sets the wait for the next.
 */
#include "scenes/home/landscape.h"

#include <fmt/core.h>

#include <array>

#include "base/random.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/toolkit_base.h"

namespace hm {
namespace {

constexpr std::string_view kAnim = "image/ui/home/anim/";

// The glints hang over the map's right half, where the lake's far bank catches the light.
constexpr std::array<Point, 15> kGlints{{{250, 150},
                                         {282, 176},
                                         {318, 142},
                                         {346, 188},
                                         {372, 160},
                                         {404, 136},
                                         {430, 182},
                                         {458, 150},
                                         {486, 174},
                                         {512, 140},
                                         {540, 168},
                                         {568, 150},
                                         {596, 184},
                                         {628, 146},
                                         {660, 172}}};

// Declared ahead because the two call each other: the wait starts a streak, and the streak's end
// starts the next wait.
void meteorLater(const LandscapeParts& parts);

void meteor(const LandscapeParts& parts) {
  Toolkit& kit = parts.kit;
  Node stars = parts.layers.starGroup;
  // Returning here also ends the chain, since the next wait is set only when a streak has
  // finished.
  if (!stars.live()) return;
  FlipState state{.fps = 3, .frames = 4};
  FrameAnimation anim = homeFlipBook(kit, parts.books, fmt::format("{}meteor_", kAnim), 1, 4, state);
  Node streak = anim.node();
  stars.insert(streak);
  const double x = parts.random.real(0, 360);
  const double y = parts.random.real(20, 90);
  streak.at(x, y).scale(0.5);
  // Two passes of the streak while it falls a little and fades.
  kit.tweens.to(streak, {.x = x - 24, .y = y + 14, .alpha = 0},
                {.time = 400, .lifetime = parts.visit, .onComplete = [parts, streak] {
                   // The handler copies `parts`, but its kit, random source and book list are
                   // references, so those must outlive the visit. The old streak goes before the
                   // next wait begins, so one chain shows at most one streak.
                   del(streak);
                   meteorLater(parts);
                 }});
}

void meteorLater(const LandscapeParts& parts) {
  // The pause is drawn afresh each time, 5 to 8 seconds, so the streaks keep no steady beat.
  parts.kit.tweens.after(
      parts.random.real(5000, 8000), [parts] { meteor(parts); }, parts.visit);
}

void thunderCloud(const LandscapeParts& parts) {
  Toolkit& kit = parts.kit;
  Node cloud = kit.display.group();
  Node(parts.layers.bgGroup).insert(cloud);
  cloud.at(600, 60);
  Node body = setImage(kit, fmt::format("{}thundercloud_00.png", kAnim)).scale(0.5);
  cloud.insert(body);
  // The two flashes take turns: the bright one shows in one pass of five.
  const std::array<std::vector<double>, 2> turns{{{0, 0, 0, 0, 1}, {1, 1, 1, 1, 0}}};
  for (int half = 0; half < 2; ++half) {
    // The first half plays pictures 1 to 8 and the second 9 to 16. Both sit at the same place in
    // the cloud's group, so they move with its body.
    FrameAnimation anim = homeFlipBook(kit, parts.books, fmt::format("{}thundercloud_", kAnim), 1 + half * 8,
                                       8 + half * 8, {.fps = 4, .frames = 8, .invisible = turns[half]});
    cloud.insert(anim.node());
    // The starting alpha matches the first entry of each half's turns, 0 and 1, so the right half
    // shows from the start.
    anim.node().scale(0.5).alpha(half == 0 ? 0 : 1);
  }
  repeatMotionB(kit, cloud, 3000, {.y = 65});
}

void glints(const LandscapeParts& parts) {
  Toolkit& kit = parts.kit;
  Random& random = parts.random;
  for (const Point at : kGlints) {
    Node glint = setImage(kit, fmt::format("{}particle.png", kAnim));
    Node(parts.layers.bgGroup).insert(glint);
    glint.at(at.x, at.y).scale(0.5).alpha(0.9);
    // A warm lantern tint over the white speck.
    glint.effect({.kind = Effect::polynomial, .params = {0, 1, 0, 0, 0, 0.85, 0, 0, 0, 0.45, 0, 0, 0, 1, 0, 0}});
    // Random periods and small random offsets keep the fifteen specks from pulsing in step.
    repeatMotionB(
        kit, glint, random.real(800, 1200),
        {.x = at.x + random.real(-5, 5), .y = at.y + random.real(-5, 5), .xScale = 0.4, .yScale = 0.4, .alpha = 0.6});
  }
}

}  // namespace

FrameAnimation homeFlipBook(Toolkit& kit, std::vector<HomeFlipBook>& books, std::string_view stem, int first, int last,
                            FlipState state) {
  std::vector<std::string> paths;
  for (int i = first; i <= last; ++i) paths.push_back(fmt::format("{}{}.png", stem, i));
  FrameAnimation anim = newAnim(kit, paths);
  // The count comes from the range and replaces what the caller put in `state`: 9 to 16 gives 8.
  // The node is not placed in a group here; the caller must insert it.
  state.frames = last - first + 1;
  books.push_back({anim, state});
  return anim;
}

Node drawScenery(Toolkit& kit, HomeLayers layers) {
  // The far shore moves at a third of the map's pace; two pictures side by side cover every scroll.
  layers.farGroup.insert(setImage(kit, "image/ui/home/homebg0a.png").at(80, 240).scale(0.5));
  layers.farGroup.insert(setImage(kit, "image/ui/home/homebg0b.png").at(400, 240).scale(0.5));
  layers.bgGroup.insert(setImage(kit, "image/ui/home/home_back_1.png").at(0, 240).scale(0.5));
  layers.bgGroup.insert(setImage(kit, "image/ui/home/home_back_2.png").at(480, 240).scale(0.5));
  Node sky = setImage(kit, "image/ui/home/homebg1.png");
  layers.starGroup.insert(sky);
  // Only the alpha hides the sky, so its picture and place are ready when the landscape step
  // raises it.
  sky.at(160, 90).scale(0.5).alpha(0);
  return sky;
}

// Each call adds new water, cloud and glints and starts another meteor chain, so it belongs once
// to a drawn scene.
void drawLandscape(const LandscapeParts& parts, Node sky, const std::optional<HomeMoon>& moon) {
  Toolkit& kit = parts.kit;
  sky.alpha(1);
  // The moon's factors multiply the usual half scale: an `xScale` of 1.2 gives 0.6. Without a moon
  // the sky keeps its plain 0.5.
  if (moon) sky.scale(0.5 * moon->xScale, 0.5 * moon->yScale).rotation(moon->rotation);
  const std::string_view stem = moon ? "homebg3" : "homebg2";
  for (int half = 0; half < 2; ++half) {
    FrameAnimation water =
        homeFlipBook(kit, parts.books, fmt::format("{}{}{}_", kAnim, stem, half == 0 ? "a" : "b"), 1, 15, {.fps = 4});
    Node(parts.layers.lakeGroup).insert(water.node());
    water.node().at(40 + half * 240, 150).scale(0.5);
  }
  meteorLater(parts);
  thunderCloud(parts);
  glints(parts);
}

}  // namespace hm
