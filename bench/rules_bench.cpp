// The hero-tab badge, which the footer redraws on every screen that shows it: a roster of 100 heroes, each missing
// every slot item, each item two crafts deep and short of one raw material, so every check walks down to what is
// missing and none qualifies.
#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include "base/json.h"
#include "core/store/masters.h"
#include "rules/crafting.h"
#include "rules/hero_badge.h"
#include "rules/holdings.h"

namespace hm {
namespace {

struct Roster {
  Masters masters;
  SlotBook slots;
  Holdings holdings;
};

Json madeFrom(int no, std::vector<std::pair<int, int>> materials) {
  Json list = Json::array();
  for (const auto& [material, qty] : materials) list.push(Json::object({{"no", material}, {"qty", qty}}));
  return Json::object({{"no", no}, {"type", 1}, {"recipe", Json::object({{"recipe", list}}).dump()}});
}

Roster roster() {
  Roster made;
  // Six slot items, each from two parts, each part from two raw materials of which one is always short.
  for (int slot = 0; slot < 6; ++slot) {
    const int item = 1000 + slot;
    made.masters.setItem(item, madeFrom(item, {{2000 + slot * 2, 1}, {2001 + slot * 2, 1}}));
    for (int part = 0; part < 2; ++part) {
      const int no = 2000 + slot * 2 + part;
      made.masters.setItem(no, madeFrom(no, {{3000 + no, 2}, {4000 + no, 1}}));
      made.holdings.items[3000 + no] = 2;
      made.masters.setItem(4000 + no, Json::object({{"no", 4000 + no}, {"type", 3}}));
    }
  }
  for (int hero = 10001; hero <= 10100; ++hero) {
    made.masters.setHero(hero, Json::object({{"no", hero}}));
    made.holdings.heroes[hero] = {.no = HeroId{hero}, .lv = 50, .rank = 5, .color = 1};
    made.slots.set(HeroId{hero}, 1,
                   {ItemId{1000}, ItemId{1001}, ItemId{1002}, ItemId{1003}, ItemId{1004}, ItemId{1005}});
  }
  return made;
}

void heroTabBadgeOverAFullRoster(benchmark::State& state) {
  const Roster made = roster();
  for (auto _ : state) {
    // A fresh catalog each time, as the footer makes one for each check.
    const ItemCatalog catalog(made.masters);
    benchmark::DoNotOptimize(heroTabBadgeDue(made.masters, catalog, made.slots, made.holdings));
  }
}
BENCHMARK(heroTabBadgeOverAFullRoster)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hm
