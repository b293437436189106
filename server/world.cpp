/*
 * Parses the compiled-in JSON files into one World, then indexes and checks it before anyone may
 * use it. The order in loadWorld matters: the number indexes hold pointers to rows inside `files`,
 * so every file is parsed and stored before a row is indexed. A lookup that misses gives a shared
 * null value, so callers can go on reading from it without a test at each step.
 */
#include "server/world.h"

#include <fmt/core.h>

#include "server/rules/skills.h"
#include "server/world_files.h"

namespace hm::server {
namespace {

// Static, because the lookups return references and a miss needs something that outlives the call.
const Json& nothing() {
  static const Json null;
  return null;
}

const Json& find(const std::map<int, const Json*>& index, int no) {
  const auto found = index.find(no);
  return found == index.end() ? nothing() : *found->second;
}

Result<> indexByNumber(const World& world, std::string_view file, std::string_view list,
                       std::map<int, const Json*>& index) {
  // `row` must stay a reference: its address goes into the index and has to be that of the element
  // kept in `files`.
  for (const Json& row : world.file(file)[list].items()) {
    const auto no = row["no"].integer();
    if (!no) return Failure{fmt::format("{}.json: an entry of {} has no number", file, list)};
    if (!index.emplace(*no, &row).second) return Failure{fmt::format("{}.json: {} is there twice", file, *no)};
  }
  return {};
}

// Every enemy a stage can field has its row in the monsters' file, and every row there is such an enemy, so that the
// hero master names each one and lists nothing that never appears.
Result<> checkMonsters(const World& world) {
  std::map<int, const Json*> monsters, enemies;
  if (auto indexed = indexByNumber(world, "monsters", "monsters", monsters); !indexed) return indexed.failure();
  if (auto indexed = indexByNumber(world, "enemies", "enemies", enemies); !indexed) return indexed.failure();
  for (const auto& [no, enemy] : enemies) {
    if (!monsters.contains(no)) return Failure{fmt::format("monsters.json: enemy {} has no row", no)};
  }
  for (const auto& [no, monster] : monsters) {
    if (!enemies.contains(no)) return Failure{fmt::format("monsters.json: {} is no enemy of enemies.json", no)};
    // The number 20000 passes and 19999 fails. Enemies need no such test of their own, as the loop
    // above found a row here for each of them.
    if (no < kFirstMonsterNo) return Failure{fmt::format("monsters.json: {} is a hero's number", no)};
  }
  return {};
}

}  // namespace

const Json& World::file(std::string_view name) const {
  const auto found = files.find(name);
  return found == files.end() ? nothing() : found->second;
}

const Json& World::hero(int no) const { return find(heroes_, no); }
const Json& World::item(int no) const { return find(items_, no); }
const Json& World::stage(int no) const { return find(stages_, no); }

// Levels count from 1 and rows from 0, so level 1 reads row 0. Level 0 becomes -1, which the cast
// turns into the largest size_t, beyond the end of the table.
const Json& World::playerLevel(int lv) const { return file("levels")["player"].at(static_cast<std::size_t>(lv - 1)); }
const Json& World::heroLevel(int lv) const { return file("levels")["hero"].at(static_cast<std::size_t>(lv - 1)); }

Result<World> loadWorld() {
  World world;
  for (const WorldFile& source : worldFiles()) {
    auto parsed = Json::parse(source.text);
    if (!parsed) return Failure{fmt::format("{}: {}", source.name, parsed.error())};
    // Cuts at the last dot, so "heroes.json" is stored as "heroes".
    std::string name(source.name.substr(0, source.name.rfind('.')));
    world.files.emplace(std::move(name), std::move(*parsed));
  }
  for (auto [file, list, index] :
       {std::tuple{"heroes", "heroes", &world.heroes_}, std::tuple{"items", "items", &world.items_},
        std::tuple{"campaign", "stages", &world.stages_}}) {
    if (auto indexed = indexByNumber(world, file, list, *index); !indexed) return indexed.failure();
  }
  if (auto checked = checkSkills(world); !checked) return checked.failure();
  if (auto checked = checkMonsters(world); !checked) return checked.failure();
  // Moving a std::map hands over its nodes, so the row pointers stay good in the World the caller
  // gets.
  return world;
}

// A language without an entry falls back to Japanese: {"ja": "A"} asked for "zHt" gives "A".
std::string inLanguage(const Json& text, std::string_view language) {
  if (!text.isObject()) return text.text("");
  const Json& chosen = text[language];
  return chosen.isNull() ? text["ja"].text("") : chosen.text("");
}

// Codes are matched exactly: "ja" itself reaches the last line, and so does "zh-Hans".
std::size_t languageIndex(std::string_view language) {
  if (language == "zHs") return 1;
  if (language == "zHt") return 2;
  return 0;
}

}  // namespace hm::server
