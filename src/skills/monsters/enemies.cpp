/*
 * Gathers the rows of the ten monster families into one list, moving each out of its family's
 * temporary vector, and sorts it by id.
 */
#include "skills/monsters/enemies.h"

#include <algorithm>

#include "skills/script_table.h"

namespace hm::skills {

std::vector<CharaScripts> enemies() {
  std::vector<CharaScripts> all;
  for (auto family : {soldiers, brawlers, beasts, slimes, golems, moths, mages, archers, gunners, tanks}) {
    for (CharaScripts& row : family()) all.push_back(std::move(row));
  }
  std::sort(all.begin(), all.end(), [](const CharaScripts& a, const CharaScripts& b) { return a.id < b.id; });
  return all;
}

}  // namespace hm::skills
