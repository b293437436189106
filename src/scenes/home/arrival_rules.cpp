/*
 * Decides what the greeting does without drawing or storing anything: the caller passes in marks,
 * places, times and links, and acts on the value it gets back. Hints join two tables by mark
 * number, kHintMarks for the order and kHints for the geometry. Banner links pass through a fixed
 * list of screens before a post is built for them. Nothing is remembered between calls, so a mark
 * stays pending until the caller's data changes.
 */
#include "scenes/home/arrival_rules.h"
#include "core/routes/campaign.h"
#include "core/routes/events.h"
#include "core/routes/guild.h"
#include "core/routes/heroes.h"
#include "core/routes/home.h"
#include "core/routes/shop.h"

#include <array>
#include <ctime>

namespace hm {
namespace {

// A mark missing from the map is not pending: only one that is present with flag 0 is, so a hint
// has to be inserted before it can show.
bool pending(const std::map<int, int>& marks, int mark) {
  const auto found = marks.find(mark);
  return found != marks.end() && found->second == 0;
}

// Each facility hint: its facility, text and hole scale, and where the text, the map and the hole go for a facility
// at (x, y) on the map.
struct HintRow {
  int mark;
  std::string_view facility;
  TextId text;
  double scale;
  double textDy;
  // With the map at mapX, a place x appears at mapX + x, so 160 - x brings it to 160: x = 340
  // gives a map at -180 and the hole at 160. The rare shop's map moves only a quarter as far, so
  // its hole follows: x = 58 gives 145.5 and 203.5.
  double (*mapX)(double x);
  double (*holeX)(double x);
  double holeDy;
  // The trial's row names 500 here, which makes the time rift's hint pending for a later call if
  // that mark was not there yet.
  std::optional<int> alsoInsert;
};

const std::array kHints{
    HintRow{5,
            "campaign",
            text::hintCampaign,
            2.2,
            120,
            [](double x) { return 160 - x; },
            [](double) { return 160.0; },
            10,
            {}},
    HintRow{
        100, "shop", text::hintShop, 1.7, 120, [](double x) { return 160 - x; }, [](double) { return 160.0; }, 0, {}},
    HintRow{200,
            "rareshop",
            text::hintRareShop,
            1.7,
            -120,
            [](double x) { return 160 - x / 4; },
            [](double x) { return 160 + 0.75 * x; },
            5,
            {}},
    HintRow{300, "arena", text::hintArena, 1.8, -120, [](double x) { return 160 - x; }, [](double) { return 160.0; },
            10, 1001},
    HintRow{400,
            "eqImprove",
            text::hintEquipImprove,
            2.2,
            -150,
            [](double x) { return 160 - x + 60; },
            [](double) { return 215.0; },
            -5,
            {}},
    HintRow{500,
            "timeRift",
            text::hintTimeRift,
            2.2,
            -130,
            [](double x) { return 160 - x - 75; },
            [](double) { return 82.5; },
            10,
            {}},
    HintRow{600,
            "crusade",
            text::hintCrusade,
            2.2,
            130,
            [](double x) { return 160 - x - 50; },
            [](double) { return 110.0; },
            0,
            {}},
    HintRow{700,
            "grandArena",
            text::hintGrandArena,
            1.8,
            -120,
            [](double x) { return 160 - x; },
            [](double) { return 160.0; },
            10,
            {}},
    HintRow{800, "gacha", text::hintGacha, 2.2, -120, [](double x) { return 160 - x; }, [](double) { return 155.0; }, 0,
            801},
    HintRow{900, "trial", text::hintTrial, 2.4, 130, [](double x) { return 160 - x; }, [](double) { return 160.0; }, 5,
            500},
    HintRow{1100,
            "guild",
            text::hintGuild,
            2.4,
            -150,
            [](double x) { return 160 - x - 50; },
            [](double) { return 110.0; },
            0,
            {}},
};

}  // namespace

int localDateNumber(std::int64_t unixSeconds) {
  const std::time_t time = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&time, &local);
  // tm_year counts from 1900 and tm_mon from 0: 131, 2 and 7 give 20310307.
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

bool newsDue(std::optional<std::int64_t> lastShifted, std::int64_t now) {
  // The stored time is already shifted, so only `now` is shifted here. News shown at 06:00 is
  // stored as 01:00; at 04:59 the next morning the date is still the same, at 05:00 it differs.
  return !lastShifted || localDateNumber(*lastShifted) != localDateNumber(now - kHomeDayShift);
}

std::optional<HintChoice> chooseHint(const HintInputs& inputs) {
  for (int mark : kHintMarks) {
    if (!pending(inputs.marks, mark)) continue;
    if (mark == kInviteHintMark) {
      // Level 15 still gets the hint, 16 does not. Either way the search ends here, so a mark
      // listed after this one would wait until it is done.
      if (inputs.level < kInviteHintBelowLevel && inputs.inviteVisible) return InviteHint{};
      return InviteHintSkipped{};
    }
    if (mark == 200 && !inputs.rareShopFlagged) continue;
    for (const HintRow& row : kHints) {
      if (row.mark != mark) continue;
      const auto place = inputs.places.find(row.facility);
      // A facility without a place gives up its turn, not the search: the next pending mark is
      // tried and this one stays pending.
      if (place == inputs.places.end()) break;
      const auto [x, y] = place->second;
      return FacilityHint{.mark = mark,
                          .facility = std::string(row.facility),
                          .text = row.text,
                          .scale = row.scale,
                          .mapX = row.mapX(x),
                          .holeX = row.holeX(x),
                          .holeY = y + row.holeDy,
                          .messeY = y + row.textDy,
                          .alsoInsert = row.alsoInsert};
    }
  }
  return std::nullopt;
}

namespace {

// The route picks the post's type; a word sent with any other route is dropped, and the screen
// still opens.
Post bannerPost(Route route, std::string_view word) {
  if (word.empty()) return NoPost{};
  if (route == routes::mode_shop) return ShopPost{.counter = std::string(word)};
  if (route == routes::mode_ranking) return RankingPost{.def = std::string(word)};
  if (route == routes::mode_guild) return GuildPost{.def = std::string(word)};
  return NoPost{};
}

}  // namespace

BannerAction bannerAction(std::string_view link, std::string_view post) {
  if (link == "dia") return OpenGemShop{};
  if (link == "invite") return OpenInvites{};
  static constexpr std::array kScreens{
      routes::mode_map,    routes::mode_mailbox, routes::mode_gacha,      routes::mode_exgacha, routes::mode_arena,
      routes::mode_shop,   routes::mode_guild,   routes::mode_ranking,    routes::mode_trial,   routes::mode_crusade,
      routes::mode_eqimp,  routes::mode_exgate,  routes::mode_grandArena, routes::mode_cave,    routes::mode_challenge,
      routes::mode_dscomp, routes::mode_hero,    routes::mode_inventory,  routes::mode_quest,   routes::mode_daily};
  const std::optional<Route> route = routeNamed(link);
  if (!route) return std::monostate{};
  // A name that routeNamed knows but kScreens lacks gives the empty action, so a new banner target
  // must be added to that list.
  for (Route screen : kScreens) {
    if (screen == *route) return OpenScreen{.route = *route, .post = bannerPost(*route, post)};
  }
  return std::monostate{};
}

int movedBanner(int index, int count, BannerMove move) {
  switch (move) {
    // Stops at the ends instead of going round: slide 3 of 3 stays at 3, and with a count of 0 the
    // index is left alone. Only `wrap` returns to 1.
    case BannerMove::right: return index < count ? index + 1 : index;
    case BannerMove::left: return index > 1 ? index - 1 : index;
    case BannerMove::wrap: return 1;
  }
  return index;
}

}  // namespace hm
