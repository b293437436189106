/*
 * Turns a character number into checked tables: the sheet is parsed, completed by withFamily, read
 * with the shared kit and passed through checkTables, and the result is kept for later calls.
 */
#include "motion/model/chara_library.h"

#include <fmt/format.h>

#include "base/json.h"
#include "motion/model/authoring_kit.h"
#include "motion/model/roster.h"
#include "motion/model/sheet_family.h"
#include "motion/model/sheet_reader.h"

namespace hm {

CharaLibrary::CharaLibrary(std::string dataFolder)
    : folder_(std::move(dataFolder)), kit_(std::make_unique<AuthoringKit>(folder_ + "/chara")) {}

// Defined here because the header only declares AuthoringKit, and unique_ptr needs the whole type
// to delete it.
CharaLibrary::~CharaLibrary() = default;

Result<const CharaTables*> CharaLibrary::load(HeroId id) {
  if (auto it = loaded_.find(id); it != loaded_.end()) return it->second.get();
  if (!isKnownCharacter(id)) return Failure{fmt::format("character {} is not one of the cast", id)};
  const std::string path = fmt::format("{}/chara/{}/sheet.json", folder_, id);
  auto sheet = Json::parseFile(path);
  if (!sheet) return sheet.failure();
  auto whole = withFamily(*sheet, folder_ + "/chara");
  if (!whole) return Failure{path + ": " + whole.error()};
  auto tables = readSheet(id, *whole, *kit_);
  if (!tables) return Failure{path + ": " + tables.error()};
  if (auto checked = checkTables(*tables); !checked) return Failure{path + ": " + checked.error()};
  // The slot is made only after the last check, so a failed load leaves no empty entry behind.
  auto& slot = loaded_[id];
  slot = std::make_unique<const CharaTables>(std::move(*tables));
  return slot.get();
}

}  // namespace hm
