/*
 * Turns a battle's kind, request and start reply into the parameter requests for its fighters, and
 * the replies into records the fight can read. partyColumn and partyNumbers yield the hero numbers
 * that planUnits lays out as asks, together with the enemies of the wave master. A reply goes
 * through readUnitRecord and then fighterRecord; a guest hero takes one more round, because
 * guestAsk is built from the base hero's record. A replay skips these steps and takes both sides
 * from its stored record through readReplayUnits. No state is kept between calls, and the
 * functions that pick, plan or parse answer nullopt rather than a partial result.
 */
#include "battle/exchange/unit_loading.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "core/net/payload.h"
#include "core/net/reply_words.h"

namespace hm {
namespace {

// How a kind asks for its enemies.
enum class EnemyAsk : std::uint8_t {
  atStrength,  // the stage's enemies at the wave's level, grade and stars
  opponent,    // another player's heroes, asked of that player's account
  crusade,     // as opponent, for the player's crusade
  guildDefense,
  guildWar,  // each enemy of its own owner
};

// A mode not named here falls through to atStrength, which asks under the player's own id with the
// wave's strength. A new mode that fights another account's heroes therefore needs its own line.
EnemyAsk enemyAskOf(std::string_view mode) {
  if (mode == "arena" || mode == "grandArena" || mode == "mock" || mode == "cave") return EnemyAsk::opponent;
  if (mode == "crusade") return EnemyAsk::crusade;
  if (mode == "guildDefense") return EnemyAsk::guildDefense;
  if (mode == "guildCooperation") return EnemyAsk::guildWar;
  return EnemyAsk::atStrength;
}

std::string strengthJson(const Json& lv, const Json& color, const Json& rank) {
  return Json::object({{"lv", lv}, {"color", color}, {"rank", rank}}).dump();
}

// An absent value becomes a JSON null and not 0, so "not given" stays distinct from a real number.
Json optionalNumber(const std::optional<int>& value) { return value ? Json(*value) : Json(); }

UnitAsk enemyAsk(const BattleKind& kind, const BattleRequest& request, int aid, const WaveEnemy& enemy, int wave,
                 int place) {
  const std::string mid = std::to_string(aid), cno = std::to_string(enemy.no);
  UnitAsk ask{.role = UnitRole::enemy,
              .dataIndex = std::to_string(wave) + "_" + std::to_string(place),
              .no = enemy.no,
              .wave = wave,
              .place = place};
  const std::string epara =
      strengthJson(optionalNumber(enemy.lv), optionalNumber(enemy.color), optionalNumber(enemy.rank));
  switch (enemyAskOf(kind.mode)) {
    case EnemyAsk::atStrength:
      ask.payload = payload({{"proc", "param"}, {"mid", mid}, {"epara", epara}, {"cno", cno}});
      break;
    // Here `cid` is the account that owns the heroes, so it takes the place of `mid`. The wave
    // entry's strength is left out of the ask.
    case EnemyAsk::opponent: ask.payload = payload({{"proc", "param"}, {"mid", request.cid}, {"cno", cno}}); break;
    case EnemyAsk::crusade:
      // `mid` is the opponent and `crusadeMid` the player. The own party's crusade asks in
      // planUnits carry the player's id in both.
      ask.payload = payload({{"proc", "param"}, {"mid", request.cid}, {"cno", cno}, {"crusadeMid", mid}});
      break;
    // Unlike the two cases above, `cid` does not replace `mid` here: the ask keeps the player's id
    // and the wave's strength, and names the defence in a field of its own.
    case EnemyAsk::guildDefense:
      ask.payload =
          payload({{"proc", "param"}, {"mid", mid}, {"epara", epara}, {"cno", cno}, {"guildDefId", request.cid}});
      break;
    case EnemyAsk::guildWar: {
      const std::string owner = std::to_string(enemy.mid.value_or(0));
      ask.payload = payload({{"proc", "param"}, {"mid", owner}, {"cno", cno}});
      break;
    }
  }
  return ask;
}

}  // namespace

std::optional<std::string> partyColumn(const BattleKind& kind, const BattleRequest& request) {
  // The grand arena is tested first, so a column named by the request has no effect there.
  std::string column = kind.start == StartForm::grandArena ? "garena"
                       : request.referencePt.empty()       ? std::string(kind.mode)
                                                           : request.referencePt;
  if (!isIdentifier(column)) return std::nullopt;
  return column;
}

std::optional<std::vector<std::string>> partyNumbers(std::string_view column, bool grandArena, int wave) {
  std::string team(column);
  if (grandArena) {
    // With "10031,10032/10033", wave 2 picks "10033" and wave 3 gives nullopt. Outside the grand
    // arena `wave` is ignored and the whole column is one team.
    const std::vector<std::string> teams = split(column, "/");
    // The test for below 1 comes first, so a zero or negative wave never reaches the cast to an
    // unsigned size or the index wave - 1.
    if (wave < 1 || static_cast<std::size_t>(wave) > teams.size()) return std::nullopt;
    team = teams[static_cast<std::size_t>(wave - 1)];
  }
  if (trim(team).empty()) return std::nullopt;
  std::vector<std::string> numbers;
  for (const std::string& piece : split(team, ",")) {
    const std::string number(trim(piece));
    const std::optional<int> value = isDigits(number) ? toInt(number) : std::nullopt;
    // One bad piece rejects the whole team: "10031,0" gives nullopt, not a party of one.
    if (!value || *value <= 0) return std::nullopt;
    // The trimmed text is kept rather than the parsed value, since planUnits uses it as it is for
    // both `dataIndex` and `cno`.
    numbers.push_back(number);
  }
  return numbers;
}

// The order of the blocks matters: own asks come first so that ownCount can be read off the list's
// size, then the enemies, then the guest place. A guild war takes its own side from the start
// reply and ignores `party`.
std::optional<LoadPlan> planUnits(const BattleKind& kind, const BattleRequest& request, int aid,
                                  const BattleStart& start, const std::vector<std::string>& party) {
  LoadPlan plan;
  const std::string mid = std::to_string(aid);
  const bool guildWar = kind.start == StartForm::guildWar;
  if (guildWar) {
    for (const TeamMember& member : start.myTeamList) {
      if (member.no <= 0) return std::nullopt;
      const std::string owner = std::to_string(member.mid), cno = std::to_string(member.no);
      // The ask is built before it is pushed, so the size still excludes it: the first member gets
      // place 1, the second place 2.
      plan.asks.push_back({.role = UnitRole::own,
                           .dataIndex = cno,
                           .no = member.no,
                           .place = static_cast<int>(plan.asks.size()) + 1,
                           .payload = payload({{"proc", "param"}, {"mid", owner}, {"cno", cno}})});
    }
  } else {
    for (const std::string& number : party) {
      UnitAsk ask{.role = UnitRole::own,
                  .dataIndex = number,
                  .no = toInt(number).value_or(0),
                  .place = static_cast<int>(plan.asks.size()) + 1};
      ask.payload = kind.mode == "crusade"
                        ? payload({{"proc", "param"}, {"mid", mid}, {"cno", number}, {"crusadeMid", mid}})
                        : payload({{"proc", "param"}, {"mid", mid}, {"cno", number}});
      plan.asks.push_back(std::move(ask));
    }
  }
  // Has to be taken before enemies are appended. The guest or mercenary is not counted in it.
  plan.ownCount = static_cast<int>(plan.asks.size());
  bool anyEnemy = false;
  if (start.waveMaster) {
    for (std::size_t w = 0; w < start.waveMaster->waves.size(); ++w) {
      const auto& enemies = start.waveMaster->waves[w];
      for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (enemies[i].no <= 0) return std::nullopt;
        // The loops count from 0 but wave and place count from 1: w = 1 and i = 2 become wave 2,
        // place 3 and the index "2_3".
        plan.asks.push_back(enemyAsk(kind, request, aid, enemies[i], static_cast<int>(w + 1), static_cast<int>(i + 1)));
        anyEnemy = true;
      }
    }
  }
  // A missing wave master ends here too, as it leaves no enemy. A single empty wave is accepted as
  // long as another has an enemy, and the waves after it keep their numbers.
  if (plan.ownCount == 0 || !anyEnemy) return std::nullopt;
  // A guild war has no guest place, so guestNo stays 0 even when the request names a mercenary.
  if (guildWar) return plan;
  // A mercenary numbered 0 or less counts as none, which leaves the place open to the stage's
  // guest hero.
  if (request.mercenary && request.mercenary->no > 0) {
    // The guest place holds one fighter, and the one the player hired is the one who comes.
    plan.guestNo = request.mercenary->no;
    const std::string owner = std::to_string(request.mercenary->mid), cno = std::to_string(plan.guestNo);
    plan.asks.push_back({.role = UnitRole::mercenary,
                         .dataIndex = std::string(kGuestIndex),
                         .no = plan.guestNo,
                         .payload = payload({{"proc", "param"}, {"mid", owner}, {"cno", cno}})});
  } else if (start.heroAdd > 0) {
    // guestNo names the hero who will stand in the place, while the ask below is for the base
    // hero, whose record guestAsk needs before the guest can be asked for.
    plan.guestNo = start.heroAdd;
    const std::string base = std::to_string(guestBaseNo);
    plan.asks.push_back({.role = UnitRole::guestBase,
                         .no = guestBaseNo,
                         .payload = payload({{"proc", "param"}, {"mid", mid}, {"cno", base}})});
  }
  return plan;
}

