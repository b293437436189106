// Skills: a level-up for gold and one skill point (heropage.php proc@skillup), and the skill-point stock with its
// purchase (skillpoint.php).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "base/json.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "server/rules/heroes.h"
#include "server/rules/missions.h"
#include "server/rules/player.h"
#include "server/rules/skill_points.h"
#include "server/rules/skills.h"
#include "server/scripts/language.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// Skills develop only from the second quality grade on.
constexpr int kSkillQuality = 2;

// The gold of a level-up at an effective level: the cost table's row of that level.
std::optional<std::int64_t> skillCost(const World& world, int effectiveLevel) {
  // Rows are matched by their lv field and not by position, so the table may have gaps or start
  // above 1. A level without a row gives no cost, and skillUp then refuses the level-up.
  for (const Json& row : world.file("levels")["skillCost"].items()) {
    if (row["lv"].integer(0) == effectiveLevel) return row["money"].int64(0);
  }
  return std::nullopt;
}

// Answers with the stock as it stands now and writes the loaded state straight back, so a plain
// check is also a write to the database.
Reply checkPoints(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const SkillPointRules rules = skillPointRules(exchange.world);
  const SkillPoints state = loadSkillPoints(exchange.db, rules, player->mid, exchange.now);
  saveSkillPoints(exchange.db, player->mid, state);
  // The same comparison guards the purchase in buyPoints; the two must agree, or the screen would
  // offer a purchase that is then refused.
  const bool canBuy = state.bought < rules.buysFor(exchange.world, player->vipLevel);
  Json reply = Json::object({{"skillPoint", std::to_string(state.points)},
                             {"skillTime", state.nextPointAt(rules)},
                             {"openLv", rules.openLevel},
                             {"skillBuy", canBuy ? 1 : 0}});
  if (!canBuy) {
    // The offer names the first VIP level that allows one more purchase today, when there is one.
    const Json& byVip = exchange.world.settings()["skillPoints"]["buy"]["buysByVip"];
    // Starts above the player's own level and skips levels that allow no more than he has bought.
    // With 2 bought at VIP 3, and allowances of 2 at VIP 4 and 4 at VIP 5, the offer names 5.
    // Without such a level the reply carries no offer.
    for (int vip = player->vipLevel + 1; vip < static_cast<int>(byVip.size()); ++vip) {
      if (rules.buysFor(exchange.world, vip) <= state.bought) continue;
      const Json& text = exchange.world.settings()["skillPoints"]["buy"]["vipText"];
      reply.set("skillvip", vip)
          .set("skillviptxt", replaceAll(inLanguage(text, languageOf(exchange, *player)), "{1}", std::to_string(vip)));
      break;
    }
  }
  return reply.dump();
}

// A purchase has two steps told apart by p: check shows the price, the points and the purchases
// left, buy carries it out.
Reply buyPoints(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const SkillPointRules rules = skillPointRules(exchange.world);
  SkillPoints state = loadSkillPoints(exchange.db, rules, player->mid, exchange.now);
  const int allowed = rules.buysFor(exchange.world, player->vipLevel);
  // Leaves the database as it is. The remainder stops at 0, so an allowance of 2 with 3 already
  // bought shows 0 and not -1.
  if (exchange.request["p"] == "check") {
    return Json::object(
               {{"useGem", rules.gem}, {"buypoint", rules.points}, {"skillReset", std::max(0, allowed - state.bought)}})
        .dump();
  }
  if (exchange.request["p"] != "buy") return refused("no such step");
  if (state.bought >= allowed) return refused("no purchase left today");
  if (player->gem < rules.gem) return std::string("gem");
  // All refusals lie above this line. The gems, the points and the day's count change together in
  // memory, and the two saves below write them out.
  player->gem -= rules.gem;
  state.points += rules.points;
  state.bought += 1;
  // A stock raised to the cap or past it stops the refill; one still short keeps its running step.
  state = refilled(state, rules, exchange.now);
  savePlayer(exchange.db, *player);
  saveSkillPoints(exchange.db, player->mid, state);
  return Json::object({{"gem", std::to_string(player->gem)}, {"skillPoint", state.points}}).dump();
}

}  // namespace

// Runs through all its conditions before it changes anything, so a refused level-up leaves the
// hero, the gold and the skill points as they were.
Reply skillUp(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const SkillPointRules rules = skillPointRules(exchange.world);
  // A player below the opening level gets an ordinary reply with a result text, not a refusal.
  if (player->lv < rules.openLevel) return Json::object({{"result", "lv not enough"}}).dump();
  const std::optional<std::int64_t> heroNo = toInt64(exchange.request["cno"]);
  const std::optional<std::int64_t> skill = toInt64(exchange.request["sno"]);
  // Skills are numbered from 1. This range check is what keeps the index into the hero's skill
  // array valid below.
  if (!heroNo || !skill || *skill < 1 || *skill > kSkillCount) return refused("no such skill");
  std::optional<HeroRow> hero = loadHero(exchange.db, player->mid, static_cast<int>(*heroNo));
  if (!hero) return refused("hero not owned");
  const int k = static_cast<int>(*skill);
  // A reference into the loaded hero, not a copy: raising it further down changes the row that
  // saveHero writes and heroPower counts. Skill 1 sits at index 0.
  int& level = hero->skills[static_cast<std::size_t>(k - 1)];
  if (level <= 0) return refused("skill not learnt");
  if (hero->color < kSkillQuality) return refused("quality too low");
  // A skill rises while its effective level stays below the hero's level.
  if (effectiveSkillLevel(k, level) >= hero->lv) return refused("at the cap");
  // The price belongs to the level the skill has now, not the one it reaches: a skill at effective
  // level 5 pays the row with lv 5. A missing row is refused with the same words as too little
  // gold.
  const std::optional<std::int64_t> cost = skillCost(exchange.world, effectiveSkillLevel(k, level));
  if (!cost || player->money < *cost) return refused("too little gold");
  SkillPoints points = loadSkillPoints(exchange.db, rules, player->mid, exchange.now);
  if (points.points < 1) return refused("no skill point");

  // From here on nothing is refused. Hero, player and points are three separate records, so each
  // needs its own save.
  level += 1;
  player->money -= *cost;
  points = spent(points, rules, exchange.now);
  saveHero(exchange.db, player->mid, *hero);
  savePlayer(exchange.db, *player);
  saveSkillPoints(exchange.db, player->mid, points);
  // Counted after the saves, so refused attempts add nothing to the mission.
  countMission(exchange, player->mid, "skillCnt");
  return Json::object({{"aLv", std::to_string(level)},
                       {"money", std::to_string(player->money)},
                       {"power", heroPower(exchange.world, *hero)}})
      .dump();
}

Reply skillPoint(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", checkPoints}, Verb{"buy", buyPoints}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
