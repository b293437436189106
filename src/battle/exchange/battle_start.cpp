/*
 * Decodes the server's answer to a battle start into a `BattleStart`, or into nothing when the
 * battle cannot begin. `readBattleStart` turns away failure words before parsing, then insists on
 * the seed and on usable waves; the other fields fall back to empty or default values.
 * `readWaveMaster` handles the nested wave list and passes each enemy record to `readEnemy`.
 * `refusedForStamina` works on the raw reply, since a refusal yields no `BattleStart` to ask.
 */
#include "battle/exchange/battle_start.h"

#include "base/strings.h"
#include "core/net/reply_words.h"

namespace hm {
namespace {

bool failedWord(std::string_view reply) {
  return reply.empty() || reply == "MISS" || reply == "null" || replySays(reply, "error");
}

// Never fails: a missing number stays empty, and a missing `no` becomes 0.
WaveEnemy readEnemy(const Json& entry) {
  WaveEnemy enemy;
  enemy.no = entry["no"].integer(0);
  enemy.lv = entry["lv"].integer();
  enemy.color = entry["color"].integer();
  enemy.rank = entry["rank"].integer();
  enemy.mid = entry["mid"].integer();
  // Kept in a local so that the decoded value outlives the loop over its items.
  const Json list1 = entry["drop"].decoded();
  for (const Json& item : list1.items()) {
    if (const auto id = item.integer()) enemy.drop.push_back(*id);
  }
  enemy.gold = entry["gold"].number();
  enemy.size = entry["size"].text();
  if (entry["fix"].isObject()) enemy.fix = entry["fix"];
  return enemy;
}

}  // namespace

bool refusedForStamina(std::string_view reply) { return replySays(reply, "stamina"); }

std::optional<WaveMaster> readWaveMaster(std::string_view text, bool guildWar) {
  const Result<Json> parsed = Json::parse(text);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  WaveMaster master;
  // The list ends at the first missing number, so waves "1", "2" and "4" give two waves. Without a
  // "1" the result is a master with no waves, not a failure; `readBattleStart` rejects that when
  // waves are needed.
  for (int n = 1;; ++n) {
    const Json& wave = (*parsed)[std::to_string(n)];
    if (wave.isNull()) break;
    std::vector<WaveEnemy> enemies;
    if (guildWar) {
      if (!wave.isArray()) return std::nullopt;
      for (std::size_t i = 0; i < wave.items().size() && i < 10; ++i) enemies.push_back(readEnemy(wave.items()[i]));
    } else {
      // One wave of the wrong shape discards the whole list, not just that wave.
      if (!wave.isObject()) return std::nullopt;
      for (int place = 1; place <= 99; ++place) {
        const Json& entry = wave[std::to_string(place)];
        if (entry.isNull()) break;
        enemies.push_back(readEnemy(entry));
      }
    }
    master.waves.push_back(std::move(enemies));
  }
  return master;
}

std::optional<BattleStart> readBattleStart(std::string_view reply, bool needsWaves, bool guildWar) {
  if (failedWord(reply)) return std::nullopt;
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  const Json& r = *parsed;
  BattleStart start;
  // `timeOver` is the battle's seed and the one plain field whose absence fails the start.
  const std::optional<double> seed = r["timeOver"].number();
  if (!seed) return std::nullopt;
  start.timeOver = *seed;
  start.logID = r["logID"].number();
  start.mid = r["mid"].number();
  start.winid = r["winid"].number();
  start.eid = r["eid"].number();
  start.replayData = r["replayData"].text();
  start.randomData = r["randomData"].text();
  start.timeLimit = r["timeLimit"].integer();
  if (r.has("wave")) {
    const Json& wave = r["wave"];
    // The waves may come as JSON text inside the reply or as a nested value; the latter is written
    // back to text so that one reader serves both. Waves that are present but do not decode fail
    // the start even if `needsWaves` is false.
    start.waveMaster = readWaveMaster(wave.isText() ? *wave.text() : wave.dump(), guildWar);
    if (!start.waveMaster) return std::nullopt;
  }
  if (needsWaves) {
    if (!start.waveMaster || start.waveMaster->waves.empty()) return std::nullopt;
    for (const auto& enemies : start.waveMaster->waves) {
      if (enemies.empty()) return std::nullopt;
    }
  }
  if (r["dragonSoul"].isObject()) start.dragonSoul = r["dragonSoul"];
  if (r["dragonSoulEnemy"].isObject()) start.dragonSoulEnemy = r["dragonSoulEnemy"];
  start.rules = r["rules"].integer(0);
  const std::string backgrounds = r["battleImg"].text("");
  // An empty text is not split, which keeps `battleImg` empty when no background is named.
  if (!backgrounds.empty()) start.battleImg = split(backgrounds, ",");
  start.replayOK = r["replayOK"].integer(0) == 1;
  start.autoOK = r["autoOK"].integer(0) == 1;
  start.starView = r["starView"].integer();
  if (r["speedList"].decoded().isArray()) {
    std::vector<double> speeds;
    const Json list2 = r["speedList"].decoded();
    for (const Json& speed : list2.items()) {
      if (const auto value = speed.number()) speeds.push_back(*value);
    }
    // Set only when at least one number was read, so a `speedList` that is present is never empty.
    if (!speeds.empty()) start.speedList = std::move(speeds);
  }
  start.heroAdd = r["heroAdd"].integer(0);
  start.bgm = r["bgm"].text();
  const Json list3 = r["myTeamList"].decoded();
  for (const Json& member : list3.items()) {
    start.myTeamList.push_back({member["mid"].integer(0), member["no"].integer(0)});
  }
  start.type = r["type"].integer();
  start.winlose = r["winlose"].integer();
  return start;
}

}  // namespace hm
