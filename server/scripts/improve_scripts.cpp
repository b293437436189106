// Equipment improvement (equipimprove.php: a hero's slots, and a slot raised with materials or gems) and dragon-soul
// compounding (compound.php: pieces of souls fed into a soul of the same attribute). The numbers are those of
// world/improve.json.
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "base/strings.h"
#include "server/rules/grants.h"
#include "server/rules/heroes.h"
#include "server/rules/missions.h"
#include "server/rules/player.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

constexpr int kSlotCount = 6;
// Materials of this type take their exp from a table of their own, by colour, instead of the
// colour table the others share.
constexpr int kMaterialTypeOwnExp = 10;
// compound reads the pieces needed by the soul's present level and stops here, so it looks up
// entries 0 to 4.
constexpr int kMaxSoulLevel = 5;

// Missing, negative and over-a-million values all come back as nothing, so callers test once and
// the cast to int cannot overflow.
std::optional<int> numberOf(const Exchange& exchange, std::string_view key) {
  const auto value = exchange.request.number(key);
  if (!value || *value < 0 || *value > 1'000'000) return std::nullopt;
  return static_cast<int>(*value);
}

const Json& improveRules(const Exchange& exchange) { return exchange.world.file("improve"); }

// The tables in the rules are objects keyed by numbers written as text, so colour 3 is looked up
// as "3".
std::string key(int number) { return std::to_string(number); }

// "no*count-no*count": each number once with a count from 1; nothing when any entry is not that.
std::optional<std::map<int, std::int64_t>> useList(std::string_view text) {
  // "12*3-15*1" becomes {12: 3, 15: 1}, while "12*3-12*1" is refused for its repeated number.
  // Callers rely on this: they compare each count with the stock on its own, which would let a
  // number listed twice pass with too little in hand.
  std::map<int, std::int64_t> use;
  for (const std::string& entry : split(text, "-")) {
    const std::vector<std::string> parts = split(entry, "*");
    if (parts.size() != 2) return std::nullopt;
    const auto no = toInt64(parts[0]);
    const auto count = toInt64(parts[1]);
    if (!no || !count || *no <= 0 || *count <= 0 || *count > 100000 || use.contains(static_cast<int>(*no)))
      return std::nullopt;
    use[static_cast<int>(*no)] = *count;
  }
  if (use.empty()) return std::nullopt;
  return use;
}

// Only what the screen offers feeds a slot: items of the material ranges, fragments of souls aside.
bool offeredMaterial(const Exchange& exchange, int no, const Json& item) {
  bool inRange = false;
  // Each range includes its first number and excludes its second: with [100, 200], item 100 is in
  // and item 200 is not. One matching range is enough.
  for (const Json& range : improveRules(exchange)["materials"]["ranges"].items())
    inRange = inRange || (no >= range.at(0).integer(0) && no < range.at(1).integer(0));
  if (!inRange) return false;
  const Json& suffix = exchange.world.file("items")["fragmentSuffix"];
  for (const char* language : {"ja", "zHs", "zHt"}) {
    const std::string mark = suffix[language].text("");
    // An empty mark has to be skipped, because find matches an empty string at the start of every
    // name and no material would be left.
    if (!mark.empty() && item["name"][language].text("").find(mark) != std::string::npos) return false;
  }
  return true;
}

// An empty slot has colour 0, and an item without a colour counts as 1. improve turns both away,
// since it asks for a colour above 1.
int slotColour(const Exchange& exchange, const Slot& slot) {
  return slot.no > 0 ? exchange.world.item(slot.no)["color"].integer(1) : 0;
}

Json slotsJson(const Exchange& exchange, const HeroRow& hero) {
  const Json& rules = improveRules(exchange)["slots"];
  Json slots = Json::object();
  // Slots are counted from 0 in the hero and from 1 in the reply, the same numbering improve
  // expects in its slot parameter. An empty slot has no "no" entry, and a colour without a gem
  // price shows 0.
  for (int at = 0; at < kSlotCount; ++at) {
    const Slot& slot = hero.slots[static_cast<std::size_t>(at)];
    Json entry = Json::object({{"lv", slot.lv}, {"exp", slot.exp}});
    const int colour = slotColour(exchange, slot);
    if (slot.no > 0) entry.set("no", slot.no);
    entry.set("color", colour).set("gem", rules["gem"][key(colour)].int64(0));
    slots.set(key(at + 1), entry);
  }
  return slots;
}

