/*
 * Reads and writes owned heroes in SQLite and works out their combat numbers from the world's
 * master data. A hero is spread over two tables: a wide row in heroes, and a row in hero_kept for
 * each nonzero kept stat. The loaders join the two into one HeroRow, and saveHero writes both
 * again. Numbers are derived afresh on request: heroJson asks heroPower, which sums what
 * heroNumbers builds from the row, the hero's master record and the worn items.
 */
#include "server/rules/heroes.h"

#include <SQLiteCpp/Statement.h>
#include <fmt/core.h>

#include <cmath>
#include <functional>

#include "server/world.h"

namespace hm::server {
namespace {

// The order here is a contract: readHero and saveHero both go through these columns by position,
// so a change must be made in all three places and in kColumnCount. The account's mid is left out,
// since the readers already know it; saveHero puts it in front.
constexpr const char* kColumns =
    "no, lv, exp, rank, color, state, slot1no, slot1lv, slot1exp, slot2no, slot2lv, slot2exp, slot3no, slot3lv,"
    " slot3exp, slot4no, slot4lv, slot4exp, slot5no, slot5lv, slot5exp, slot6no, slot6lv, slot6exp, skill1lv,"
    " skill2lv, skill3lv, skill4lv, skill5lv, merGuild, merTime";
// 6 leading columns, 6 slots of 3, 5 skills and 2 closing ones: 6 + 18 + 5 + 2 = 31.
constexpr int kColumnCount = 31;

HeroRow readHero(SQLite::Statement& query) {
  HeroRow hero;
  int c = 0;
  // Each call moves on one column, so the order of the assignments below is what maps columns to
  // fields.
  const auto next = [&] { return query.getColumn(c++).getInt(); };
  hero.no = next();
  hero.lv = next();
  // Read apart from next(), which would narrow the 64-bit experience to an int; it still advances
  // the shared counter.
  hero.exp = query.getColumn(c++).getInt64();
  hero.rank = next();
  hero.color = next();
  hero.state = next();
  for (Slot& slot : hero.slots) {
    slot.no = next();
    slot.lv = next();
    slot.exp = next();
  }
  for (int& skill : hero.skills) skill = next();
  hero.merGuild = next();
  hero.merTime = next();
  return hero;
}

// An unknown key gives kStatKeys.size(), one past the last stat. Keys read from the database are
// checked against that before use; the literals in heroNumbers are all in the list and index
// directly.
constexpr std::size_t index(std::string_view key) {
  for (std::size_t i = 0; i < kStatKeys.size(); ++i) {
    if (kStatKeys[i] == key) return i;
  }
  return kStatKeys.size();
}

Stats statsOf(const Json& values) {
  Stats stats{};
  for (std::size_t i = 0; i < kStatKeys.size(); ++i) stats[i] = values[kStatKeys[i]].number(0);
  return stats;
}

// The kept share of all the account's heroes, each stat by its key.
void readKept(SQLite::Database& db, int mid, const std::function<Stats*(int)>& heroOf) {
  // One query covers the whole account instead of one per hero. Rows whose hero heroOf does not
  // find, or whose stat is not in kStatKeys, are passed over.
  SQLite::Statement query(db, "SELECT no, stat, value FROM hero_kept WHERE mid = ?");
  query.bind(1, mid);
  while (query.executeStep()) {
    Stats* kept = heroOf(query.getColumn(0).getInt());
    const std::size_t i = index(query.getColumn(1).getString());
    if (kept && i < kStatKeys.size()) (*kept)[i] = query.getColumn(2).getDouble();
  }
}

}  // namespace

// Compiles both of HeroLookup's statements for a single read; a loop does better to hold one
// HeroLookup.
std::optional<HeroRow> loadHero(SQLite::Database& db, int mid, int no) { return HeroLookup(db).find(mid, no); }

HeroLookup::HeroLookup(SQLite::Database& db)
    : query_(db, fmt::format("SELECT {} FROM heroes WHERE mid = ? AND no = ?", kColumns)),
      kept_(db, "SELECT stat, value FROM hero_kept WHERE mid = ? AND no = ?") {}

std::optional<HeroRow> HeroLookup::find(int mid, int no) {
  // The previous find may have left the statement standing on its row, and SQLite refuses new
  // bindings until it is reset.
  query_.reset();
  query_.bind(1, mid);
  query_.bind(2, no);
  if (!query_.executeStep()) return std::nullopt;
  HeroRow hero = readHero(query_);
  kept_.reset();
  kept_.bind(1, mid);
  kept_.bind(2, no);
  // Stats without a row stay at the 0 that HeroRow starts with.
  while (kept_.executeStep()) {
    const std::size_t i = index(kept_.getColumn(0).getString());
    if (i < kStatKeys.size()) hero.kept[i] = kept_.getColumn(1).getDouble();
  }
  return hero;
}

std::vector<HeroRow> loadHeroes(SQLite::Database& db, int mid) {
  SQLite::Statement query(db, fmt::format("SELECT {} FROM heroes WHERE mid = ? ORDER BY no", kColumns));
  query.bind(1, mid);
  std::vector<HeroRow> heroes;
  while (query.executeStep()) heroes.push_back(readHero(query));
  // The vector is complete by now, so the pointers handed out stay valid while the kept shares are
  // filled in.
  readKept(db, mid, [&heroes](int no) -> Stats* {
    for (HeroRow& hero : heroes) {
      if (hero.no == no) return &hero.kept;
    }
    return nullptr;
  });
  return heroes;
}

void saveHero(SQLite::Database& db, int mid, const HeroRow& hero) {
  // One mark for mid and one for each column of kColumns, 32 in all.
  std::string marks = "?";
  for (int i = 0; i < kColumnCount; ++i) marks += ", ?";
  SQLite::Statement write(db, fmt::format("INSERT OR REPLACE INTO heroes (mid, {}) VALUES ({})", kColumns, marks));
  // Bind positions count from 1, hence ++c here against the c++ of readHero, whose columns count
  // from 0.
  int c = 0;
  write.bind(++c, mid);
  write.bind(++c, hero.no);
  write.bind(++c, hero.lv);
  write.bind(++c, hero.exp);
  write.bind(++c, hero.rank);
  write.bind(++c, hero.color);
  write.bind(++c, hero.state);
  for (const Slot& slot : hero.slots) {
    write.bind(++c, slot.no);
    write.bind(++c, slot.lv);
    write.bind(++c, slot.exp);
  }
  for (const int skill : hero.skills) write.bind(++c, skill);
  write.bind(++c, hero.merGuild);
  write.bind(++c, hero.merTime);
  write.exec();
  // The old shares go first, so a stat that has since become 0 leaves no stale row behind.
  SQLite::Statement forget(db, "DELETE FROM hero_kept WHERE mid = ? AND no = ?");
  forget.bind(1, mid);
  forget.bind(2, hero.no);
  forget.exec();
  for (std::size_t i = 0; i < kStatKeys.size(); ++i) {
    // A zero needs no row, because a missing one reads back as 0.
    if (hero.kept[i] == 0) continue;
    SQLite::Statement keep(db, "INSERT INTO hero_kept (mid, no, stat, value) VALUES (?, ?, ?, ?)");
    keep.bind(1, mid);
    keep.bind(2, hero.no);
    keep.bind(3, kStatKeys[i]);
    keep.bind(4, hero.kept[i]);
    keep.exec();
  }
}

Stats HeroNumbers::sum() const {
  Stats total{};
  for (std::size_t i = 0; i < total.size(); ++i) total[i] = base[i] + add[i];
  return total;
}

// The three attributes grow with level, faster at higher ranks; the combat stats follow from them, and each grade
// above the first strengthens the hero by a share of the world's settings.
HeroNumbers heroNumbers(const World& world, const HeroRow& hero) {
  const Json& master = world.hero(hero.no);
  HeroNumbers numbers;
  Stats& s = numbers.base;
  s = statsOf(master["stats"]);
  // Rank 1 grows at the plain rate and each further rank adds a quarter; level 1 has no growth
  // yet. With a growth of 2, level 11 at rank 3 adds 2 * 10 * 1.5 = 30.
  const double rankFactor = 1 + 0.25 * (hero.rank - 1);
  const double levels = hero.lv - 1;
  for (const char* attribute : {"STR", "AGI", "INT"}) {
    s[index(attribute)] += master["growth"][attribute].number(1) * levels * rankFactor;
  }
  // Taken after the growth, so the combat stats follow the grown attributes. STR 100 and AGI 50
  // add 1800 maxhp, 120 + 20 = 140 atk and 14 + 3.5 = 17.5 def. Attributes from items land in
  // numbers.add later and do not pass through these formulas.
  const double str = s[index("STR")], agi = s[index("AGI")], intel = s[index("INT")];
  s[index("maxhp")] += str * 18;
  s[index("atk")] += str * 1.2 + agi * 0.4;
  s[index("matk")] += intel * 2.4;
  s[index("def")] += str * 0.14 + agi * 0.07;
  s[index("mr")] += intel * 0.12;
  s[index("atkCritical")] += agi * 0.4;
  s[index("magicCritical")] += intel * 0.3;
  s[index("eva")] += agi * 0.05;
  // With a bonus of 0.06, colour 3 gives 1 + 0.06 * 2 = 1.12, so a maxhp of 1805 becomes 2021
  // after rounding down. Attributes, criticals and evasion are not scaled.
  const double grade = 1 + world.settings()["gradeBonus"].number(0.06) * (hero.color - 1);
  for (const char* key : {"maxhp", "atk", "matk", "def", "mr"}) s[index(key)] = std::floor(s[index(key)] * grade);

  // The items of the grades left behind keep what they gave; each level of an improved slot adds its colour's bonus
  // to every stat its item gives, as the improvement screen shows it.
  numbers.add = hero.kept;
  for (const Slot& slot : hero.slots) {
    // Number 0 marks an empty slot.
    if (slot.no == 0) continue;
    const Json& item = world.item(slot.no);
    const Stats bonus = statsOf(item);
    // The bonus per slot level is looked up by the item's colour, written as a text key, and is
    // the same flat amount whichever stat it goes to.
    const double up = world.file("improve")["slots"]["up"][std::to_string(item["color"].integer(1))].number(0);
    for (std::size_t i = 0; i < bonus.size(); ++i) {
      // An item with 20 atk in a slot of level 3, at 5 a level, gives 20 + 15 = 35. Improving a
      // slot does not create stats the item lacks.
      if (bonus[i] > 0) numbers.add[i] += bonus[i] + slot.lv * up;
    }
  }
  return numbers;
}

int heroPower(const World& world, const HeroRow& hero) {
  const Stats s = heroNumbers(world, hero).sum();
  // For 800 maxhp, 100 atk, 50 matk, 20 def, 10 mr, 4 atkCritical and 1 eva this is 100 + 100 + 50
  // + 60 + 15 = 325. Fractions are dropped once, from the total.
  const double power = s[index("maxhp")] / 8 + s[index("atk")] + s[index("matk")] +
                       2 * (s[index("def")] + s[index("mr")]) +
                       3 * (s[index("atkCritical")] + s[index("magicCritical")] + s[index("eva")]);
  return static_cast<int>(std::floor(power));
}

Json heroJson(const World& world, int mid, const HeroRow& hero) {
  Json row = Json::object({{"mid", mid},
                           {"no", hero.no},
                           {"lv", hero.lv},
                           {"exp", hero.exp},
                           {"rank", hero.rank},
                           {"color", hero.color},
                           {"power", heroPower(world, hero)},
                           {"state", hero.state}});
  // Key numbers start at 1 where the arrays start at 0, so slots[0] becomes slot1no, the same name
  // as its column.
  for (std::size_t i = 0; i < hero.slots.size(); ++i) {
    row.set(fmt::format("slot{}no", i + 1), hero.slots[i].no);
    row.set(fmt::format("slot{}lv", i + 1), hero.slots[i].lv);
    row.set(fmt::format("slot{}exp", i + 1), hero.slots[i].exp);
  }
  for (std::size_t i = 0; i < hero.skills.size(); ++i) row.set(fmt::format("skill{}lv", i + 1), hero.skills[i]);
  row.set("merGuild", hero.merGuild).set("merTime", hero.merTime);
  return row;
}

}  // namespace hm::server
