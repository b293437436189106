/*
 * Turns a view key into a picture and a sentence and shows them in a popup over a full-screen
 * blocker; also builds picture buttons whose caption is fitted to the face. makeRareShopView asks
 * announcementFor for the content and puts it in a shared Popup, which the tap handlers and tween
 * callbacks keep alive between them. The panel grows first, then the picture runs through kJumps
 * one leg at a time, and the last leg brings the text and the close button. Closing is held back
 * by a separate timer that does not depend on the animation's progress.
 */
#include "core/ui/announcement.h"

#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "base/numbers.h"
#include "base/strings.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/toolkit.h"
#include "core/ui/windows.h"
#include "platform/display.h"
#include "platform/easing.h"
#include "platform/lifetime.h"
#include "platform/tween.h"
#include "text/ids.h"

namespace hm {
namespace {

struct Facility {
  std::string_view key;
  std::string_view picture;
  TextId text;
};

// Compared with the whole key, so "arena" cannot match "grandarena" and the order of the rows does
// not matter.
constexpr std::array kFacilities{
    Facility{"rareshop", "image/ui/home/rareshop.png", text::unlockRareShop},
    Facility{"gacha", "image/ui/home/chest.png", text::unlockSummon},
    Facility{"arena", "image/ui/home/arena.png", text::unlockArena},
    Facility{"trial", "image/ui/home/trial.png", text::unlockTrial},
    Facility{"eqimp", "image/ui/home/eqimp.png", text::unlockEquipImprove},
    Facility{"timerift", "image/ui/home/timerift.png", text::unlockTimeRift},
    Facility{"crusade", "image/ui/home/expedition.png", text::unlockCrusade},
    Facility{"grandarena", "image/ui/home/grandarena.png", text::unlockGrandArena},
    Facility{"compound", "image/ui/home/compound.png", text::unlockCompound},
};

std::string part(const std::vector<std::string>& parts, std::size_t index) {
  return index < parts.size() ? parts[index] : std::string();
}

// A part that is absent or not a number counts as 0.
int number(const std::vector<std::string>& parts, std::size_t index) { return toInt(part(parts, index)).value_or(0); }

// An unset lookup and a key it does not know both give an empty string, so a sentence is still
// built with a blank in it.
std::string orEmpty(const std::function<std::optional<std::string>(int)>& lookup, int key) {
  if (!lookup) return {};
  return lookup(key).value_or("");
}

// Soul 30001 at level 4 is in tier 2, which gives "image/document/soul/30001_2.png".
std::string soulPicture(int soul, int level) {
  return "image/document/soul/" + std::to_string(soul) + "_" + std::to_string(soulAnnounceTier(level)) + ".png";
}

// The picture's jumps after the panel has grown: time, easing, y, x scale, y scale.
struct Jump {
  double ms;
  Easing easing;
  double y, xScale, yScale;
};
// The y values are in the panel's space, since the picture is the panel's child. The legs add up
// to 700 ms, and the last one leaves the picture at y -40 and half size.
constexpr std::array kJumps{Jump{100, Easing::linear, -30, 1, 0.1},     Jump{50, Easing::linear, -40, 0.25, 0.25},
                            Jump{200, Easing::outExpo, -140, 0.5, 0.7}, Jump{200, Easing::inExpo, -40, 0.6, 0.5},
                            Jump{50, Easing::linear, -25, 0.5, 0.4},    Jump{100, Easing::linear, -40, 0.5, 0.5}};

// Lives as long as some handler or tween callback holds its shared_ptr; no other owner is kept.
struct Popup {
  Toolkit& kit;
  Node group;
  Node closeButton;
  Node picture;
  Node panel;
  Announcement shown;
  std::function<void()> onClose;
  LifetimeId lifetime;
  bool closable = false;
  bool closed = false;

  void close() {
    // Both the dimmed background and the close button lead here. Taps before the timer sets
    // closable are ignored, and closed keeps a second tap from running onClose again.
    if (!closable || closed) return;
    closed = true;
    kit.play(kClickSound);
    group = del(group);
    // The popup goes away in either case; the callback is skipped when the lifetime it belongs to
    // has ended.
    if (onClose && kit.lifetimes.alive(lifetime)) onClose();
  }