// Exp walks up the slot's levels; at the highest the exp left over is dropped.
void addSlotExp(Slot& slot, const Json& table, std::int64_t exp) {
  // Entry lv of the table is the exp needed to leave level lv. With a table of [10, 20, 40], a
  // slot at level 0 with 5 exp that gains 30 holds 35, pays 10 and then 20, and stops at level 2
  // with 5 exp, short of the 40.
  std::int64_t held = slot.exp + exp;
  while (slot.lv < static_cast<int>(table.size()) && held >= table.at(static_cast<std::size_t>(slot.lv)).int64(0)) {
    held -= table.at(static_cast<std::size_t>(slot.lv)).int64(0);
    ++slot.lv;
  }
  slot.exp = slot.lv >= static_cast<int>(table.size()) ? 0 : static_cast<int>(held);
}

// Changes nothing. It sends the exp, gold and colour tables that improve itself calculates with,
// so both must keep reading the same rules.
Reply choice(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto heroNo = numberOf(exchange, "hid");
  const auto hero = heroNo ? loadHero(exchange.db, player->mid, *heroNo) : std::nullopt;
  if (!hero) return refused("no such hero");
  const Json& rules = improveRules(exchange);
  Json exp = Json::object({{"table", rules["slots"]["table"]},
                           {"gold", rules["slots"]["gold"]},
                           {"up", rules["slots"]["up"]},
                           {"color", rules["materials"]["color"]},
                           {"type", rules["materials"]["type"]}});
  return Json::object({{"no", hero->no},
                       {"lv", hero->lv},
                       {"rank", hero->rank},
                       {"color", hero->color},
                       {"slot", slotsJson(exchange, *hero)},
                       {"exp", exp}})
      .dump();
}

// The player and hero are copies in memory, and every refusal comes before the first write, so a
// refused request leaves the database as it was. Keep new checks above the addItem loop.
Reply improve(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto heroNo = numberOf(exchange, "hid");
  const auto slotNo = numberOf(exchange, "slot");
  auto hero = heroNo ? loadHero(exchange.db, player->mid, *heroNo) : std::nullopt;
  if (!hero || !slotNo || *slotNo < 1 || *slotNo > kSlotCount) return refused("no such slot");
  // A reference into the hero, so the changes made through it below are stored by saveHero.
  Slot& slot = hero->slots[static_cast<std::size_t>(*slotNo - 1)];
  const int colour = slotColour(exchange, slot);
  const Json& rules = improveRules(exchange);
  const Json& table = rules["slots"]["table"][key(colour)];
  if (slot.no == 0 || colour <= 1 || table.size() == 0) return refused("the slot cannot be improved");
  if (slot.lv >= static_cast<int>(table.size())) return refused("the slot is at its highest level");

  Json reply = Json::object();
  if (exchange.request.has("gem")) {
    const std::int64_t price = rules["slots"]["gem"][key(colour)].int64(0);
    // The gem parameter is the price the player was shown. If it differs from the present one,
    // nothing is charged.
    if (exchange.request.number("gem") != price) return refused("the price has changed");
    if (player->gem < price) return refused("too few gems");
    player->gem -= price;
    // Gems buy exactly one level. The exp already held stays in the slot, except at the highest
    // level, where it is cleared as addSlotExp does.
    ++slot.lv;
    if (slot.lv >= static_cast<int>(table.size())) slot.exp = 0;
    reply.set("agem", player->gem);
  } else {
    const auto use = useList(exchange.request["use"]);
    if (!use) return refused("no materials");
    std::int64_t exp = 0, price = 0;
    const std::int64_t goldPerUnit = rules["slots"]["gold"][key(colour)].int64(0);
    // This pass checks and adds up without taking anything. Were items taken here, a bad entry
    // later in the list would refuse the request after earlier materials were already gone.
    for (const auto& [no, count] : *use) {
      const Json& item = exchange.world.item(no);
      if (item.isNull() || !offeredMaterial(exchange, no, item)) return refused("not a material");
      if (itemQuantity(exchange.db, player->mid, no) < count) return refused("materials short");
      const std::string materialColour = key(item["color"].integer(1));
      const std::int64_t unitExp = item["type"].integer(0) == kMaterialTypeOwnExp
                                       ? rules["materials"]["type"][key(kMaterialTypeOwnExp)][materialColour].int64(0)
                                       : rules["materials"]["color"][materialColour].int64(0);
      if (unitExp <= 0) return refused("not a material");
      exp += unitExp * count;
      // Gold follows the colour table even for materials whose exp comes from their own table.
      // With 2 gold per unit, a colour value of 10 and 3 pieces, the price is 60. Exp lost past
      // the highest level is paid for too.
      price += goldPerUnit * rules["materials"]["color"][materialColour].int64(0) * count;
    }
    if (player->money < price) return refused("too little gold");
    player->money -= price;
    for (const auto& [no, count] : *use) addItem(exchange.db, player->mid, no, -count);
    addSlotExp(slot, table, exp);
    reply.set("amoney", player->money);
  }
  saveHero(exchange.db, player->mid, *hero);
  savePlayer(exchange.db, *player);
  // Counted once per request, however many levels the slot rose.
  countMission(exchange, player->mid, "improveCnt");
  reply.set("alv", slot.lv).set("aexp", slot.exp).set("power", heroPower(exchange.world, *hero));
  return reply.dump();
}

