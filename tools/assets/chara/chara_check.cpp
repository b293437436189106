/*
 * Walks the entries of the chara folder and loads the tables of those that hold a sheet.json
 * through one shared CharaLibrary. Each picture that charaPictures lists for them is then looked
 * up in the downloads. Problems are gathered as text instead of ending the walk, so one run
 * reports them together.
 */
#include "assets/chara/chara_check.h"

#include <fmt/core.h>

#include "base/file_io.h"
#include "base/numbers.h"
#include "motion/model/chara_library.h"
#include "motion/model/chara_pictures.h"

namespace hm::assets {

std::vector<std::string> characterProblems(const std::string& dataFolder, const std::string& downloads) {
  std::vector<std::string> problems;
  CharaLibrary library(dataFolder);
  for (const std::string& entry : listFolder(dataFolder + "/chara")) {
    const std::string sheet = fmt::format("data/chara/{}/sheet.json", entry);
    // Beside the characters' folders lie the shared plans and motion templates.
    if (!fileExists(dataFolder + "/chara/" + entry + "/sheet.json")) continue;
    const std::optional<int> number = toInt(entry);
    if (!number) {
      problems.push_back(fmt::format("{}: the folder is no character number", sheet));
      continue;
    }
    // Without tables there are no pictures to look up, so a failed load must continue before the
    // double dereference below.
    const Result<const CharaTables*> tables = library.load(HeroId(*number));
    if (!tables) {
      problems.push_back(fmt::format("{}: {}", sheet, tables.error()));
      continue;
    }
    for (const CharaPicture& picture : charaPictures(**tables)) {
      if (!fileExists(downloads + "/" + picture.path))
        problems.push_back(
            fmt::format("{}: its {} asks for {}, which is not generated", sheet, picture.wanted, picture.path));
    }
  }
  return problems;
}

}  // namespace hm::assets
