/*
 * Answers the summon scene's questions from the panels and the grants alone, keeping no state. A
 * route picks a row of the hall table, and that row then helps to pick the titles. The grants of
 * one summon are read three ways, into stones, pages and announcement keys, each in summon order.
 */
#include "scenes/shop/summon_rules.h"

#include <algorithm>
#include <array>

#include "core/reward.h"
#include "core/routes/shop.h"

namespace hm {
namespace {

// The order matters: the first row is also the answer for a route that is not in the table.
constexpr std::array kHalls{
    SummonHall{routes::mode_gacha, "normal", text::homeGacha, false, true},
    SummonHall{routes::mode_exgacha, "ex", text::homeExGacha, true, false},
};

}  // namespace

const SummonHall& summonHallFor(Route route) {
  for (const SummonHall& hall : kHalls) {
    if (hall.route == route) return hall;
  }
  return kHalls.front();
}

TextId panelTitle(const SummonHall& hall, const SummonPanel& panel) {
  if (hall.route == routes::mode_exgacha) return text::summonEventHall;
  return panel.currency == "money" ? text::summonGoldHall : text::summonGemHall;
}

std::int64_t summonPrice(const SummonPanel& panel, int count) {
  // The free flag touches the single summon only. With one = 100, ten = 900 and free set, a count
  // of 1 costs 0 and a count of 10 still costs 900.
  if (count == 1) return panel.free ? 0 : panel.one;
  return panel.ten;
}

bool canAfford(const SummonPanel& panel, int count, const Wallet& wallet) {
  const std::int64_t held = panel.currency == "money" ? wallet.money : wallet.gem;
  return held >= summonPrice(panel, count);
}

bool freeSummonWaiting(const std::vector<SummonPanel>& panels) {
  return std::any_of(panels.begin(), panels.end(), [](const SummonPanel& panel) { return panel.free; });
}

std::vector<StoneGrant> stonesOf(const std::vector<HeroGrant>& heroes) {
  std::vector<StoneGrant> stones;
  for (const HeroGrant& hero : heroes) {
    // A new hero brings no stones even if its quantity is set, and an empty grant is not credited.
    if (hero.isNew || hero.qty <= 0) continue;
    // A positive sno is the item number itself; otherwise it is worked out from the hero's number
    // plus the offset.
    stones.push_back({.item = hero.sno > 0 ? hero.sno : hero.no + kSoulStoneOffset, .qty = hero.qty});
  }
  return stones;
}

std::vector<StagingEntry> summonPages(const std::vector<HeroGrant>& heroes) {
  std::vector<StagingEntry> pages;
  for (const HeroGrant& hero : heroes) {
    if (hero.isNew) {
      pages.push_back({.type = StagingKind::newHero, .no = HeroId(hero.no)});
    } else {
      pages.push_back({.type = StagingKind::changeInfo, .no = HeroId(hero.no), .qty = hero.qty});
    }
  }
  return pages;
}

bool anyNewHero(const std::vector<HeroGrant>& heroes) {
  return std::any_of(heroes.begin(), heroes.end(), [](const HeroGrant& hero) { return hero.isNew; });
}

std::vector<std::string> announcementKeys(const std::vector<HeroGrant>& heroes) {
  std::vector<std::string> keys;
  for (const HeroGrant& hero : heroes) {
    keys.push_back(hero.isNew ? "newhero_" + std::to_string(hero.no)
                              : "changehero_" + std::to_string(hero.no) + "_" + std::to_string(hero.qty));
  }
  return keys;
}

}  // namespace hm
