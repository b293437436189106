// Loads a character's tables by number from data/chara/, once per run, and shares them. One library serves every
// screen and the battle; it belongs to the game, not to a scene.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/result.h"
#include "motion/model/chara_tables.h"

namespace hm {

class AuthoringKit;

class CharaLibrary {
 public:
  // `dataFolder` holds chara/: the character sheets, body plans and motion templates.
  explicit CharaLibrary(std::string dataFolder);
  ~CharaLibrary();
  CharaLibrary(const CharaLibrary&) = delete;
  CharaLibrary& operator=(const CharaLibrary&) = delete;

  // The tables, valid while the library lives, or a failure naming the file and the reason. A number outside the
  // cast is refused before any file is read.
  Result<const CharaTables*> load(HeroId id);

 private:
  std::string folder_;
  std::unique_ptr<AuthoringKit> kit_;
  std::map<HeroId, std::unique_ptr<const CharaTables>> loaded_;
};

}  // namespace hm
