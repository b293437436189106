// One facility on the home map: its picture in its state, the tap area, the label with its badge, and the
// guild's flags and the mail messenger that belong to theirs.
#include <fmt/core.h>

#include <array>

#include "base/random.h"
#include "core/game.h"
#include "core/menu.h"
#include "core/navigation.h"
#include "core/player_fields.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/store/key_files.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/spotlight.h"
#include "core/ui/text.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "scenes/home/facilities.h"
#include "scenes/home/home_rules.h"
#include "scenes/home/home_scene.h"
#include "scenes/home/landscape.h"

namespace hm {
namespace {

constexpr std::string_view kHome = "image/ui/home/";
constexpr std::string_view kAnim = "image/ui/home/anim/";
constexpr std::string_view kLock = "image/ui/home/lock.png";
constexpr double kTapRadius = 45;
// Half a name plate's width: at least this for a short name, and the whole bar's for the longest.
constexpr std::array kPlateHalf{30.0, 45.0};
constexpr FillEffect kGrey{.kind = Effect::grayscale};
constexpr std::array kMessengerLines{text::messengerLine1, text::messengerLine2, text::messengerLine3,
                                     text::messengerLine4, text::messengerLine5};

std::string lockText(const Game& g, const LockText& lock) {
  if (lock.id) return g.text(*lock.id, lock.arguments);
  return lock.own;
}

}  // namespace

void HomeScene::drawFacility(const FacilityIcon& facility, const HomeStatus& status) {
  Game& g = game();
  Toolkit& kit = g.kit;
  const auto entry = status.list.find(facility.key);
  const FacilityLook look = facilityLook(entry == status.list.end() ? nullptr : &entry->second, playerVipLv(g));
  const bool open = look.presence == FacilityPresence::open;
  const double scale = look.scale.value_or(facility.scale);
  const bool assembled = facility.view_type == FacilityView::assemble && !look.image;
  const std::string stem(look.image.value_or(std::string(facility.image)));

  Node group = kit.display.group();
  layers_.iconGroup.insert(group);
  group.at(facility.x, facility.y);
  drawn_.emplace(std::string(facility.key), group);

  // The picture; `centre` is where the tap area goes.
  Point centre{0, 0};
  if (assembled && open) {
    for (const FacilityPiece& piece : facility.pieces) {
      Node shown;
      if (piece.frames == 1) {
        shown = setImage(kit, fmt::format("{}{}.png", kAnim, piece.image)).scale(0.5);
      } else {
        shown = homeFlipBook(kit, books_, fmt::format("{}{}", kAnim, piece.image), 1, piece.frames, {.fps = 3}).node();
        shown.scale(scale);
      }
      group.insert(shown);
      shown.at(piece.x, piece.y);
      if (piece.bob) repeatMotionB(kit, shown, 500, {.y = piece.y - 5});
      centre = {piece.x, piece.y};
    }
  } else {
    Node still = setImage(kit, fmt::format("{}{}.png", kHome, stem)).scale(scale);
    group.insert(still);
    if (!open) still.effect(kGrey);
    if (open && !look.image) {
      for (const FacilityPiece& piece : facility.pieces) {
        Node flip =
            homeFlipBook(kit, books_, fmt::format("{}{}", kAnim, piece.image), 1, piece.frames, {.fps = 3}).node();
        group.insert(flip);
        flip.at(piece.x, piece.y).scale(0.5);
      }
    }
  }

  if (facility.key == "mail") drawMessenger(group);
  if (look.presence == FacilityPresence::hidden) {
    group.alpha(0);
    return;
  }

  // A grey picture alone reads as a picture that failed; the padlock says the place opens later.
  if (!open) group.insert(setImage(kit, kLock).at(centre.x, centre.y - 4).scale(0.5));

  Node area = kit.display.circle(centre.x, centre.y, kTapRadius);
  area.color({255, 255, 255, 1});
  group.insert(area);
  const TapListener tapped = [this, &facility, open, text = lockText(g, look.lock)](const TapEvent&) {
    Game& g = game();
    g.kit.play(kClickSound);
    g.navigation.homeScroll = scroll_.x;
    // A hint's spot ends with the tap, before the screen changes, so that its mark is written.
    if (TutorialSpot* spot = g.menu.tutorial(); spot && spot->shown()) spot->remove(0);
    if (open) {
      openFacility(facility);
    } else if (!text.empty()) {
      makeNoticeWindow(g.kit, text);
    }
    return true;
  };
  area.onTap(tapped);

  if (facility.key == "guild" && open) {
    const std::array<std::vector<double>, 2> turns{{{0, 0, 0, 0, 1}, {1, 1, 1, 1, 0}}};
    for (int half = 0; half < 2; ++half) {
      FrameAnimation flag = homeFlipBook(kit, books_, fmt::format("{}flag_", kAnim), 1 + half * 10, 10 + half * 10,
                                         {.fps = 4, .invisible = turns[half]});
      group.insert(flag.node());
      flag.node().at(-22, -38).scale(0.5).alpha(half == 0 ? 0 : 1);
    }
  }

  // The label on its bar under the picture, the bar as wide as the words want, and the badge at its right end. The
  // plate slides along under its building to stay whole at the screen's edges (`play`).
  Node plate = kit.display.group();
  group.insert(plate);
  plate.at(centre.x, centre.y + 40);
  const std::string label = look.name.value_or(g.text(facility.viewName));
  Node name = drawText(kit, plate, label, {.size = 10, .outline = Outline::full});
  const double half = std::clamp(name.contentBounds().width() / 2 + 12, kPlateHalf.front(), kPlateHalf.back());
  Node bar = setImage(kit, "image/battle/bar.png");
  plate.insert(bar);
  bar.scale(0.5 * half / kPlateHalf.back(), 0.42);
  name.toFront();
  if (!open) name.alpha(0.75);
  plates_.push_back({.node = plate, .mapX = facility.x + centre.x, .halfWidth = half});
  // A plate slid out from under the building's tap area still answers for it.
  bar.onTap(tapped);
  const BadgeInputs inputs{.chatlog = g.keys.dataLoadSys("chatlog", KeyScope::perServer),
                           .caveEnd = g.keys.dataLoadSys("caveEnd", KeyScope::perServer),
                           .now = sessionTimeMaster(g)};
  if (facilityBadge(facility.key, status, look, inputs)) {
    plate.insert(setImage(kit, "image/ui/general/notice.png").at(half - 3, -6).scale(0.5));
  }
}

// The courier who flies over the mailbox, whatever its state; poked, it says something.
void HomeScene::drawMessenger(Node group) {
  Toolkit& kit = game().kit;
  FrameAnimation flying = homeFlipBook(kit, books_, fmt::format("{}chosan_", kAnim), 1, 12, {.fps = 4, .wait = 20});
  Node bird = flying.node();
  group.insert(bird);
  bird.at(18, -58).scale(0.5);
  Node poke = kit.display.circle(18, -58, 8);
  poke.color({255, 255, 255, 1});
  group.insert(poke);
  poke.onTap([this](const TapEvent&) {
    Game& g = game();
    g.kit.play("sound/common/arrow.wav");
    makeNoticeWindow(g.kit, g.text(kMessengerLines[static_cast<std::size_t>(
                                g.random.between(0, static_cast<int>(kMessengerLines.size()) - 1))]));
    return true;
  });
}

void HomeScene::openFacility(const FacilityIcon& facility) {
  Game& g = game();
  if (facility.target.shop.empty()) {
    g.scenes.setView(facility.target.route);
  } else {
    g.scenes.setView(facility.target.route, ShopPost{.counter = std::string(facility.target.shop)});
  }
}

}  // namespace hm
