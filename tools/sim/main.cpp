// harrowmere-sim: fights one battle from unit records without a screen, or sweeps many random ones and replays each
// from its record to show that replays are exact.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "base/file_io.h"
#include "battle/sim/sweep.h"
#include "motion/model/chara_library.h"
#include "motion/model/roster.h"
#include "skills/script_art.h"

namespace {

using namespace hm;

const char* outcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::won: return "won";
    case Outcome::lost: return "lost";
    case Outcome::undecided: break;
  }
  return "undecided";
}

std::string hex(std::uint64_t value) { return fmt::format("{:016x}", value); }

// In the order of BattleEvent::Kind.
constexpr const char* kEventNames[] = {"number", "damage",  "miss",   "dodge",    "disabled", "healEffect",
                                       "death",  "sound",   "voice",  "skill",    "wave",     "story",
                                       "prompt", "outcome", "rescue", "lossEvent"};
static_assert(std::size(kEventNames) == static_cast<std::size_t>(BattleEvent::Kind::lossEvent) + 1);

// One line of the fight's story: the step, what happened and to whom, and what it carried. The floating numbers
// are left out: each repeats a damage, a heal or a gauge gain already listed.
Json eventOf(const SteppedEvent& stepped) {
  const BattleEvent& e = stepped.event;
  const auto kind = static_cast<std::size_t>(e.kind);
  Json out = Json::object({{"step", static_cast<double>(stepped.step)},
                           {"kind", kind < std::size(kEventNames) ? kEventNames[kind] : "unknown"}});
  if (e.unit >= 0) out.set("unit", e.unit);
  if (e.amount != 0) out.set("amount", e.amount);
  if (e.critical) out.set("critical", true);
  if (!e.name.empty()) out.set("name", e.name);
  return out;
}

int fightOne(const std::string& setupFile, const std::string& drawsFile, bool trace, const TableLookup& tables) {
  Result<Json> json = Json::parseFile(setupFile);
  if (!json) return fmt::print(stderr, "{}\n", json.error()), 1;
  Result<BattleSetup> setup = readSetup(*json);
  if (!setup) return fmt::print(stderr, "{}\n", setup.error()), 1;
  setup->scripts = skills::scriptLookup();
  if (!drawsFile.empty()) {
    Result<std::string> draws = readFile(drawsFile);
    if (!draws) return fmt::print(stderr, "{}\n", draws.error()), 1;
    setup->draws = *draws;
  }
  auto battle = Battle::start(std::move(*setup), tables);
  if (!battle) return fmt::print(stderr, "{}\n", battle.error()), 1;
  std::vector<std::uint64_t> hashes;
  std::vector<SteppedEvent> events;
  fightOut(**battle, 60 * 60 * 10, trace ? &hashes : nullptr, nullptr, trace ? &events : nullptr);
  Json units = Json::array();
  for (const auto& unit : (*battle)->units) {
    units.push(Json::object({{"dataIndex", unit->entry.dataIndex},
                             {"no", unit->entry.no},
                             {"wave", unit->wave},
                             {"hp", unit->hp},
                             {"energy", unit->energy},
                             {"alive", unit->aliveFlag}}));
  }
  Json out =
      Json::object({{"outcome", outcomeName((*battle)->outcome())},
                    {"steps", static_cast<double>((*battle)->steps())},
                    {"draws", (*battle)->draw.form() == BattleDraw::Form::replay ? "" : (*battle)->draw.recordText()},
                    {"hash", hex((*battle)->hash())},
                    {"stars", (*battle)->starCount},
                    {"gold", (*battle)->goldWon}});
  out.set("units", std::move(units));
  if (trace) {
    out.set("trace", Json::arrayOf(hashes, [](std::uint64_t h) { return Json(hex(h)); }));
    Json told = Json::array();
    for (const SteppedEvent& stepped : events) {
      if (stepped.event.kind != BattleEvent::Kind::number) told.push(eventOf(stepped));
    }
    out.set("events", std::move(told));
  }
  fmt::print("{}\n", out.dump());
  return 0;
}

