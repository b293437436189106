/*
 * Builds the record of numbers a battle needs for one fighter, in the same three parts for heroes
 * and enemies. A hero's numbers come from heroNumbers and its skill powers from the skill rules;
 * an enemy's are scaled up from its level-1 entry by a Strength. Each function only reads the
 * world and its arguments and returns a new Json, so nothing is shared between calls.
 */
#include "server/rules/unit_records.h"

#include <algorithm>
#include <cmath>

#include "server/rules/heroes.h"
#include "server/rules/skills.h"
#include "server/world.h"

namespace hm::server {
namespace {

constexpr int kMaxLevel = 100, kMaxColor = 12, kMaxRank = 5;

// A missing value becomes 1 and the rest is pulled into 1 to `high`: a level of 250 is held at
// 100, one of -3 at 1.
int held(const Json& value, int high) { return std::clamp(value.integer().value_or(1), 1, high); }

// The null value is static so that the returned reference stays good after the call; enemyParams
// tests for it.
const Json& enemyMaster(const World& world, int no) {
  static const Json none;
  for (const Json& enemy : world.file("enemies")["enemies"].items()) {
    if (enemy["no"].integer(0) == no) return enemy;
  }
  return none;
}

// A hero strikes with magic when its spells outweigh its blade.
bool magical(const Stats& stats) {
  return stats[4] < stats[5];  // atk, matk
}

}  // namespace

Strength strengthOf(const Json& epara) {
  const Json values = epara.decoded();
  return {held(values["lv"], kMaxLevel), held(values["color"], kMaxColor), held(values["rank"], kMaxRank)};
}

Json heroParams(const World& world, const HeroRow& hero) {
  const Json& master = world.hero(hero.no);
  const HeroNumbers numbers = heroNumbers(world, hero);
  const Stats total = numbers.sum();
  Json sum = Json::object();
  Json add = Json::object();
  for (std::size_t i = 0; i < kStatKeys.size(); ++i) {
    // Total and equipment share are rounded down each for itself: 16.2 with a share of 5.6 goes
    // out as 16 and 5.
    sum.set(kStatKeys[i], std::floor(total[i]));
    add.set(kStatKeys[i], std::floor(numbers.add[i]));
  }
  const std::string type = magical(total) ? "m" : "p";
  // The cycle names only learnt skills: with both later skills it reads 0, 0, 2, 0, 3, with
  // neither just 0, 0.
  Json loop = Json::array({Json(0), Json(0)});
  if (hero.skills[1] > 0) loop.push(2).push(0);
  if (hero.skills[2] > 0) loop.push(3);
  sum.set("no", hero.no)
      .set("gender", master["gender"].integer(1) == 2 ? "f" : "m")
      .set("atb", master["atb"].integer(0))
      .set("line", master["line"].text("front"))
      .set("range", master["defRange"].number(60))
      .set("motion", hero.no)
      .set("voice", master["voice"].integer(hero.no))
      .set("lv", hero.lv)
      .set("color", hero.color)
      .set("rank", hero.rank)
      .set("attackType", type)
      .set("startCycle", Json::array({Json(0)}))
      .set("loopCycle", loop);
  // `k` is the skill's number from 1, while hero.skills counts from 0. An unlearnt skill still
  // gets its three fields, with powers of 0.
  for (int k = 1; k <= kSkillCount; ++k) {
    const int level = hero.skills[static_cast<std::size_t>(k - 1)];
    const std::string n = std::to_string(k);
    sum.set("skill" + n + "power", Json::arrayOf(skillPowers(world, hero.no, k, level)))
        .set("skill" + n + "lvColor", level)
        .set("skill" + n + "type", type);
  }
  const Json& growth = master["growth"];
  Json basic = Json::object({{"STRGrowth", growth["STR"].number(1)},
                             {"INTGrowth", growth["INT"].number(1)},
                             {"AGIGrowth", growth["AGI"].number(1)}});
  return Json::object({{"sum", sum}, {"add", add}, {"basic", basic}});
}

std::optional<Json> enemyParams(const World& world, int no, const Strength& strength) {
  const Json& master = enemyMaster(world, no);
  if (master.isNull()) return std::nullopt;
  // Every level above the first adds the same share of the level-1 numbers; each grade a little more.
  const double grow = 1 + world.file("enemies")["perLevel"].number(0.12) * (strength.lv - 1);
  // The steps count from 1, so level, grade and stars of 1 leave the numbers as written. With 0.12
  // a level, level 11 multiplies by 2.2; grade 3 with 2 stars multiplies by a further 1 + 0.1 +
  // 0.1 = 1.2.
  const double grade = 1 + 0.05 * (strength.color - 1) + 0.1 * (strength.rank - 1);
  Json sum = Json::object();
  for (const Json::Member& stat : master["stats"].members()) {
    // These three stats stay as the file has them at every strength, and are not rounded either.
    const bool scales = stat.key != "hit" && stat.key != "ac" && stat.key != "eva";
    sum.set(stat.key, scales ? std::floor(stat.value.number(0) * grow * grade) : stat.value.number(0));
  }
  const std::string skillType = master["skillType"].text("p");
  sum.set("no", no)
      .set("gender", "m")
      .set("atb", master["atb"].integer(0))
      .set("line", master["line"].text("front"))
      .set("range", master["range"].number(60))
      .set("motion", no)
      .set("voice", no)
      .set("lv", strength.lv)
      .set("color", strength.color)
      .set("rank", strength.rank)
      .set("attackType", master["attackType"].text("p"))
      .set("startCycle", master["startCycle"])
      .set("loopCycle", master["loopCycle"]);
  for (int k = 1; k <= kSkillCount; ++k) {
    const std::string n = std::to_string(k);
    // Enemy skills have no rules of their own here: each gets a single power of ten times the
    // level, 300 at level 30.
    sum.set("skill" + n + "power", Json::array({Json(10.0 * strength.lv)}))
        .set("skill" + n + "lvColor", strength.lv)
        .set("skill" + n + "type", skillType);
  }
  // The two empty parts keep the shape of a hero's record.
  return Json::object({{"sum", sum}, {"add", Json::object()}, {"basic", Json::object()}});
}

}  // namespace hm::server