UnitAsk guestAsk(int aid, int guestNo, const Json& baseRecord) {
  const std::string mid = std::to_string(aid), cno = std::to_string(guestNo);
  // The three values are passed on just as the base's record holds them, without conversion to
  // numbers.
  const std::string epara = strengthJson(baseRecord["lv"], baseRecord["color"], baseRecord["rank"]);
  return {.role = UnitRole::guest,
          .dataIndex = std::string(kGuestIndex),
          .no = guestNo,
          .payload = payload({{"proc", "param"}, {"mid", mid}, {"epara", epara}, {"cno", cno}})};
}

std::optional<UnitRecord> readUnitRecord(std::string_view reply) {
  // The bare-word replies are sorted out before parsing. After that both the reply and its `sum`
  // must be objects, or there is no record.
  if (reply.empty() || reply == "MISS" || reply == "null" || replySays(reply, "error")) return std::nullopt;
  Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  UnitRecord sum = (*parsed)["sum"].decoded();
  if (!sum.isObject()) return std::nullopt;
  return sum;
}

// Later steps overwrite earlier ones: the ask's numbering, then loot and strength, then size, and
// last the wave entry's fixed values. A fighter that is no enemy, or an enemy without a wave
// entry, gets the numbering alone.
UnitRecord fighterRecord(UnitRecord record, const UnitAsk& ask, const WaveEnemy* enemy, bool guildWar) {
  record.set("no", ask.no).set("masterNo", ask.no).set("dataIndex", ask.dataIndex);
  if (ask.role != UnitRole::enemy || !enemy) return record;
  record.set("drop", Json::arrayOf(enemy->drop)).set("gold", enemy->gold ? Json(*enemy->gold) : Json());
  // `lv` alone decides whose strength counts. If the record has it, the wave entry's color and
  // rank are not used either, even where the record lacks them; the loop just stores whatever
  // reads as a number back as a number.
  if (guildWar || record.has("lv")) {
    for (const char* key : {"lv", "color", "rank"}) {
      if (const auto value = record[key].number()) record.set(key, *value);
    }
  } else {
    record.set("lv", optionalNumber(enemy->lv))
        .set("color", optionalNumber(enemy->color))
        .set("rank", optionalNumber(enemy->rank));
  }
  if (guildWar) return record;
  if (enemy->size) record.set("size", *enemy->size);
  // Runs after level and size so that a fixed value wins: with lv 40 from the wave and lv 50 in
  // `fix`, the enemy fights at 50.
  for (const Json::Member& fixed : enemy->fix.members()) record.set(fixed.key, fixed.value);
  // The kill report counts an enemy under its master number; a fix that leaves it no whole number gives it back.
  if (!record["masterNo"].integer()) record.set("masterNo", ask.no);
  return record;
}