// The sounds and pictures the sweep met that no script lists.
std::pair<std::vector<std::string>, std::vector<std::string>> unlisted(const SweepResult& result,
                                                                       const TableLookup& tables) {
  std::set<std::string> sounds(skills::commonSounds().begin(), skills::commonSounds().end());
  std::set<std::string> pictures;
  for (const skills::CharaScripts& row : skills::castScripts()) {
    sounds.insert(row.sounds.begin(), row.sounds.end());
    const CharaTables* own = tables(row.id);
    if (!own) continue;
    for (const skills::ScriptPicture& picture : row.pictures) {
      const std::string path = skills::picturePath(*own, picture.name);
      for (int n = picture.from; n <= picture.to; ++n) pictures.insert(n == 0 ? path : path + std::to_string(n));
    }
  }
  std::pair<std::vector<std::string>, std::vector<std::string>> missing;
  for (const std::string& name : result.sounds) {
    if (!sounds.contains(name)) missing.first.push_back(name);
  }
  for (const std::string& path : result.pictures) {
    if (!pictures.contains(path)) missing.second.push_back(path);
  }
  return missing;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Fights battles without a screen"};
  std::string setupFile, drawsFile, dataDir = "data";
  bool trace = false;
  int sweepCount = 0;
  std::uint64_t seed = 1;
  app.add_option("SETUP", setupFile, "the battle's setup JSON");
  app.add_option("--draws", drawsFile, "a draw record to replay");
  app.add_flag("--trace", trace, "add each step's hash and the fight's events");
  app.add_option("--sweep", sweepCount, "fight this many random line-ups and replay each");
  app.add_option("--seed", seed, "the sweep's first seed");
  app.add_option("--data-dir", dataDir, "the folder that holds chara/");
  CLI11_PARSE(app, argc, argv);

  CharaLibrary library(dataDir);
  const TableLookup tables = [&library](HeroId id) -> const CharaTables* {
    Result<const CharaTables*> loaded = library.load(id);
    return loaded ? *loaded : nullptr;
  };
  if (sweepCount <= 0) {
    if (setupFile.empty()) return fmt::print(stderr, "give a SETUP file or --sweep N\n"), 2;
    return fightOne(setupFile, drawsFile, trace, tables);
  }
  std::vector<HeroId> cast;
  for (const HeroId id : wholeCast()) {
    if (id.value >= 10000 && tables(id)) cast.push_back(id);
  }
  if (cast.empty()) return fmt::print(stderr, "no character of the cast loads from {}\n", dataDir), 1;
  const auto began = std::chrono::steady_clock::now();
  const SweepResult result = sweep(cast, tables, sweepCount, seed, skills::scriptLookup());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  // Each battle is fought twice, live and then replayed from its record, and both are hashed at every step. `steps`
  // and its rate count the live steps alone, over the whole time, replays included; `replayed_steps` says how many
  // more were fought in that time.
  const double perSecond = seconds > 0 ? static_cast<double>(result.steps) / seconds : 0;
  Json out = Json::object({{"battles", static_cast<double>(result.battles)},
                           {"mismatches", static_cast<double>(result.mismatches)},
                           {"hangs", static_cast<double>(result.hangs)},
                           {"nans", static_cast<double>(result.nans)},
                           {"steps", static_cast<double>(result.steps)},
                           {"replayed_steps", static_cast<double>(result.steps)},
                           {"steps_per_second", std::floor(perSecond)},
                           {"hash", hex(result.hash)}});
  // `--sweep 1 --seed` with it fights that one line-up again.
  if (result.firstFaultSeed) out.set("first_fault_seed", static_cast<double>(*result.firstFaultSeed));
  // Whatever the fights named must be among what the scripts list, for that is what the generator makes.
  const auto [sounds, pictures] = unlisted(result, tables);
  out.set("unlisted_sounds", Json::arrayOf(sounds, [](const std::string& s) { return Json(s); }));
  out.set("unlisted_pictures", Json::arrayOf(pictures, [](const std::string& s) { return Json(s); }));
  fmt::print("{}\n", out.dump());
  const bool sound = result.mismatches == 0 && result.hangs == 0 && result.nans == 0;
  return sound && sounds.empty() && pictures.empty() ? 0 : 1;
}
