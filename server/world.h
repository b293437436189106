// The hand-written world the server plays: heroes, items, stages, stories, prices, drops and unlock levels, read
// once at start from the files of server/world/.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/result.h"

namespace hm::server {

// Numbers from here on are monsters and bosses; below it, heroes a player can own.
inline constexpr int kFirstMonsterNo = 20000;

struct World {
  World() = default;
  World(World&&) = default;
  World& operator=(World&&) = default;
  // The indexes below point into `files`, so a copy would point into the original.
  World(const World&) = delete;

  // Each file's content by its name without ".json": world.file("heroes").
  std::map<std::string, Json, std::less<>> files;

  const Json& file(std::string_view name) const;
  // The starting values, prices and rates of settings.json.
  const Json& settings() const { return file("settings"); }
  // A hero, an item or a stage by number, or null.
  const Json& hero(int no) const;
  const Json& item(int no) const;
  const Json& stage(int no) const;

  // A level table's row for a level, or null beyond the table.
  const Json& playerLevel(int lv) const;
  const Json& heroLevel(int lv) const;

  std::map<int, const Json*> heroes_, items_, stages_;
};

// Reads and checks the compiled-in world. A failure names the file and what is wrong.
Result<World> loadWorld();

// A text in one language: {"ja": "...", "zHs": "...", "zHt": "..."}; a plain text serves every language.
std::string inLanguage(const Json& text, std::string_view language);
// Where a language stands in a text the world writes as [ja, zHs, zHt]; Japanese serves an unknown one.
std::size_t languageIndex(std::string_view language);

}  // namespace hm::server
