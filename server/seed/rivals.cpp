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

// A stream of its own for each thing a rival is made of, so that one more hero or rival moves nothing that was there.
std::uint64_t streamSeed(std::uint64_t seed, std::uint64_t part) {
  Random mixer(seed ^ (part * 0xc4ceb9fe1a85ec53));
  return mixer.next();
}

std::string rivalName(const Json& names, Random& random) {
  const std::vector<Json>& first = names["first"].items();
  const std::vector<Json>& second = names["second"].items();
  if (names["places"].items().empty() || first.empty() || second.empty()) return {};
  std::string name = random.pick(names["places"].items()).text("") + random.pick(first).text("");
  std::string last = random.pick(second).text("");
  // One character twice reads as a stammer: the second is drawn again.
  while (second.size() > 1 && name.ends_with(last)) last = random.pick(second).text("");
  return name + last;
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

// Five heroes of the rivals' range, each ranked by a draw of its own for this rival: a hero that joins the range
// enters only the teams where it ranks among the first five, and every other hero keeps its row. A team stands in
// more than one column: no line takes more than `mostOfALine`.
std::vector<HeroRow> rivalTeam(const World& world, std::uint64_t own, const std::vector<int>& cast, int lv,
                               int mostOfALine) {
  std::vector<std::pair<std::uint64_t, int>> ranked;
  for (int no : cast) ranked.emplace_back(streamSeed(own, static_cast<std::uint64_t>(no)), no);
  std::sort(ranked.begin(), ranked.end());
  std::vector<HeroRow> team;
  std::map<std::string, int> lines;
  for (std::size_t k = 0; k < ranked.size() && team.size() < 5; ++k) {
    int& taken = lines[world.hero(ranked[k].second)["line"].text("front")];
    if (taken >= mostOfALine) continue;
    ++taken;
    Random random(ranked[k].first);
    team.push_back(rivalHero(world, random, ranked[k].second, lv));
  }
  return team;
}

}  // namespace

std::vector<Rival> makeRivals(const World& world) {
  const Json& rivals = world.file("rivals");
  const auto seed = static_cast<std::uint64_t>(rivals["seed"].int64(1));
  const int count = rivals["count"].integer(0);
  const int low = rivals["levels"].at(0).integer(1), high = rivals["levels"].at(1).integer(1);
  const int mostOfALine = rivals["mostOfALine"].integer(5);
  const int firstHero = rivals["heroes"].at(0).integer(0), lastHero = rivals["heroes"].at(1).integer(0);
  std::vector<int> cast;
  for (const Json& hero : world.file("heroes")["heroes"].items()) {
    const int no = hero["no"].integer(0);
    if (no >= firstHero && no <= lastHero) cast.push_back(no);
  }

  // Guild places are handed out in order of the guilds' sizes, to rivals in a shuffled order.
  std::vector<int> places;
  for (const Json& guild : rivals["guilds"].items()) {
    for (int i = 0; i < guild["members"].integer(0); ++i) places.push_back(guild["id"].integer(0));
  }
  places.resize(std::max<std::size_t>(places.size(), static_cast<std::size_t>(count)), 0);
  Random shuffler(seed);
  shuffler.shuffle(places);

  std::vector<Rival> made;
  std::vector<std::string> taken;
  for (int i = 0; i < count; ++i) {
    const std::uint64_t own = streamSeed(seed, static_cast<std::uint64_t>(i) + 1);
    Random random(own);
    Rival rival{.mid = rivals["firstMid"].integer(0) + i};
    // A world with too few name parts for its rivals still ends: the account number tells the late ones apart.
    for (int tries = 0; rival.name.empty() || std::find(taken.begin(), taken.end(), rival.name) != taken.end();
         ++tries) {
      rival.name = rivalName(rivals["names"], random);
      if (tries >= 100) rival.name += std::to_string(rival.mid);
    }
    taken.push_back(rival.name);
    rival.lv = count > 1 ? low + (high - low) * i / (count - 1) : low;
    rival.team = rivalTeam(world, own, cast, rival.lv, mostOfALine);
    rival.avatar = rival.team.empty() ? 0 : rival.team.front().no;
    rival.guild = places[static_cast<std::size_t>(i)];
    made.push_back(std::move(rival));
  }
  return made;
}

}  // namespace hm::server
