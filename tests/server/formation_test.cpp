// The world's lines and reaches place every unit inside the field: each stage's enemies, and every hero on either
// side, walk in to a place where the whole figure shows, as the fight's own formation sets it.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>

#include "base/install.h"
#include "battle/sim/battle.h"
#include "motion/model/chara_library.h"
#include "server/rules/unit_records.h"
#include "server/seed/seed.h"
#include "server/world.h"

namespace hm::server {
namespace {

const World& world() {
  static const World loaded = std::move(*loadWorld());
  return loaded;
}

// About half a figure's width at the battle's scale; a sized enemy is wider by its size.
constexpr double kHalfFigure = 25;

double sizeFactor(const Json& entry) {
  if (!entry.has("size")) return 1;
  const std::string size = entry["size"].text("");
  return size == "b" ? 1.15 : size == "h" ? 1.5 : 0.85;
}

Json record(Json sum, int index, const Json& entry) {
  sum.set("dataIndex", std::to_string(index));
  if (entry.has("size")) sum.set("size", entry["size"]);
  return sum;
}

Json heroRecord(int no, int index) {
  return record(heroParams(world(), HeroRow{.no = no, .lv = 30})["sum"], index, Json::object());
}

// Where each unit of the fight walks in to, by side and index, and the size of each enemy.
struct Placed {
  std::string who;
  double x = 0, size = 1;
};

std::vector<Placed> walkIns(std::vector<Json> players, std::vector<Json> enemies, const std::vector<double>& sizes) {
  Json setup = Json::object({{"seed", 1},
                             {"players", Json::array(std::move(players))},
                             {"waves", Json::array({Json::array(std::move(enemies))})}});
  Result<BattleSetup> read = readSetup(setup);
  EXPECT_TRUE(read) << read.error();
  if (!read) return {};
  static CharaLibrary library(install::sourceFolder() + "/data");
  const TableLookup lookup = [](HeroId id) -> const CharaTables* {
    Result<const CharaTables*> loaded = library.load(id);
    return loaded ? *loaded : nullptr;
  };
  Result<std::unique_ptr<Battle>> battle = Battle::start(std::move(*read), lookup);
  EXPECT_TRUE(battle) << battle.error();
  if (!battle) return {};
  // The formation places the first wave as the fight begins; the walk-in targets are cleared on arrival.
  EXPECT_FALSE((*battle)->units.empty());
  std::vector<Placed> placed;
  for (const auto& u : (*battle)->units) {
    // A unit that never moves stands at the edge its rule gives it, where it starts.
    if (u->x == u->startXpos) continue;
    const double size = u->side == Side::enemy ? sizes.at(static_cast<std::size_t>(u->index - 1)) : 1;
    placed.push_back({.who = fmt::format("{} {} ({})", u->side == Side::player ? "own" : "enemy", u->entry.no.value,
                                         u->entry.dataIndex),
                      .x = u->startXpos,
                      .size = size});
  }
  return placed;
}

void expectInside(const std::vector<Placed>& placed, const std::string& where) {
  for (const Placed& p : placed) {
    EXPECT_GE(p.x - kHalfFigure * p.size, 0) << p.who << " stands off the left edge in " << where;
    EXPECT_LE(p.x + kHalfFigure * p.size, 320) << p.who << " stands off the right edge in " << where;
  }
}

TEST(Formation, EveryStagesEnemiesWalkInToWhereTheyShowWhole) {
  const Json& battles = world().file("battles")["stages"];
  std::vector<std::pair<std::string, const Json*>> stages;
  for (const Json& stage : world().file("campaign")["stages"].items()) stages.emplace_back("campaign", &stage);
  for (const Json::Member& kind : battles.members()) {
    for (const Json& stage : kind.value.items()) stages.emplace_back(kind.key, &stage);
  }
  int waves = 0;
  for (const auto& [kind, stage] : stages) {
    int waveOfStage = 0;
    for (const Json& wave : (*stage)["waves"].items()) {
      ++waveOfStage;
      std::vector<Json> enemies;
      std::vector<double> sizes;
      for (const Json& entry : wave.items()) {
        const std::optional<Json> params = enemyParams(world(), entry["no"].integer(0), {.lv = entry["lv"].integer(1)});
        ASSERT_TRUE(params) << entry["no"].integer(0);
        enemies.push_back(record((*params)["sum"], static_cast<int>(enemies.size()) + 1, entry));
        sizes.push_back(sizeFactor(entry));
      }
      if (enemies.empty()) continue;
      ++waves;
      expectInside(walkIns({heroRecord(10001, 1)}, std::move(enemies), sizes),
                   fmt::format("{} stage {} wave {}", kind, (*stage)["no"].integer(0), waveOfStage));
    }
  }
  EXPECT_GT(waves, 100);
}

TEST(Formation, EveryHeroWalksInToWhereItShowsWholeOnEitherSide) {
  // Teams of a line each stand where a line stands, the most spread out; the rest of the cast fills the last team.
  std::map<std::string, std::vector<int>> lines;
  for (const Json& hero : world().file("heroes")["heroes"].items())
    lines[hero["line"].text("front")].push_back(hero["no"].integer(0));
  for (const auto& [line, heroes] : lines) {
    for (std::size_t first = 0; first < heroes.size(); first += 5) {
      std::vector<Json> players, enemies;
      for (std::size_t k = first; k < heroes.size() && k < first + 5; ++k) {
        players.push_back(heroRecord(heroes[k], static_cast<int>(players.size()) + 1));
        enemies.push_back(heroRecord(heroes[k], static_cast<int>(enemies.size()) + 1));
      }
      const std::vector<double> sizes(enemies.size(), 1.0);
      expectInside(walkIns(std::move(players), std::move(enemies), sizes), "a team of the " + line + " line");
    }
  }
}

TEST(Rivals, NoTeamStandsAllInOneColumn) {
  const int most = world().file("rivals")["mostOfALine"].integer(5);
  ASSERT_LT(most, 5);
  for (const Rival& rival : makeRivals(world())) {
    std::map<std::string, int> lines;
    for (const HeroRow& hero : rival.team) ++lines[world().hero(hero.no)["line"].text("front")];
    for (const auto& [line, count] : lines) EXPECT_LE(count, most) << rival.name << ", line " << line;
  }
}

}  // namespace
}  // namespace hm::server