std::optional<ReplayUnits> readReplayUnits(std::string_view replayData) {
  Result<Json> parsed = Json::parse(replayData);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  const Json& record = *parsed;
  ReplayUnits units;
  // The loop treats both sides alike through pointers into `units`. An empty side or one
  // unreadable entry discards the whole replay.
  for (const auto& [key, list] : {std::pair{"player", &units.players}, std::pair{"enemy", &units.enemies}}) {
    const Json side = record[key].decoded();
    if (!side.isArray() || side.items().empty()) return std::nullopt;
    for (const Json& stored : side.items()) {
      // The record keeps each entry as the fight had it; nothing is derived from it again.
      Result<UnitEntry> entry = readUnitEntry(stored);
      if (!entry) return std::nullopt;
      // A record saved without master numbers still counts each kill under the fighter's own number.
      if (!entry->masterNo) entry->masterNo = entry->no.value;
      // A record from another player names its fighters' files; only plain names are taken.
      if (!entry->dataIndex.empty() && !isIdentifier(entry->dataIndex)) return std::nullopt;
      list->push_back(std::move(*entry));
    }
  }
  // Souls are optional: anything but an object leaves the member null and the replay still counts
  // as readable.
  if (record["dragonSoul"].isObject()) units.dragonSoul = record["dragonSoul"];
  if (record["dragonSoulEnemy"].isObject()) units.dragonSoulEnemy = record["dragonSoulEnemy"];
  return units;
}

}  // namespace hm