struct SoulRow {
  int lv = 0;
  std::int64_t qty = 0;
};

std::optional<SoulRow> loadSoul(Exchange& exchange, int mid, int no) {
  SQLite::Statement query(exchange.db, "SELECT lv, qty FROM dragon_souls WHERE mid = ? AND no = ?");
  query.bind(1, mid);
  query.bind(2, no);
  if (!query.executeStep()) return std::nullopt;
  return SoulRow{query.getColumn(0).getInt(), query.getColumn(1).getInt64()};
}

// An update without an insert: it changes a row that exists and adds none. compound calls it just
// for souls it has already loaded.
void saveSoul(Exchange& exchange, int mid, int no, const SoulRow& soul) {
  SQLite::Statement write(exchange.db, "UPDATE dragon_souls SET lv = ?, qty = ? WHERE mid = ? AND no = ?");
  write.bind(1, soul.lv);
  write.bind(2, soul.qty);
  write.bind(3, mid);
  write.bind(4, no);
  write.exec();
}

// Gives -1 for a soul the world file does not list, or one listed without a usetype.
int usetypeOf(const Exchange& exchange, int soulNo) {
  for (const Json& soul : exchange.world.file("souls")["souls"].items()) {
    if (soul["no"].integer(0) == soulNo) return soul["usetype"].integer(-1);
  }
  return -1;
}

Reply compoundCheck(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  return Json::object({{"point", improveRules(exchange)["compound"]["point"].number(0)}}).dump();
}

// The base gains the points of every unit as pieces, rising through the levels while the pieces reach the need;
// what a unit brings past the top is lost. Fractions of a piece are dropped once all units are counted.
Reply compound(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto baseNo = numberOf(exchange, "bds");
  const auto use = useList(exchange.request["use"]);
  auto base = baseNo ? loadSoul(exchange, player->mid, *baseNo) : std::nullopt;
  if (!base || !use) return refused("no such soul");
  const Json& rules = improveRules(exchange)["compound"];
  if (base->lv >= kMaxSoulLevel) return refused("the soul is at its highest level");
  const int usetype = usetypeOf(exchange, *baseNo);
  std::int64_t units = 0;
  for (const auto& [no, count] : *use) {
    const auto material = loadSoul(exchange, player->mid, no);
    // The base cannot feed itself: it was loaded before the materials are taken, so saving it at
    // the end would overwrite the deduction and give its pieces back.
    if (no == *baseNo || !material || material->qty < count || usetypeOf(exchange, no) != usetype)
      return refused("materials short");
    units += count;
  }
  const std::int64_t price = rules["price"].int64(0) * units;
  if (exchange.request.number("gold") != price) return refused("the price has changed");
  if (player->money < price) return refused("too little gold");
  const double points = rules["point"].number(0) * static_cast<double>(units);
  // At 0.3 points a unit, three units make 0.9 and are refused, while four make 1.2 and pass.
  // Below one point the materials could be spent without a whole piece gained.
  if (points < 1) return refused("too few points");
  for (const auto& [no, count] : *use) {
    // The loop above has already found this row with enough in it, which is why the result is used
    // without a test.
    SoulRow material = *loadSoul(exchange, player->mid, no);
    material.qty -= count;
    saveSoul(exchange, player->mid, no, material);
  }
  double pieces = static_cast<double>(base->qty) + points;
  const Json& needs = rules["pieces"];
  // The small tolerance makes up for rounding in doubles: 100 units of 0.29 points give
  // 28.999999999999996, which should count as 29. A soul at level 1 with 4 pieces then has 33; if
  // that level needs 20 and the next 50, it ends at level 2 with 13.
  while (base->lv < kMaxSoulLevel && pieces + 1e-9 >= needs.at(static_cast<std::size_t>(base->lv)).number(0)) {
    pieces -= needs.at(static_cast<std::size_t>(base->lv)).number(0);
    ++base->lv;
  }
  // The same tolerance is needed before rounding down, or those 29 points would be stored as 28
  // pieces. At the highest level nothing is kept.
  base->qty = base->lv >= kMaxSoulLevel ? 0 : static_cast<std::int64_t>(std::floor(pieces + 1e-9));
  saveSoul(exchange, player->mid, *baseNo, *base);
  player->money -= price;
  savePlayer(exchange.db, *player);
  return Json::object({{"money", player->money}, {"lv", base->lv}, {"qty", base->qty}}).dump();
}

}  // namespace

Reply equipImprove(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"choice", choice}, Verb{"improve", improve}};
  return dispatch(exchange, "t", kVerbs);
}

Reply compoundSouls(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", compoundCheck}, Verb{"compound", compound}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
