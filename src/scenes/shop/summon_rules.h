// What the summon halls decide, apart from the screen: the two halls as rows of one table, each panel's name and
// price, whether a free summon waits, and what a summon's heroes bring: soul stones for those already owned, a
// presentation page for each new one and an announcement for every one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/route.h"
#include "core/wallet.h"
#include "panels/staging.h"
#include "scenes/shop/summon_requests.h"
#include "text/ids.h"

namespace hm {

struct SummonHall {
  Route route;
  std::string_view hall;  // the server's name for it
  TextId title;
  bool hushesMusic;      // the music is silent while the results are shown
  bool clearsHomeBadge;  // the home badge tells of this hall's free summons
};
const SummonHall& summonHallFor(Route route);

TextId panelTitle(const SummonHall& hall, const SummonPanel& panel);

// The price of one summon or ten; a free single summon costs nothing.
std::int64_t summonPrice(const SummonPanel& panel, int count);
bool canAfford(const SummonPanel& panel, int count, const Wallet& wallet);
bool freeSummonWaiting(const std::vector<SummonPanel>& panels);

// Soul stones of the heroes already owned, as item number and count.
struct StoneGrant {
  int item = 0;
  int qty = 0;
};
std::vector<StoneGrant> stonesOf(const std::vector<HeroGrant>& heroes);
// Every hero of a summon gets its page, in summon order: a new one joins, an owned one comes again as its stones.
std::vector<StagingEntry> summonPages(const std::vector<HeroGrant>& heroes);
bool anyNewHero(const std::vector<HeroGrant>& heroes);
// "newhero_<no>" for a new hero, "changehero_<no>_<stones>" for one turned into soul stones, in summon order.
std::vector<std::string> announcementKeys(const std::vector<HeroGrant>& heroes);

}  // namespace hm
