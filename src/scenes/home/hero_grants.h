// The heroes a mission, a quest, a letter or the login bonus granted, mirrored in the player's own tables. The
// server has granted them already; these only bring the device in line and say what to show.
#pragma once

#include <string>
#include <vector>

#include "panels/staging.h"
#include "rules/grant_records.h"

namespace hm {

class TableCalls;

// The missions' way: a first copy not yet in `heroes` gets its row and a page; a first copy already there changes
// nothing; any other grant adds its soul stones and a soul-stone page.
std::vector<StagingEntry> creditMissionHeroes(TableCalls& db, int aid, const std::vector<HeroGrant>& grants);

struct GiftHeroes {
  std::vector<std::string> announcements;  // "newhero_<no>" or "changehero_<no>_<qty>", in order
  bool newHero = false;                    // the heroes table is to be read again from the server
};
// The mailbox's and the login bonus's way: the soul stones of every grant join `items`, and each is announced.
GiftHeroes creditGiftHeroes(TableCalls& db, int aid, const std::vector<HeroGrant>& grants);

}  // namespace hm
