// A character sheet as the loader reads it: laid over its family's pattern, expanded with the shared body plans and
// motion templates, and the expanded tables checked. A sheet that breaks a rule must be refused with a message, never
// expanded into tables that crash the players that read them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/install.h"
#include "base/json.h"
#include "motion/model/authoring_kit.h"
#include "motion/model/sheet_family.h"
#include "motion/model/sheet_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hm;
  static const std::string folder = install::sourceFolder() + "/data/chara";
  static AuthoringKit kit(folder);
  auto sheet = Json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!sheet) return 0;
  auto whole = withFamily(*sheet, folder);
  if (!whole) return 0;
  auto tables = readSheet(HeroId{10001}, *whole, kit);
  if (tables) static_cast<void>(checkTables(*tables));
  return 0;
}
