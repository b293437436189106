/*
 * Holds the home map's layout as one table, built on the first call and only read after that. A
 * row's key ties it to its entry in the home status and to the hint that points at it, while its
 * target carries the route and, for the rare shop and the exchange, the counter to open on the
 * shared shop screen.
 */
#include "scenes/home/facilities.h"
#include "core/routes/campaign.h"
#include "core/routes/events.h"
#include "core/routes/guild.h"
#include "core/routes/heroes.h"
#include "core/routes/home.h"
#include "core/routes/shop.h"

namespace hm {

// The span and references into it stay valid for the rest of the program, which the tap listeners
// rely on, as they keep a reference to their row. In an assembled row the last piece also sets the
// centre of the tap area and label: the chest ends with a piece at (0, 0), and putting the bobbing
// one last would shift both to (-8, -30).
std::span<const FacilityIcon> facilities() {
  using enum FacilityView;
  // Offsets from 240 give map positions, not screen ones, so they may be negative: the time rift
  // stands at -135, the cave at 585.
  constexpr double c = kMapCenter;
  // The campaign's two banners and the guild's pennants are the same flip-book.
  static const std::vector<FacilityIcon> table{
      {"campaign",
       image,
       "campaign",
       c,
       170,
       0.4,
       {{"guild_", 8, -32, -10}, {"guild_", 8, 30, -10}},
       {routes::mode_map},
       text::homeCampaign},
      {"mail", image, "mail", c + 105, 200, 0.6, {}, {routes::mode_mailbox}, text::homeMail},
      {"gacha",
       assemble,
       "chest",
       c - 70,
       290,
       0.55,
       {{"chesta", 1, 0, 0}, {"chestb", 1, -8, -30, true}, {"chest_", 15, 0, 0}},
       {routes::mode_gacha},
       text::homeGacha},
      {"arena", image, "arena", c + 100, 295, 0.42, {}, {routes::mode_arena}, text::homeArena},
      {"shop", image, "shop", c - 120, 190, 0.5, {}, {routes::mode_shop}, text::homeShop},
      {"guild",
       image,
       "guild",
       c - 270,
       365,
       0.45,
       {{"guild_", 8, 28, 10}, {"guild_", 8, 53, -8}},
       {routes::mode_guild},
       text::homeGuild},
      {"ranking", image, "rank", c + 180, 375, 0.46, {}, {routes::mode_ranking}, text::homeRanking},
      {"trial", assemble, "trial", c + 235, 190, 0.45, {{"trial_", 10, 0, 0}}, {routes::mode_trial}, text::homeTrial},
      {"crusade", image, "expedition", c - 225, 185, 0.55, {}, {routes::mode_crusade}, text::homeCrusade},
      {"rareshop", image, "rareshop", c - 182, 265, 0.55, {}, {routes::mode_shop, "rare"}, text::homeRareShop},
      {"eqImprove", image, "eqimp", c + 250, 300, 0.46, {}, {routes::mode_eqimp}, text::homeEquipImprove},
      {"timeRift",
       assemble,
       "timerift",
       c - 375,
       295,
       0.45,
       {{"gate_", 9, 0, 0}},
       {routes::mode_exgate},
       text::homeTimeRift},
      {"grandArena", image, "grandarena", c + 5, 360, 0.35, {}, {routes::mode_grandArena}, text::homeGrandArena},
      {"cave", image, "potion", c + 345, 365, 0.45, {}, {routes::mode_cave}, text::homeCave},
      {"challenge",
       assemble,
       "challenge",
       c - 335,
       180,
       0.4,
       {{"trainingschool_", 10, 0, 0}},
       {routes::mode_challenge},
       text::homeChallenge},
      {"exchange", image, "exchange", c - 268, 270, 0.33, {}, {routes::mode_shop, "exchange"}, text::homeExchange},
      {"compound", image, "compound", c + 337, 245, 0.4, {}, {routes::mode_dscomp}, text::homeCompound},
      {"exgacha",
       assemble,
       "exchest",
       c - 138,
       355,
       0.55,
       {{"exchest_", 15, 0, 0}},
       {routes::mode_exgacha},
       text::homeExGacha},
  };
  return table;
}

}  // namespace hm
