/*
 * Plays the title's opening as a chain in which the end of one tween starts the next: animate,
 * lettered, logoIn, then the drawing in showTitle. The scene may ask for the buttons before or
 * after the logo has come; version_ and buttons_ hold an early request, wanted_ says that drawing
 * may begin, and shown_ keeps it to one time. skip cancels the chain by its shared tag and sets
 * the nodes in place itself. animate has to come before skip, which uses the picture and the cover
 * without a check.
 */
#include "startup/title_view.h"

#include <algorithm>

#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "platform/easing.h"
#include "platform/lifetime.h"
#include "platform/tween.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr std::string_view kStartTag = "start";

}  // namespace

std::vector<TitleButton> titleButtons(bool carrier, TitleActions actions) {
  std::vector<TitleButton> buttons{
      {.label = text::resetCacheButton, .at = {60, 455}, .size = 12.5, .widest = 80, .onPush = actions.cacheReset},
      {.label = text::chooseServer, .at = carrier ? Point{60, 420} : Point{160, 455}, .onPush = actions.serverChoice},
      {.label = text::transferButton, .at = {260, 455}, .onPush = actions.transfer},
  };
  // The page button takes the middle place at (160, 455), which server choice leaves for (60, 420)
  // in this build.
  if (carrier) {
    buttons.push_back({.label = text::policyButton, .at = {160, 455}, .size = 9, .widest = 80, .onPush = actions.page});
  }
  return buttons;
}

TitleView::TitleView(Toolkit& kit, Node background, Random& random, LifetimeId lifetime)
    : kit_(kit), background_(background), random_(random), lifetime_(lifetime) {}

void TitleView::animate(std::function<void()> onTap) {
  const TweenOptions fall{
      .time = kTitleFallMs, .easing = Easing::outCubic, .tag = std::string(kStartTag), .lifetime = lifetime_};
  picture_ = setImage(kit_, "image/title/title_1.png");
  background_.insert(picture_);
  picture_.at(160, -480).scale(2);
  kit_.tweens.to(picture_, {.y = 240, .xScale = 0.5, .yScale = 0.5}, fall);
  picture_.onTouch([onTap = std::move(onTap)](const TouchEvent& event) {
    if (event.phase == TouchPhase::ended && onTap) onTap();
    return true;
  });

  lettering_ = setImage(kit_, "image/title/title_3.png");
  background_.insert(lettering_);
  lettering_.at(195, -600).alpha(0);
  // This copy alone carries the callback; shared through fall, it would make the cover's tween run
  // lettered() a second time.
  TweenOptions arrive = fall;
  arrive.onComplete = [this] { lettered(); };
  kit_.tweens.to(lettering_, {.y = 90, .xScale = 0.5, .yScale = 0.5, .alpha = 1}, arrive);

  for (int i = 0; i < kSparks; ++i) spark();

  cover_ = kit_.display.rect(0, 0, 320, 480);
  background_.insert(cover_);
  cover_.color(color::white);
  TweenOptions clear = fall;
  clear.easing = Easing::linear;
  kit_.tweens.to(cover_, {.alpha = 0}, clear);
}

void TitleView::spark() {
  // A draw of 5 gives size 0.5: the spark starts at scale 1 and shrinks to 0.5.
  const double size = random_.between(1, 10) * 0.1;
  Node spark = setImage(kit_, "image/title/title_4.png");
  background_.insert(spark);
  const double x = random_.between(-100, 420);
  const double y = random_.between(480, 680);
  spark.at(x, y).scale(2 * size).alpha(0);
  const double time = 2000.0 * random_.between(50, 150) / 100;
  const std::string tag(kStartTag);
  kit_.tweens.to(spark, {.y = y - 480, .xScale = size, .yScale = size},
                 {.time = time, .easing = Easing::outCubic, .tag = tag, .lifetime = lifetime_});
  // x has its own tween because its easing differs from that of y, which bends the path; it goes
  // half the way to the middle, from 420 to 290 for instance.
  kit_.tweens.to(spark, {.x = x + (160 - x) / 2},
                 {.time = time, .easing = Easing::inCubic, .tag = tag, .lifetime = lifetime_});
  // With a time of 2000 ms the spark is fully seen from 600 to 1000 ms and gone at 2000.
  kit_.tweens.to(spark, {.alpha = 1}, {.time = 0.3 * time, .tag = tag, .lifetime = lifetime_});
  kit_.tweens.to(spark, {.alpha = 0}, {.time = 0.5 * time, .delay = 0.5 * time, .tag = tag, .lifetime = lifetime_});
  sparks_.push_back(spark);
}

