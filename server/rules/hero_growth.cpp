/*
 * Grows a hero in three ways: wearing the grade's items, trading six worn items for the next
 * grade, and raising the rank through a campaign stage. Each loads the hero, makes its refusals
 * before the first write, and keeps a copy from before the change to report which stats rose. The
 * rank-up takes two calls: `rankUpQuest` remembers hero and stage but takes no stones, and
 * `finishRankUpQuest` spends them once that stage is won.
 */
#include "server/rules/hero_growth.h"

#include <SQLiteCpp/Statement.h>

#include <cmath>

#include "server/rules/grants.h"
#include "server/rules/player.h"
#include "server/world.h"

namespace hm::server {
namespace {

// Soul stones for leaving ranks 1 to 4: rank 1 to 2 costs 20, rank 4 to 5 costs 150. The list
// needs one entry for each rank below `kTopRank`, because the lookup checks only against that.
constexpr std::array kRankUpStones{20, 50, 100, 150};
constexpr int kTopRank = 5;

// A cost of 0 means that no rank-up exists from this rank, and both callers test for it.
int rankUpStones(int rank) {
  return rank >= 1 && rank < kTopRank ? kRankUpStones[static_cast<std::size_t>(rank - 1)] : 0;
}

const Json& growth(const World& world) { return world.settings()["heroGrowth"]; }

}  // namespace

// Grades count from 1 and the table from 0, so grade 1 reads the first row. The test for a grade
// below 1 has to come before the casts, where a negative number would turn into a huge index.
std::optional<std::array<int, 6>> slotItems(const World& world, int hero, int color) {
  const Json& master = world.hero(hero);
  if (master.isNull() || color < 1) return std::nullopt;
  const Json& grades = world.file("slots")["lines"][master["line"].text("front")];
  if (static_cast<std::size_t>(color) > grades.size()) return std::nullopt;
  std::array<int, 6> items{};
  for (std::size_t slot = 0; slot < items.size(); ++slot)
    items[slot] = grades.at(static_cast<std::size_t>(color - 1)).at(slot).integer(0);
  return items;
}

// Compares the two states stat by stat and leaves out those that stayed equal or fell, so the list
// may be empty.
Gains statGains(const World& world, const HeroRow& before, const HeroRow& after) {
  const Stats was = heroNumbers(world, before).sum();
  const Stats now = heroNumbers(world, after).sum();
  Gains gains;
  for (std::size_t i = 0; i < kStatKeys.size(); ++i) {
    if (now[i] > was[i]) gains.emplace_back(kStatKeys[i], now[i] - was[i]);
  }
  return gains;
}

namespace {

Json gainList(const Gains& gains) {
  Json list = Json::array();
  for (const auto& [key, gain] : gains) list.push(Json::array({Json(key), Json(gain)}));
  return list;
}

}  // namespace

Result<Json> equipSlot(Exchange& exchange, int mid, int heroNo, int color, int index) {
  std::optional<HeroRow> hero = loadHero(exchange.db, mid, heroNo);
  if (!hero) return refused("no such hero");
  if (index < 1 || index > 6) return refused("no such slot");
  if (color != hero->color) return refused("the hero's grade has changed");
  const auto items = slotItems(exchange.world, heroNo, hero->color);
  if (!items) return refused("no slots at this grade");
  const int item = (*items)[static_cast<std::size_t>(index - 1)];
  // A reference into the hero, so filling it below changes the row that is saved. Number 0 marks
  // an empty slot.
  Slot& slot = hero->slots[static_cast<std::size_t>(index - 1)];
  if (slot.no != 0) return refused("the slot is filled");
  if (itemQuantity(exchange.db, mid, item) < 1) return refused("the item is not held");
  if (hero->lv < exchange.world.item(item)["equipLevel"].integer(0)) return refused("lvshort");
  // Copied before the slot is filled; taken later, it would equal the new state and no gains would
  // show.
  const HeroRow before = *hero;
  slot = {.no = item, .lv = 0, .exp = 0};
  addItem(exchange.db, mid, item, -1);
  saveHero(exchange.db, mid, *hero);
  return Json::object(
      {{"power", heroPower(exchange.world, *hero)}, {"status", gainList(statGains(exchange.world, before, *hero))}});
}

Result<Json> raiseQuality(Exchange& exchange, int mid, int heroNo) {
  std::optional<HeroRow> hero = loadHero(exchange.db, mid, heroNo);
  if (!hero) return refused("no such hero");
  if (hero->color >= kTopQuality) return refused("the top grade");
  const auto items = slotItems(exchange.world, heroNo, hero->color);
  // The table may end before `kTopQuality`, and a hero raised past its end would have no items to
  // wear.
  if (!items || !slotItems(exchange.world, heroNo, hero->color + 1)) return refused("no next grade");
  for (std::size_t i = 0; i < items->size(); ++i) {
    // Compares item numbers, so each slot must hold the very item of this grade, not just any
    // item.
    if (hero->slots[i].no != (*items)[i]) return refused("a slot is empty");
  }
  const HeroRow before = *hero;
  // The six items go into the hero: what they and their improvements gave stays with it at the new grade.
  hero->kept = heroNumbers(exchange.world, before).add;
  hero->color += 1;
  hero->slots = {};
  Json reply = Json::object();
  // A grade may teach a skill the hero does not know yet.
  for (const Json::Member& taught : growth(exchange.world)["teaches"].members()) {
    // The key is text and is read as a number. It is matched against the grade just reached: with
    // an entry "4": 2, a hero going from 3 to 4 learns skill 2, stored at index 1, and the reply
    // carries `skill2lv` 1.
    const int grade = Json(taught.key).integer(0);
    const int skill = taught.value.integer(0);
    if (grade != hero->color || skill < 2 || skill > 3) continue;
    int& level = hero->skills[static_cast<std::size_t>(skill - 1)];
    // A skill already learned keeps its level instead of dropping back to 1.
    if (level > 0) continue;
    level = 1;
    reply.set(skill == 2 ? "skill2lv" : "skill3lv", level);
  }
  Json dusts = Json::array();
  // The same list comes back at each grade; entries without a positive number and quantity are
  // passed over.
  for (const Json& dust : growth(exchange.world)["dusts"].items()) {
    const int no = dust["no"].integer(0);
    const std::int64_t qty = dust["qty"].int64(0);
    if (no <= 0 || qty <= 0) continue;
    addItem(exchange.db, mid, no, qty);
    dusts.push(Json::object({{"no", no}, {"qty", qty}}));
  }
  saveHero(exchange.db, mid, *hero);
  reply.set("power", heroPower(exchange.world, *hero));
  reply.set("dusts", dusts);
  reply.set("upparam", gainList(statGains(exchange.world, before, *hero)));
  return reply;
}

Result<Json> rankUpQuest(Exchange& exchange, int mid, int heroNo, const std::string& language) {
  std::optional<HeroRow> hero = loadHero(exchange.db, mid, heroNo);
  if (!hero) return refused("no such hero");
  const int cost = rankUpStones(hero->rank);
  if (cost == 0) return refused("the top rank");
  // The stones are only checked here, so that a player does not fight for a rank he cannot pay
  // for.
  if (itemQuantity(exchange.db, mid, heroNo + kSoulStoneOffset) < cost) return refused("too few stones");
  const Json& quests = growth(exchange.world)["rankUpQuests"];
  // Quests are listed under the rank they lead to: a hero of rank 2 looks up "3".
  const int stage = quests["stages"][std::to_string(hero->rank + 1)].integer(0);
  if (stage <= 0 || exchange.world.stage(stage).isNull()) return refused("no quest for this rank");
  const std::optional<Player> player = loadPlayer(exchange.db, mid);
  // The stage right after `campState` may still be fought: at 10, stage 11 is given and stage 12
  // gets the message. That message is an ordinary reply, not a refusal, and no quest is stored. A
  // player who cannot be loaded counts as 0.
  const int campState = player ? player->campState : 0;
  // The quest is a campaign stage; one the player has not come to yet cannot be fought.
  if (campState + 1 < stage) {
    return Json::object({{"txt", inLanguage(quests["notYet"], language)}});
  }
  SQLite::Statement keep(exchange.db, "INSERT OR REPLACE INTO rank_up_quests (mid, hero, stage) VALUES (?, ?, ?)");
  keep.bind(1, mid);
  keep.bind(2, heroNo);
  keep.bind(3, stage);
  keep.exec();
  return Json::object({{"no", stage}});
}

// Gives nothing for a stage that is not the player's pending quest, which lets it be asked after
// any win.
std::optional<Json> finishRankUpQuest(Exchange& exchange, int mid, int stage) {
  SQLite::Statement pending(exchange.db, "SELECT hero FROM rank_up_quests WHERE mid = ? AND stage = ?");
  pending.bind(1, mid);
  pending.bind(2, stage);
  if (!pending.executeStep()) return std::nullopt;
  const int heroNo = pending.getColumn(0).getInt();
  // The quest is removed before the checks below, so it ends with this win even when the rank-up
  // fails; the player then has to ask for it again.
  SQLite::Statement done(exchange.db, "DELETE FROM rank_up_quests WHERE mid = ?");
  done.bind(1, mid);
  done.exec();
  std::optional<HeroRow> hero = loadHero(exchange.db, mid, heroNo);
  if (!hero) return std::nullopt;
  // Cost and stones are looked up anew, since either may have changed after the quest was given.
  // Without this, `addItem` would stop at 0 and the rank would rise for too few stones.
  const int cost = rankUpStones(hero->rank);
  if (cost == 0 || itemQuantity(exchange.db, mid, heroNo + kSoulStoneOffset) < cost) return std::nullopt;
  const HeroRow before = *hero;
  hero->rank += 1;
  addItem(exchange.db, mid, heroNo + kSoulStoneOffset, -cost);
  saveHero(exchange.db, mid, *hero);
  // Power and stats compare the hero before and after the new rank, and `useInfo` is the number of
  // stones spent.
  return Json::object({{"hero", heroNo},
                       {"rank", hero->rank},
                       {"color", hero->color},
                       {"useInfo", cost},
                       {"bpower", heroPower(exchange.world, before)},
                       {"apower", heroPower(exchange.world, *hero)},
                       {"params", gainList(statGains(exchange.world, before, *hero))}});
}

}  // namespace hm::server
