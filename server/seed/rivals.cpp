#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "base/random.h"
#include "server/rules/experience.h"
#include "server/seed/seed.h"
#include "server/world.h"

namespace hm::server {
namespace {

std::string rivalName(const Json& rivals, Random& random, std::size_t script) {
  const std::vector<Json>& syllables = rivals["syllables"].items();
  std::string name;
  const int length = random.between(2, 3);
  for (int i = 0; i < length; ++i) name += random.pick(syllables).at(script).text("");
  const Json& epithet = random.pick(rivals["epithets"].items());
  return epithet.at(script).text("") + name;
}

// A team fits its player: heroes near the player's level and never past the cap it allows, grades and stars that
// come with long play, and skills as far as the levels let them rise.
HeroRow rivalHero(const World& world, Random& random, int no, int lv) {
  HeroRow hero{.no = no};
  hero.lv = std::clamp(lv - random.between(0, 4), 1, heroLevelCap(world, lv));
  hero.color = std::clamp(1 + lv / 5 - random.between(0, 2), 1, 12);
  hero.rank = std::clamp(world.hero(no)["rank"].integer(1) + lv / 20 + random.between(0, 1) - 1, 1, 5);
  hero.skills = {std::max(1, hero.lv - random.between(0, 5)), 0, 0, 0, 0};
  if (hero.color >= 2) hero.skills[1] = std::max(1, hero.lv - 20 - random.between(0, 5));
  if (hero.color >= 4) hero.skills[2] = std::max(1, hero.lv - 40 - random.between(0, 5));
  return hero;
}

}  // namespace

std::vector<Rival> makeRivals(const World& world) {
  const Json& rivals = world.file("rivals");
  Random random(static_cast<std::uint64_t>(rivals["seed"].int64(1)));
  const int count = rivals["count"].integer(0);
  const int low = rivals["levels"].at(0).integer(1), high = rivals["levels"].at(1).integer(1);
  const int mostOfALine = rivals["mostOfALine"].integer(5);
  std::vector<int> cast;
  for (const Json& hero : world.file("heroes")["heroes"].items()) cast.push_back(hero["no"].integer(0));

  // Guild places are handed out in order of the guilds' sizes, to rivals in a shuffled order.
  std::vector<int> places;
  for (const Json& guild : rivals["guilds"].items()) {
    for (int i = 0; i < guild["members"].integer(0); ++i) places.push_back(guild["id"].integer(0));
  }
  places.resize(std::max<std::size_t>(places.size(), static_cast<std::size_t>(count)), 0);
  random.shuffle(places);

  std::vector<Rival> made;
  std::vector<std::string> taken;
  for (int i = 0; i < count; ++i) {
    Rival rival{.mid = rivals["firstMid"].integer(0) + i};
    do {
      rival.name = rivalName(rivals, random, static_cast<std::size_t>(i % 3));
    } while (std::find(taken.begin(), taken.end(), rival.name) != taken.end());
    taken.push_back(rival.name);
    rival.lv = count > 1 ? low + (high - low) * i / (count - 1) : low;
    random.shuffle(cast);
    // A team stands in more than one column: no line takes more than its share.
    std::map<std::string, int> lines;
    for (std::size_t k = 0; k < cast.size() && rival.team.size() < 5; ++k) {
      int& taken = lines[world.hero(cast[k])["line"].text("front")];
      if (taken >= mostOfALine) continue;
      ++taken;
      rival.team.push_back(rivalHero(world, random, cast[k], rival.lv));
    }
    rival.avatar = rival.team.front().no;
    rival.guild = places[static_cast<std::size_t>(i)];
    made.push_back(std::move(rival));
  }
  return made;
}

}  // namespace hm::server
