/*
 * Plays one hero's page as a chain of steps: the backdrop rises, the emblem turns in, the portrait
 * takes its place, then the hero's figure and names grow in and the caption ends it. Each step
 * starts the next from its tween's completion or a timer, and these are bound to the page's own
 * lifetime, so destroying the page stops the chain. Only the last step makes the page ready, and
 * the owner checks that before it closes the page.
 */
#include "panels/presentation_page.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "platform/easing.h"

namespace hm {
namespace {

constexpr Point kCentre{160, 240};
constexpr Color kNameColour{255, 228, 0, 255};
// Wider and darker than the battle's: the figure stands at almost twice its size, over the bright glow.
constexpr ShadowRest kFigureShadow{.alpha = 1, .xScale = 1.1, .yScale = 0.26};

struct Sparkle {
  double x, y, rotation, scale;
  double startAlpha;
  double riseMs;  // 0: it starts at full strength
};
// The risers gain brightness at the same rate: from 0 in 500 ms, or from 0.5 in 250 ms.
constexpr std::array<Sparkle, 7> kSparkles{{
    {100, 80, 40, 0.18, 0, 500},
    {280, 75, 0, 0.1, 1, 0},
    {285, 195, 15, 0.07, 0, 500},
    {45, 295, 38, 0.19, 1, 0},
    {282, 300, 38, 0.1, 0, 500},
    {120, 400, 20, 0.1, 1, 0},
    {220, 385, 20, 0.16, 0.5, 250},
}};

std::string stagingPicture(std::string_view name) { return fmt::format("{}{}", kStagingFolder, name); }

// The widest object of a drawn text: its outline copies and the text itself are side by side.
double drawnWidth(Node text) {
  // Stays 0 for a text that drew no parts.
  double widest = 0;
  for (Node part : text.children()) widest = std::max(widest, part.width());
  return widest;
}

}  // namespace

PresentationPage::PresentationPage(Parts parts, const StagingEntry& entry, std::function<void()> onTap)
    : kit_(parts.kit),
      cast_(parts.cast),
      entry_(entry),
      names_(std::move(parts.names)),
      lifetime_(parts.kit.lifetimes) {
  group_ = kit_.display.group();
  parts.layer.insert(group_);
  // The page's own group hears the touches, so a tap on the banner, the figure or a name is the page's too: a
  // listener on one of the pictures drawn over the catcher would lose them to the layer's, which the menu swallows.
  Node catcher = kit_.display.rect(0, 0, 320, 480);
  // An alpha of 1 in 255 cannot be seen; the rectangle is there to give the group a touch area as
  // large as the screen.
  catcher.color({0, 0, 0, 1});
  group_.insert(catcher);
  // The tap is passed on at any stage of the page; the owner decides what an early one does.
  group_.onTap([onTap = std::move(onTap)](const TapEvent&) {
    onTap();
    return true;
  });
  group_.onTouch([](const TouchEvent&) { return true; });
  riseBackdrop();
}

PresentationPage::~PresentationPage() {
  // Ended before the group goes, because the pending steps hold `this` and must not run on a
  // destroyed page.
  lifetime_.end();
  group_.remove();
}

void PresentationPage::close(std::function<void()> onClosed) {
  // Cleared at once, so that a second tap during the fade does not close the page twice.
  ready_ = false;
  kit_.tweens.to(group_, {.alpha = 0.01},
                 {.time = staging::kPageCloseMs, .lifetime = lifetime_.id(), .onComplete = std::move(onClosed)});
}

void PresentationPage::riseBackdrop() {
  Node backdrop = setImage(kit_, stagingPicture("bg.jpg"));
  // Stretched to the full screen whatever its proportions: a 640 by 960 picture gets 0.5 both
  // ways. A picture without a width keeps its scale, which avoids a division by zero.
  if (backdrop.width() > 0) backdrop.scale(320 / backdrop.width(), 480 / backdrop.height());
  backdrop.at(kCentre.x, kCentre.y).alpha(0.1);
  group_.insert(backdrop);
  kit_.tweens.to(
      backdrop, {.alpha = 1},
      {.time = staging::kBackdropRiseMs, .lifetime = lifetime_.id(), .onComplete = [this] { turnInEmblem(); }});
}

void PresentationPage::turnInEmblem() {
  // The stars go in before the glow and the emblem, so they lie beneath both.
  for (const Sparkle& sparkle : kSparkles) {
    Node star = setImage(kit_, stagingPicture("effect2.png"));
    star.at(sparkle.x, sparkle.y).rotation(sparkle.rotation).scale(sparkle.scale).alpha(sparkle.startAlpha);
    group_.insert(star);
    if (sparkle.riseMs == 0) {
      repeatMotionB(kit_, star, 500, {.alpha = 0.1});
      continue;
    }
    // The flicker waits for the rise to end, since both drive the star's alpha.
    kit_.tweens.to(star, {.alpha = 1}, {.time = sparkle.riseMs, .lifetime = lifetime_.id(), .onComplete = [this, star] {
                                          repeatMotionB(kit_, star, 500, {.alpha = 0.1});
                                        }});
  }

  Node glow = kit_.display.group();
  glow.at(kCentre.x, kCentre.y).alpha(0.8);
  group_.insert(glow);
  glow.insert(setImage(kit_, stagingPicture("effect1.png")).scale(0.5));
  glow.insert(setImage(kit_, stagingPicture("effect2.png")).scale(0.5));
  repeatMotion(kit_, glow, 1300, {.rotation = 360});

  Node emblem = setImage(kit_, stagingPicture("illust.png"));
  // Starts at a tenth of its size and half a turn back, so it spins upright while it grows to 0.5.
  emblem.at(kCentre.x, kCentre.y).scale(0.1).rotation(-180);
  group_.insert(emblem);
  kit_.tweens.to(emblem, {.xScale = 0.5, .yScale = 0.5, .rotation = 0},
                 {.time = staging::kEmblemTurnMs,
                  .easing = Easing::inQuad,
                  .lifetime = lifetime_.id(),
                  .onComplete = [this, emblem] { showPortrait(emblem); }});
}

void PresentationPage::showPortrait(Node emblem) {
  // The emblem fades while the portrait already stands over it at full strength, so the middle of
  // the page is never empty between the two.
  kit_.tweens.to(emblem, {.xScale = 0.51, .yScale = 0.51, .alpha = 0},
                 {.time = staging::kEmblemTurnMs, .lifetime = lifetime_.id(), .onComplete = [emblem]() mutable {
                    emblem.remove();
                  }});
  portrait_ = kit_.display.group();
  portrait_.at(kCentre.x, kCentre.y);
  group_.insert(portrait_);
  Node illustration = setImage(kit_, fmt::format("image/document/illust/il_{}.png", entry_.no.value));
  // Fits the illustration into 192 by 288: one of 384 by 576 gets 0.5 both ways, and a missing
  // size falls back to 1. The frame takes the same factors, so it keeps its proportion to the
  // illustration.
  const double xScale = illustration.width() > 0 ? 192 / illustration.width() : 1;
  const double yScale = illustration.height() > 0 ? 288 / illustration.height() : 1;
  portrait_.insert(illustration.scale(xScale, yScale));
  portrait_.insert(setImage(kit_, stagingPicture("richframe.png")).scale(xScale, yScale));
  kit_.tweens.after(
      staging::kPortraitLeadMs, [this] { showInfo(); }, lifetime_.id());
}

// Everything is built here while still invisible, so the figure is loaded behind the portrait and
// is complete when growInfo brings it up.
void PresentationPage::showInfo() {
  info_ = kit_.display.group();
  info_.at(kCentre.x, kCentre.y).scale(0.1).alpha(0);
  group_.insert(info_);
  info_.insert(setImage(kit_, labelPicturePath(entry_.type, kit_.language)).at(0, -160).scale(0.5));
  Node holder = kit_.display.group();
  holder.at(0, 45);
  info_.insert(holder);
  buildRig(holder);
  info_.insert(setImage(kit_, stagingPicture("unit_name.png")).at(0, 105).scale(0.5));
  namedText(names_.nickname, 89, 12);
  namedText(names_.name, 104, 16);

  kit_.tweens.after(
      staging::kPortraitHoldMs,
      [this] {
        // The portrait's fade and the growth of the info take the same time, so one gives way to
        // the other. The portrait must be removed by its own handle once it is faded.
        kit_.tweens.to(portrait_, {.alpha = 0},
                       {.time = staging::kInfoGrowMs,
                        .lifetime = lifetime_.id(),
                        .onComplete = [portrait = portrait_]() mutable { portrait.remove(); }});
        growInfo();
      },
      lifetime_.id());
}

void PresentationPage::buildRig(Node holder) {
  Result<std::unique_ptr<CharaRig>> rig = loadCharaRig(kit_, cast_, entry_.no, kPresentationScale);
  // A hero without a figure still gets its page: the banner, its names and the caption.
  if (!rig) return;
  actor_ = std::make_unique<RigActor>(kit_, std::move(*rig));
  // Inserted before the rig, so the shadow lies under the figure.
  Node shadow = setImage(kit_, kShadowPicture);
  holder.insert(shadow);
  holder.insert(actor_->rig().node());
  actor_->rig().setShadow(shadow, kFigureShadow);
  actor_->set("walk");
  // One tick at once puts the figure into its walking pose before the timer's first beat.
  actor_->tick();
  kit_.tweens.every(
      kLightTickMs, [this] { actor_->tick(); }, 0, lifetime_.id());
}

Node PresentationPage::namedText(std::string_view text, double y, double size) {
  Node drawn = drawText(kit_, info_, text, {.size = size, .color = kNameColour, .outline = Outline::full});
  // Only the width is scaled, so a long name gets narrower but keeps its height. It has to be
  // drawn first, as the factor comes from its measured width.
  drawn.at(0, y).xScale(squeezeToWidth(drawnWidth(drawn)));
  return drawn;
}

void PresentationPage::growInfo() {
  kit_.tweens.to(info_, {.xScale = 1, .yScale = 1, .alpha = 1},
                 {.time = staging::kInfoGrowMs, .lifetime = lifetime_.id(), .onComplete = [this] { showCaption(); }});
}

void PresentationPage::showCaption() {
  const Caption caption = captionFor(entry_);
  if (caption.text) {
    // Drawn into the page's group and not into `info_`, so its place is counted from the screen's
    // corner and not from the centre.
    drawText(kit_, group_, kit_.lookup(*caption.text, caption.arguments),
             {.size = 15, .color = color::white, .outline = Outline::full})
        .at(160, 410);
  }
  // Set even when the entry has no caption. The page cannot be tapped away before this, so any new
  // step in the chain must still lead here.
  ready_ = true;
}

}  // namespace hm
