/*
 * Fills a database from the world's data in three steps: rivals, then the veteran account, then
 * guilds. seedState runs them in one transaction and skips a step whose name already stands in the
 * seeds table, so a later start writes nothing twice. The guilds must come last, because a guild's
 * master is looked up among the rival rows and the account bound to the veteran device, which the
 * earlier steps write. An SQLite error in one step undoes the whole run and comes back as a
 * Failure.
 */
#include "server/seed/seed.h"

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include "base/strings.h"
#include "server/clock.h"
#include "server/rules/experience.h"
#include "server/rules/grants.h"
#include "server/rules/player.h"
#include "server/rules/skill_points.h"
#include "server/rules/stamina.h"
#include "server/world.h"

namespace hm::server {
namespace {

bool seeded(SQLite::Database& db, const char* name) {
  SQLite::Statement query(db, "SELECT 1 FROM seeds WHERE name = ?");
  query.bind(1, name);
  return query.executeStep();
}

// A plain INSERT on a table keyed by name: marking the same step twice throws, which undoes the
// run instead of passing unnoticed.
void markSeeded(SQLite::Database& db, const char* name, std::int64_t now) {
  SQLite::Statement mark(db, "INSERT INTO seeds (name, at) VALUES (?, ?)");
  mark.bind(1, name);
  mark.bind(2, now);
  mark.exec();
}

// Stores the heroes as one comma-joined text in party order, so {3, 7, 12} becomes "3,7,12". A row
// of the same account and kind is replaced whole, which also puts its souls column back to the
// empty default.
void saveParty(SQLite::Database& db, int mid, const char* kind, const std::vector<int>& heroes) {
  std::vector<std::string> numbers;
  for (const int no : heroes) numbers.push_back(std::to_string(no));
  SQLite::Statement party(db, "INSERT OR REPLACE INTO parties (mid, kind, heroes) VALUES (?, ?, ?)");
  party.bind(1, mid);
  party.bind(2, kind);
  party.bind(3, join(numbers, ","));
  party.exec();
}

// The world writes such a text as an array in the fixed order ja, zHs, zHt; the guilds table wants
// it keyed by those names.
Json texts(const Json& written) {
  return Json::object({{"ja", written.at(0)}, {"zHs", written.at(1)}, {"zHt", written.at(2)}});
}

void seedRivals(SQLite::Database& db, const World& world, std::int64_t now) {
  for (const Rival& rival : makeRivals(world)) {
    Player player{.mid = rival.mid, .name = rival.name, .lv = rival.lv, .avatar = rival.avatar};
    player.guildId = rival.guild;
    player.initDone = true;
    player.staminaTime = now;
    savePlayer(db, player);
    // The mark is an UPDATE, so it has to follow savePlayer, which writes the row. seedGuilds
    // picks a strongest member only among rows that carry it.
    SQLite::Statement mark(db, "UPDATE players SET rival = 1 WHERE mid = ?");
    mark.bind(1, rival.mid);
    mark.exec();
    std::vector<int> team;
    for (const HeroRow& hero : rival.team) {
      saveHero(db, rival.mid, hero);
      team.push_back(hero.no);
    }
    saveParty(db, rival.mid, "arena", team);
  }
}

void seedVeteran(SQLite::Database& db, const World& world, std::int64_t now) {
  const Json& veteran = world.file("veteran");
  SQLite::Statement bind(db, "INSERT INTO ids (oudid, pass) VALUES (?, '')");
  bind.bind(1, veteranDevice(world));
  bind.exec();
  // The id column of ids is SQLite's rowid, so the row just inserted gives the account number. It
  // must be read before another insert on this connection changes it.
  const int mid = static_cast<int>(db.getLastInsertRowid());
  Player player{.mid = mid, .name = veteran["name"].at(0).text(""), .lv = veteran["lv"].integer(1)};
  player.money = veteran["money"].int64(0);
  player.gem = veteran["gem"].int64(0);
  player.vipExp = veteran["vipExp"].int64(0);
  player.vipLevel = vipLevelFor(world, player.vipExp);
  player.campState = veteran["campState"].integer(0);
  player.dsNum = veteran["dsNum"].integer(1);
  player.guildId = veteran["guild"].integer(0);
  player.stamina = staminaCap(world, player.lv);
  player.staminaTime = now;
  player.initDone = true;
  player.avatar = veteran["party"].at(0).integer(0);
  savePlayer(db, player);
  // An entry is an array of five numbers: hero, level, color, rank, and how many of the item
  // numbered hero.no + kSoulStoneOffset to add.
  for (const Json& entry : veteran["heroes"].items()) {
    HeroRow hero{.no = entry.at(0).integer(0), .lv = entry.at(1).integer(1)};
    hero.color = entry.at(2).integer(1);
    hero.rank = entry.at(3).integer(1);
    // Default skill levels follow the hero's level: at level 45 they are 45, 25, 5, 0, 0. The next
    // two lines clear the second skill below color 2 and the third below color 4.
    hero.skills = {hero.lv, std::max(0, hero.lv - 20), std::max(0, hero.lv - 40), 0, 0};
    if (hero.color < 2) hero.skills[1] = 0;
    if (hero.color < 4) hero.skills[2] = 0;
    const Json& skills = veteran["skills"][std::to_string(hero.no)];
    // Levels the world lists for this hero override the defaults from the first skill on; a
    // shorter list leaves the remaining defaults, and a longer one is cut at the array's size.
    for (std::size_t k = 0; k < skills.size() && k < hero.skills.size(); ++k) hero.skills[k] = skills.at(k).integer(0);
    const Json& worn = veteran["worn"][std::to_string(hero.no)];
    for (std::size_t slot = 0; slot < hero.slots.size(); ++slot) {
      hero.slots[slot].no = worn["items"].at(slot).integer(0);
      // An empty slot keeps level 0 even where the world names a level for it.
      hero.slots[slot].lv = hero.slots[slot].no > 0 ? worn["levels"].at(slot).integer(0) : 0;
    }
    saveHero(db, mid, hero);
    addItem(db, mid, hero.no + kSoulStoneOffset, entry.at(4).integer(0));
  }
  for (const Json& item : veteran["items"].items()) addItem(db, mid, item.at(0).integer(0), item.at(1).integer(0));
  for (const Json& soul : veteran["souls"].items()) {
    SQLite::Statement write(db, "INSERT OR REPLACE INTO dragon_souls (mid, no, lv, qty) VALUES (?, ?, ?, ?)");
    write.bind(1, mid);
    write.bind(2, soul.at(0).integer(0));
    write.bind(3, soul.at(1).integer(0));
    write.bind(4, soul.at(2).integer(0));
    write.exec();
  }
  if (const Json& points = veteran["skillPoints"]; points.isObject()) {
    const SkillPointRules rules = skillPointRules(world);
    // Without a number of points in the world the stock starts at the rules' maximum. It passes
    // through refilled before it is saved, so that the stored row already agrees with the rules at
    // this moment.
    SkillPoints stock{.points = points["points"].integer(rules.max),
                      .bought = points["bought"].integer(0),
                      .day = serverDate(now).day};
    saveSkillPoints(db, mid, refilled(stock, rules, now));
  }
  std::vector<int> party;
  for (const Json& no : veteran["party"].items()) party.push_back(no.integer(0));
  saveParty(db, mid, "campaign", party);
  const Json& stars = veteran["stars"];
  for (const Json& stage : world.file("campaign")["stages"].items()) {
    const int no = stage["no"].integer(0);
    // Both ends of the range are included; stages of type -1 get no record even inside it.
    if (no < stars["from"].integer(0) || no > stars["to"].integer(0) || stage["type"].integer(0) == -1) continue;
    SQLite::Statement write(db, "INSERT OR REPLACE INTO stage_records (mid, no, star) VALUES (?, ?, ?)");
    write.bind(1, mid);
    write.bind(2, no);
    write.bind(3, stars["star"].integer(0));
    write.exec();
  }
}

// A guild's master is the veteran where the world says so, else its strongest member.
void seedGuilds(SQLite::Database& db, const World& world, std::int64_t now) {
  const int veteran = veteranMid(db, world);
  for (const Json& guild : world.file("rivals")["guilds"].items()) {
    const int id = guild["id"].integer(0);
    int master = veteran;
    if (guild["master"].text("") != "veteran") {
      // Equal levels are settled by the lowest mid, so the same rivals give the same master. A
      // guild without rivals gets master 0.
      SQLite::Statement strongest(db, "SELECT mid FROM players WHERE guildId = ? AND rival = 1 ORDER BY lv DESC, mid");
      strongest.bind(1, id);
      master = strongest.executeStep() ? strongest.getColumn(0).getInt() : 0;
    }
    SQLite::Statement write(db,
                            "INSERT OR REPLACE INTO guilds (id, name, logo, manifest, announcement, master, at)"
                            " VALUES (?, ?, ?, ?, ?, ?, ?)");
    write.bind(1, id);
    write.bind(2, texts(guild["name"]).dump());
    write.bind(3, guild["logo"].text(""));
    write.bind(4, texts(guild["manifest"]).dump());
    write.bind(5, texts(guild["announcement"]).dump());
    write.bind(6, master);
    write.bind(7, now);
    write.exec();
  }
}

}  // namespace

std::string veteranDevice(const World& world) { return world.file("veteran")["device"].text(""); }

int veteranMid(SQLite::Database& db, const World& world) {
  SQLite::Statement query(db, "SELECT id FROM ids WHERE oudid = ?");
  query.bind(1, veteranDevice(world));
  return query.executeStep() ? query.getColumn(0).getInt() : 0;
}

Result<> seedState(SQLite::Database& db, const World& world, std::int64_t now) {
  try {
    SQLite::Transaction transaction(db);
    if (!seeded(db, "rivals")) {
      seedRivals(db, world, now);
      markSeeded(db, "rivals", now);
    }
    if (!seeded(db, "veteran")) {
      // If the device id is already bound to an account, that account is left as it is and only
      // the step is marked.
      if (veteranMid(db, world) == 0) seedVeteran(db, world, now);
      markSeeded(db, "veteran", now);
    }
    if (!seeded(db, "guilds")) {
      seedGuilds(db, world, now);
      markSeeded(db, "guilds", now);
    }
    // Until this line nothing is kept: an exception before it destroys the transaction, which
    // rolls back rows and marks together, so the next start tries the same steps again.
    transaction.commit();
    return {};
  } catch (const SQLite::Exception& error) {
    return Failure{std::string("cannot seed the server's state: ") + error.what()};
  }
}

}  // namespace hm::server
