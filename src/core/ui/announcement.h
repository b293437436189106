// The popup that tells the player something new is open or was won (a facility, a hero, a stage, a dragon soul), and
// the plain picture button with a centred caption.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/ui/text_style.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace hm {

struct Toolkit;

struct Announcement {
  std::string picture;  // empty for a key that names nothing: the white stand-in shows
  std::string text;
};

// What the key shows: "arena", or a key with numbers after "_" ("newhero_10001", "dslvup_30001_4").
Announcement announcementFor(Toolkit& kit, std::string_view viewKey);
// A dragon soul's level grouped into the three pictures of an announcement.
int soulAnnounceTier(int level);

inline constexpr double kAnnounceClosableMs = 1500;

// Into layer (the scene's message layer); several may stand at once. onClose runs once, after a tap closed it.
void makeRareShopView(Toolkit& kit, Node layer, std::string_view viewKey, std::function<void()> onClose = {},
                      LifetimeId lifetime = kGameLifetime);

struct GeneralButtonOptions {
  double size = 12;
  Color color = color::white;
  double xScale = 0.55;
  double yScale = 0.55;
  // false: the caption keeps the size asked for, even where it stands over the rim.
  bool fit = true;
};

struct GeneralButton {
  Node group;
  Node picture;
  // Greyed, as a disabled button; and back.
  void changeEffect() { picture.effect({.kind = Effect::grayscale}); }
  void cancelEffect() { picture.clearEffect(); }
};

// Shrinks a drawn caption to stand inside the face of its button, the two in the same space: evenly when it is
// taller than the face allows, then narrowed when it is still too long, so that the words of every language keep
// clear of the rim. A caption that fits is left as drawn.
void fitCaption(Node label, Node face);

// The picture and its caption, centred in a group that stands at `at`; the caption is fitted to the face.
GeneralButton makeGeneralButton(Toolkit& kit, Node parent, std::string_view image, Point at, std::string_view caption,
                                const GeneralButtonOptions& options = {});

}  // namespace hm