void TitleView::lettered() {
  repeatMotionB(kit_, lettering_, 10000, {.y = 85});
  const std::string tag(kStartTag);
  // The cover flashes to 0.8 in 300 ms; the logo starts when it begins to clear, and both take 500
  // ms.
  kit_.tweens.to(cover_, {.alpha = 0.8}, {.time = 300, .tag = tag, .lifetime = lifetime_, .onComplete = [this, tag] {
                                            kit_.tweens.to(cover_, {.alpha = 0},
                                                           {.time = 500, .tag = tag, .lifetime = lifetime_});
                                            logoIn();
                                          }});
}

void TitleView::logoIn() {
  logo_ = setImage(kit_, "image/title/logo.png", Localised::as("tw"));
  background_.insert(logo_);
  logo_.at(160, 150).scale(0.55).alpha(0);
  kit_.tweens.to(logo_, {.xScale = 0.5, .yScale = 0.5, .alpha = 1},
                 {.time = 500, .tag = std::string(kStartTag), .lifetime = lifetime_, .onComplete = [this] {
                    wanted_ = true;
                    // Filled buttons_ mean that showTitle was asked too early and drew nothing, so
                    // it is called again; otherwise the later request draws by itself.
                    if (!shown_ && !buttons_.empty()) showTitle(version_, buttons_);
                  }});
}

void TitleView::skip() {
  // Cancelled first, since tweens left running would go on moving the nodes that are placed below.
  kit_.tweens.cancel(kStartTag);
  picture_.at(160, 240).scale(0.5);
  // A lettering for which the kit already holds a rest scale is left alone, so the repeating
  // motion is not started on it twice.
  if (lettering_.live() && !kit_.restScale(lettering_)) {
    lettering_.at(195, 90).scale(0.5).alpha(1);
    repeatMotionB(kit_, lettering_, 10000, {.y = 85});
  }
  cover_.alpha(0);
  for (Node& spark : sparks_) spark = del(spark);
  sparks_.clear();
  if (!logo_.live()) {
    logo_ = setImage(kit_, "image/title/logo.png", Localised::as("tw"));
    background_.insert(logo_);
  }
  logo_.at(160, 150).scale(0.55).alpha(1);
  wanted_ = true;
  if (!shown_) showTitle(version_, buttons_);
}

void TitleView::showTitle(const std::string& version, const std::vector<TitleButton>& buttons) {
  version_ = version;
  buttons_ = buttons;
  // Asked for by the scene as soon as it knows the buttons; drawn when the logo has come or the player skipped.
  if (shown_ || !wanted_) return;
  shown_ = true;
  Node versionText = drawText(kit_, background_, "Ver." + version, {.size = 10, .outline = Outline::full});
  // The text is placed by its middle: a width of 60 gives x 35, which keeps the left edge at 5.
  versionText.at(5 + versionText.width() / 2, 10);
  Node touch = drawText(kit_, background_, "TOUCH TO START", {.size = 14, .outline = Outline::full});
  touch.at(160, 360);
  repeatMotionB(kit_, touch, 1000, {.xScale = 0.95, .yScale = 0.9, .alpha = 0});
  for (const TitleButton& button : buttons) {
    Node group = kit_.display.group();
    background_.insert(group);
    group.at(button.at.x, button.at.y);
    // The picture is drawn at its pixel size, twice the canvas's; the button's scale of 1.25 is in canvas points.
    group.insert(setImage(kit_, "image/ui/general/button_120x40.png").scale(1.25 / 2));
    Node label = drawText(kit_, group, kit_.lookup(button.label), {.size = button.size, .outline = Outline::full});
    // Within the face of the button, whatever the language makes of the label.
    const double widest = std::min(button.widest, 68.0);
    // The cap of 68 is below the 75 and 80 that the entries of titleButtons carry, so it decides
    // for them: a label 85 wide gets an x scale of 0.8.
    if (label.width() > widest) label.xScale(widest / label.width());
    push(kit_, group, button.onPush, {.lifetime = lifetime_});
  }
}

}  // namespace hm
