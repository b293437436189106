/*
 * Plays a list of decoded steps as a state machine run by a frame routine. messageLoop moves
 * phase_ from the fade in through running to the fade out and then calls onEnd. While running,
 * tick draws the current step once, keeps linked tails at their speaker's x and reveals the line
 * bit by bit. A step is left through tryAdvance, called by a touch, by the move timer or by
 * reveal, and it needs textComplete_ and movesEnded_ both set. Pictures are known by name in
 * objects_, which steps use to replace, move, tint and remove them.
 */
#include "story/story_player.h"

#include <algorithm>
#include <cmath>

#include "base/strings.h"
#include "core/audio/bgm_player.h"
#include "core/net/loading_cover.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "platform/tween.h"
#include "story/story_text.h"

namespace hm {
namespace {

constexpr Color kWindowColor{50, 30, 0, 255};
constexpr Color kTailColor{229, 248, 171, 255};
constexpr std::uint8_t kDimAlpha = 220;
constexpr std::uint8_t kDimUnderBackdrop = 150;
constexpr double kTailY = 445;
constexpr int kTickFrames = 2;
constexpr std::string_view kBackdrop = "bg";

TweenTarget targetOf(const PictureProps& props) {
  return {.x = props.x,
          .y = props.y,
          .xScale = props.xScale,
          .yScale = props.yScale,
          .rotation = props.rotation,
          .alpha = props.alpha};
}

void apply(Node object, const PictureProps& props) {
  if (props.x) object.x(*props.x);
  if (props.y) object.y(*props.y);
  if (props.xScale) object.xScale(*props.xScale);
  if (props.yScale) object.yScale(*props.yScale);
  if (props.alpha) object.alpha(*props.alpha);
  if (props.rotation) object.rotation(*props.rotation);
}

// One stroke of a tail, 20 wide, from (0, 0) up to (15, -50) and down to (30, 0), as the outline it covers. The
// turn at the top is mitred, so the tail narrows to a point that rises above the window towards the speaker; the
// rest of it stays behind the window's solid glass. The ends are square.
std::vector<Point> tailStroke() {
  constexpr double kHalf = 10;
  const Point top{15, -50};
  const double length = std::hypot(top.x, top.y);
  const Point up{top.x / length, top.y / length};  // along the left leg
  const Point outLeft{up.y, -up.x};                // the left leg's outer side
  const Point outRight{-up.y, -up.x};              // the right leg's, mirrored
  // The outer and inner sides of the two legs meet on the middle line, this far above and below the turn.
  const double mitre = kHalf * length / top.x;
  return {
      {-up.x * kHalf + outLeft.x * kHalf, -up.y * kHalf + outLeft.y * kHalf},
      {top.x, top.y - mitre},
      {30 + up.x * kHalf + outRight.x * kHalf, -up.y * kHalf + outRight.y * kHalf},
      {30 + up.x * kHalf - outRight.x * kHalf, -up.y * kHalf - outRight.y * kHalf},
      {top.x, top.y + mitre},
      {-up.x * kHalf - outLeft.x * kHalf, -up.y * kHalf - outLeft.y * kHalf},
  };
}

FillEffect exposure(double value) {
  FillEffect effect{.kind = Effect::exposure};
  effect.params[0] = value;
  return effect;
}

}  // namespace

StoryPlayer::StoryPlayer(StoryStage stage, std::vector<AdvStep> steps, std::function<void()> onEnd)
    : stage_(std::move(stage)), steps_(std::move(steps)), onEnd_(std::move(onEnd)), own_(stage_.kit.lifetimes) {
  Display& display = stage_.kit.display;
  // The order of the inserts below is the order of drawing, back to front: backdrops, dim,
  // pictures, window back, tails, window, skip. The tails sit between the two window parts, so the
  // front one covers their feet.
  group_ = display.group();
  stage_.layer.insert(group_);
  backdrops_ = display.group();
  group_.insert(backdrops_);
  dim_ = display.rect(0, 0, kCanvasWidth, kCanvasHeight);
  dim_.color({0, 0, 0, kDimAlpha}).alpha(0.01);
  group_.insert(dim_);
  pictures_ = display.group();
  group_.insert(pictures_);
  windowBack_ = display.roundedRect(160 - 162, 435 - 62, 324, 124, 4);
  windowBack_.color(kWindowColor).stroke(kWindowColor, 2).visible(false);
  group_.insert(windowBack_);
  tailGroup_ = display.group();
  group_.insert(tailGroup_);
  window_ = setImage(stage_.kit, kStoryWindow);
  window_.at(160, 430).scale(0.5).visible(false);
  group_.insert(window_);
  skip_ = setImage(stage_.kit, kStorySkip);
  skip_.at(290, 20).scale(0.5).visible(false);
  group_.insert(skip_);
  objects_ = {{"messageWindow", window_}, {"messageWindowB", windowBack_}, {"skip", skip_}};

  skip_.onTouch([this](const TouchEvent& event) {
    if (event.phase == TouchPhase::began && phase_ == StoryPhase::running) {
      stage_.kit.play(kClickSound);
      // Counts on at least one step, which makeADV makes sure of; the index stays on a real step
      // while the story fades.
      step_ = steps_.size() - 1;
      finish();
    }
    return true;
  });
  group_.onTouch([this](const TouchEvent& event) { return onTouch(event); });
  group_.onTap([](const TapEvent&) { return true; });
}

StoryPlayer::~StoryPlayer() {
  // The tweens and timers capture this and belong to own_, so they are ended before the members
  // they use go.
  own_.end();
  group_.remove();
}

Node StoryPlayer::shown(const std::string& name) const {
  const auto found = objects_.find(name);
  return found == objects_.end() || !found->second.live() ? Node{} : found->second;
}

void StoryPlayer::messageLoop() {
  switch (phase_) {
    case StoryPhase::start:
      // Set before the tween starts; otherwise the next frame would start the fade again.
      phase_ = StoryPhase::fadingIn;
      stage_.kit.tweens.to(dim_, {.alpha = 1}, {.time = kStoryFadeMs, .lifetime = own_.id(), .onComplete = [this] {
                                                  stage_.loading.stopFunc();
                                                  phase_ = StoryPhase::running;
                                                  skip_.visible(true);
                                                }});
      return;
    case StoryPhase::running:
      // With kTickFrames at 2 the count goes 2, 1, 0, so a tick falls on every second frame.
      if (--countdown_ <= 0) {
        tick();
        countdown_ = kTickFrames;
      }
      return;
    case StoryPhase::ending:
      skip_.visible(false);
      phase_ = StoryPhase::fadingOut;
      stage_.kit.tweens.to(group_, {.alpha = 0}, {.time = kStoryFadeMs, .lifetime = own_.id(), .onComplete = [this] {
                                                    phase_ = StoryPhase::done;
                                                  }});
      return;
    case StoryPhase::done: {
      if (!group_.live()) return;
      // The routine and the group are removed before onEnd runs, since makeADV refuses a next
      // story while the layer still holds a child.
      stage_.kit.frames.remove(listener_);
      group_.remove();
      phase_ = StoryPhase::done;
      // The callback may start the next story, or end the visit that owns this player.
      if (auto onEnd = std::exchange(onEnd_, {})) onEnd();
      return;
    }
    case StoryPhase::fadingIn:
    case StoryPhase::fadingOut: return;
  }
}

void StoryPlayer::tick() {
  if (!drawn_) drawStep();
  for (Tail& tail : tails_) {
    if (tail.linked.live()) tail.node.x(tail.linked.x());
  }
  if (!textComplete_) reveal();
}

void StoryPlayer::drawStep() {
  drawn_ = true;
  const AdvStep& step = steps_[step_];
  if (step.music) {
    // A name of M1 plays bgm/M1.wav; an empty name stops the music, while a step without music
    // leaves it playing.
    if (step.music->empty() || *step.music == "stop") {
      stage_.music.stop();
    } else {
      stage_.music.free();
      stage_.music.loadPlay("bgm/" + *step.music + ".wav", 70);
    }
  }
  // The order counts: removal first lets a step drop a name and show it afresh in the stage's
  // middle; tints, moves and tails come once the new pictures exist.
  removePictures(step);
  showPictures(step);
  for (const StoryTint& tint : step.tints) shown(tint.name).color(tint.color);
  startMoves(step);
  makeTails(step);
}

void StoryPlayer::removePictures(const AdvStep& step) {
  for (const std::string& name : step.removed) {
    Node object = shown(name);
    if (!object) continue;
    if (name == kBackdrop) dim_.color({0, 0, 0, kDimAlpha});
    object.remove();
    objects_[name] = Node{};
  }
}

void StoryPlayer::showPictures(const AdvStep& step) {
  for (const StoryPicture& picture : step.pictures) {
    Node made = setImage(stage_.kit, "image/document/" + picture.file + ".png");
    // Fits a picture to 160 by 480: a size of 320 by 960 gives 0.5 both ways. max keeps a zero
    // size from dividing. The step's own properties may then overrule the scale.
    made.scale(160 / std::max(made.width(), 1.0), 480 / std::max(made.height(), 1.0));
    apply(made, picture.props);
    if (Node old = shown(picture.name)) {
      // A replacement with no properties takes over place, scale and alpha; with some, it takes
      // just the missing x or y, and the old scale and alpha are not carried over. All this is
      // read before the old picture is removed.
      if (picture.props.empty()) {
        made.at(old.x(), old.y()).scale(old.xScale(), old.yScale()).alpha(old.alpha());
      } else {
        if (!picture.props.x) made.x(old.x());
        if (!picture.props.y) made.y(old.y());
      }
      old.remove();
    } else {
      // A first picture that says nowhere stands in the middle of the stage.
      if (!picture.props.x) made.x(kCanvasWidth / 2);
      if (!picture.props.y) made.y(kCanvasHeight / 2);
    }
    if (picture.name == kBackdrop) {
      dim_.color({0, 0, 0, kDimUnderBackdrop});
      backdrops_.insert(made);
    } else {
      pictures_.insert(made);
    }
    objects_[picture.name] = made;
  }
}

void StoryPlayer::startMoves(const AdvStep& step) {
  double wait = 0;
  for (const StoryMove& movement : step.moves) {
    // The longest move sets the wait, 500 for moves of 300 and 500; a name that is not shown adds
    // nothing.
    if (Node object = shown(movement.name)) wait = std::max(wait, move(object, movement));
  }
  if (wait <= 0) {
    movesEnded_ = true;
    return;
  }
  const bool autoAdvance = step.autoAdvance;
  stage_.kit.tweens.after(
      wait,
      [this, autoAdvance] {
        movesEnded_ = true;
        // Does nothing while the text is still coming; reveal then tries again when the line ends,
        // so whichever ends last advances the step.
        if (autoAdvance) tryAdvance();
      },
      own_.id());
}

double StoryPlayer::move(Node object, const StoryMove& movement) {
  Tweens& tweens = stage_.kit.tweens;
  const LifetimeId lifetime = own_.id();
  if (movement.tween) {
    tweens.to(object, targetOf(movement.tween->to),
              {.time = movement.tween->time, .delay = movement.tween->delay, .lifetime = lifetime});
    return movement.tween->time + movement.tween->delay;
  }
  const StoryMacro macro = *movement.macro;
  switch (macro) {
    case StoryMacro::jump: {
      const double home = object.y();
      tweens.to(object, {.y = home - 20}, {.time = 100, .lifetime = lifetime, .onComplete = [this, object, home] {
                                             if (isShown(object)) {
                                               stage_.kit.tweens.to(object, {.y = home},
                                                                    {.time = 100, .lifetime = own_.id()});
                                             }
                                           }});
      break;
    }
    case StoryMacro::off:
    case StoryMacro::on: {
      const bool darken = macro == StoryMacro::off;
      // The effect is set at its starting value first: off goes from 0 to -1.5, on from -1.5 to 0,
      // both through parameter 0.
      object.effect(exposure(darken ? 0 : -1.5));
      tweens.to(object, {.effectParams = {{0, darken ? -1.5 : 0}}}, {.time = 200, .lifetime = lifetime});
      break;
    }
    case StoryMacro::turn: {
      const double xScale = object.xScale();
      tweens.after(
          300,
          [this, object, xScale]() mutable {
            // The picture may have been removed or replaced during the 300 ms, hence the check at
            // both stages.
            if (!isShown(object)) return;
            object.xScale(-xScale);
            stage_.kit.tweens.after(
                300,
                [this, object, xScale]() mutable {
                  if (isShown(object)) object.xScale(xScale);
                },
                own_.id());
          },
          lifetime);
      break;
    }
    case StoryMacro::shake: shake(object, object.x(), 0); break;
    // Stays mirrored, unlike turn, which puts the first xScale back after 600 ms.
    case StoryMacro::rev: object.xScale(-object.xScale()); break;
  }
  return macroWait(macro);
}

// Eight legs of 50 ms: out 10 points to the left and home again, four times.
void StoryPlayer::shake(Node object, double home, int leg) {
  // home is handed on from leg to leg, so the picture comes back to the exact x it started from:
  // leg 0 goes to home - 10, leg 1 back to home.
  if (leg >= 8 || !isShown(object)) return;
  const double x = leg % 2 == 0 ? home - 10 : home;
  stage_.kit.tweens.to(object, {.x = x}, {.time = 50, .lifetime = own_.id(), .onComplete = [this, object, home, leg] {
                                            shake(object, home, leg + 1);
                                          }});
}

void StoryPlayer::makeTails(const AdvStep& step) {
  for (Tail& tail : tails_) tail.node.remove();
  tails_.clear();
  for (const StoryTail& wanted : step.tails) {
    // A given x wins over a name, and such a tail is linked to nobody, so tick leaves it in place.
    if (wanted.x) {
      tails_.push_back({.node = makeTail(*wanted.x)});
    } else if (Node speaker = shown(wanted.name)) {
      tails_.push_back({.node = makeTail(speaker.x()), .linked = speaker});
    }
    // A tail under a picture that is not shown would point at nobody, so none is made.
  }
}

Node StoryPlayer::makeTail(double x) {
  Display& display = stage_.kit.display;
  Node tail = display.group();
  tailGroup_.insert(tail);
  tail.at(x, kTailY);
  // The same shape is drawn twice: the dark one, 8 points higher and behind, shows as a rim above
  // the light one's point.
  Node rim = display.polygon(0, -8, tailStroke());
  rim.color(kWindowColor);
  tail.insert(rim);
  Node face = display.polygon(0, 0, tailStroke());
  face.color(kTailColor);
  tail.insert(face);
  return tail;
}

void StoryPlayer::reveal() {
  window_.visible(true);
  windowBack_.visible(true);
  const std::string line = storyLine(steps_[step_], stage_.language, stage_.playerName);
  const std::size_t length = utf8Length(line);
  // The line "abc" takes three ticks to appear and a fourth, where wanted stays 3, to be marked
  // complete; fastShow_ brings the whole line in one tick. Lengths are in characters, not bytes,
  // so a letter of several bytes is not cut.
  const std::size_t wanted = fastShow_ ? length : std::min(textPos_ + 1, length);
  if (line.empty() || wanted <= textPos_) {
    // An empty line clears the text of the step before; a filled one replaces it with its first
    // character.
    if (line.empty()) {
      text_.remove();
      shownText_.clear();
    }
    textComplete_ = true;
    if (steps_[step_].autoAdvance) tryAdvance();
    return;
  }
  textPos_ = wanted;
  shownText_ = firstCharacters(line, wanted);
  text_.remove();
  text_ = drawText(stage_.kit, group_, shownText_,
                   {.size = 13, .color = color::white, .outline = Outline::none, .boxWidth = 300, .boxHeight = 100});
  text_.at(160, 430);
  objects_["mGText"] = text_;
}

bool StoryPlayer::tryAdvance() {
  if (!textComplete_ || !movesEnded_ || phase_ != StoryPhase::running) return false;
  if (++step_ >= steps_.size()) {
    step_ = steps_.size() - 1;
    finish();
    return true;
  }
  textPos_ = 0;
  drawn_ = false;
  textComplete_ = false;
  movesEnded_ = false;
  return true;
}

void StoryPlayer::finish() {
  for (Tail& tail : tails_) tail.node.remove();
  tails_.clear();
  // Pictures and text vanish at once; the backdrop and the window stay and fade with the group.
  for (Node picture : pictures_.children()) picture.visible(false);
  text_.remove();
  shownText_.clear();
  phase_ = StoryPhase::ending;
}

bool StoryPlayer::onTouch(const TouchEvent& event) {
  if (event.phase == TouchPhase::ended && phase_ == StoryPhase::running) {
    // A touch that cannot advance speeds up the line instead; on a completed last step it ends the
    // story.
    if (tryAdvance()) {
      stage_.kit.play("sound/cancel.wav");
      fastShow_ = false;
    } else {
      fastShow_ = true;
    }
  }
  return true;
}

std::weak_ptr<const StoryPlayer> makeADV(StoryStage stage, std::vector<AdvStep> steps, std::function<void()> onEnd) {
  // A layer with a child is taken as a story already on show: the new one is passed over, and
  // onEnd keeps the caller's flow going.
  if (steps.empty() || stage.layer.childCount() > 0) {
    if (onEnd) onEnd();
    return {};
  }
  Toolkit& kit = stage.kit;
  const LifetimeId lifetime = stage.lifetime;
  auto player = std::make_shared<StoryPlayer>(std::move(stage), std::move(steps), std::move(onEnd));
  // Weak, so a caller holding the handle does not keep the player alive.
  std::weak_ptr<const StoryPlayer> handle = player;
  // The frame routine owns the player: it goes when the routine is removed, at the story's end or with the lifetime.
  player->listener_ = kit.frames.add([player] { player->messageLoop(); }, lifetime);
  return handle;
}

}  // namespace hm