  // Plays one leg and starts the next when it completes. The callback uses the raw this, which
  // stays valid because self is captured beside it. The chain ends after the last leg or once the
  // picture is no longer live.
  void jump(std::size_t step, std::shared_ptr<Popup> self) {
    if (step >= kJumps.size() || !picture.live()) return;
    const Jump& leg = kJumps[step];
    // The last leg starts 600 ms into the jumps, about 1100 ms after the popup opened. The text
    // goes into the group, in canvas coordinates, not into the panel.
    if (step + 1 == kJumps.size()) {
      drawText(kit, group, shown.text, {.size = 12, .outline = Outline::none}).at(160, 280);
      closeButton.visible(true);
    }
    TweenTarget to{.y = leg.y, .xScale = leg.xScale, .yScale = leg.yScale};
    if (step == 0) to.alpha = 1;
    kit.tweens.to(picture, to,
                  {.time = leg.ms, .easing = leg.easing, .onComplete = [this, step, self] { jump(step + 1, self); }});
  }
};

}  // namespace

// Levels up to 1 give 1, levels 2 to 4 give 2, and 5 or more gives 3; a missing level, read as 0,
// therefore gets the first picture.
int soulAnnounceTier(int level) { return level >= 5 ? 3 : level >= 2 ? 2 : 1; }

// Tries the facilities by exact key, then looks for a known word anywhere in the key; the first
// match wins, so a new word must not be contained in a key meant for a later branch. In
// "changehero_10001_7" the hero is 10001 and the count is "7".
Announcement announcementFor(Toolkit& kit, std::string_view viewKey) {
  for (const Facility& facility : kFacilities) {
    if (viewKey == facility.key) return {std::string(facility.picture), kit.lookup(facility.text)};
  }
  const std::vector<std::string> parts = split(viewKey, "_");
  const auto& look = *kit.lookups;
  const int no = number(parts, 1);
  const std::string count = part(parts, 2);
  const auto heroPicture = [no] { return "image/document/chara_thum/" + std::to_string(no) + ".png"; };
  // An unknown stage gives an empty path, not a path with an empty file name.
  const auto stagePicture = [&] {
    const std::string img = orEmpty(look.stageMapPicture, no);
    return img.empty() ? std::string() : "image/document/map/" + img + ".png";
  };
  if (contains(viewKey, "newhero"))
    return {heroPicture(), kit.lookup(text::newHeroJoined, {orEmpty(look.heroName, no)})};
  if (contains(viewKey, "changehero")) {
    return {heroPicture(), kit.lookup(text::heroBecameStones, {orEmpty(look.heroName, no), count})};
  }
  if (contains(viewKey, "campopen"))
    return {stagePicture(), kit.lookup(text::stageOpened, {orEmpty(look.stageName, no)})};
  if (contains(viewKey, "subQuest")) {
    return {stagePicture(), kit.lookup(text::sideQuestOpened, {orEmpty(look.stageName, no)})};
  }
  if (contains(viewKey, "firstDS")) return {"image/ui/dragonsoul/dsimg.png", kit.lookup(text::firstSoulSlot)};
  if (contains(viewKey, "secondDS")) return {"image/ui/dragonsoul/dsimg_rot.png", kit.lookup(text::secondSoulSlot)};
  // The same part as count, here as a number for choosing the picture: "dslvup_30001_4" shows the
  // tier 2 picture and puts "4" in the sentence.
  const int level = number(parts, 2);
  if (contains(viewKey, "dsnew"))
    return {soulPicture(no, level), kit.lookup(text::newSoul, {orEmpty(look.itemName, no)})};
  if (contains(viewKey, "dslvup")) {
    return {soulPicture(no, level), kit.lookup(text::soulLevelUp, {orEmpty(look.itemName, no), count})};
  }
  return {};
}

void makeRareShopView(Toolkit& kit, Node layer, std::string_view viewKey, std::function<void()> onClose,
                      LifetimeId lifetime) {
  // The home screen asks for its state again, whether or not this popup is ever closed.
  if (viewKey == "rareshop" && kit.lookups->forgetHomeState) kit.lookups->forgetHomeState();

  // The content is settled now, so a language or lookup that changes later does not alter an open
  // popup.
  auto popup = std::make_shared<Popup>(
      Popup{.kit = kit, .shown = announcementFor(kit, viewKey), .onClose = std::move(onClose), .lifetime = lifetime});
  popup->group = kit.display.group();
  layer.insert(popup->group);
  Node dim = blocker(kit, popup->group, 0, 0, kCanvasWidth, kCanvasHeight, {10, 10, 10, 200});
  dim.onTap([popup](const TapEvent&) {
    popup->close();
    return true;
  });

  popup->panel = kit.display.group();
  popup->group.insert(popup->panel);
  popup->panel.at(160, 240);
  makeGeneralWindow(kit, popup->panel, 0, 0, 280, 150, {.color = {0, 0, 0, 200}});
  popup->closeButton = setImage(kit, "image/ui/general/close_button.png").scale(0.5).at(135, -72).visible(false);
  popup->panel.insert(popup->closeButton);
  popup->closeButton.onTap([popup](const TapEvent&) {
    popup->close();
    return true;
  });

  popup->panel.scale(0.1).alpha(0);
  kit.tweens.to(popup->panel, {.xScale = 1, .yScale = 1, .alpha = 1},
                {.time = 500, .easing = Easing::outQuad, .onComplete = [popup] {
                   // The panel may be gone when the growth ends; then the picture is not made and
                   // the jumps do not start.
                   if (!popup->panel.live()) return;
                   popup->picture = setImage(popup->kit, popup->shown.picture);
                   popup->picture.at(0, -40).scale(0.1);
                   popup->panel.insert(popup->picture);
                   popup->jump(0, popup);
                 }});
  // Counted from the opening of the popup, so it runs alongside the growth and the jumps.
  kit.tweens.after(kAnnounceClosableMs, [popup] { popup->closable = true; });
}

namespace {
// A caption keeps clear of the rounded ends, and of the rim above the face and the lip below it.
constexpr double kCaptionRoom = 0.85;
constexpr double kCaptionHeightRoom = 0.66;
}  // namespace

// With a face of 100 x 50 at scale 1 the room is 85 x 33. A text of 200 x 66 is first halved to
// 100 x 33, then narrowed by 0.85, so the label's scale becomes 0.425 x 0.5.
void fitCaption(Node label, Node face) {
  if (label.childCount() == 0) return;
  const Node text = label.child(label.childCount() - 1);
  // The absolute value lets a mirrored face, with a negative scale, be measured too.
  const double roomWidth = face.width() * std::abs(face.xScale()) * kCaptionRoom;
  const double roomHeight = face.height() * std::abs(face.yScale()) * kCaptionHeightRoom;
  // A face without height leaves the factor at 1 and so avoids scaling the caption to nothing; the
  // width below is treated alike.
  const double down = text.height() > roomHeight && roomHeight > 0 ? roomHeight / text.height() : 1;
  const double wide = text.width() * down;
  const double across = wide > roomWidth && roomWidth > 0 ? roomWidth / wide : 1;
  label.scale(down * across, down);
}

GeneralButton makeGeneralButton(Toolkit& kit, Node parent, std::string_view image, Point at, std::string_view caption,
                                const GeneralButtonOptions& options) {
  GeneralButton button;
  // The group stands at the button's centre, so that a press that scales it grows the button in place.
  button.group = kit.display.group();
  parent.insert(button.group);
  button.group.at(at.x, at.y);
  button.picture = setImage(kit, image).scale(options.xScale, options.yScale);
  button.group.insert(button.picture);
  Node label =
      drawText(kit, button.group, caption, {.size = options.size, .color = options.color, .outline = Outline::none});
  // Must follow the scaling of the picture, because fitCaption reads the face's scale.
  if (options.fit) fitCaption(label, button.picture);
  return button;
}

}  // namespace hm
