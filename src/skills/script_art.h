// The pictures and sounds the skill scripts name. Each character's scripts list theirs beside the code that uses
// them; the fight takes a sprite's size from here (walls and bursts test boxes), and the asset generator draws and
// the asset check looks for exactly these.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ids.h"
#include "battle/sim/skill_script.h"
#include "motion/model/chara_tables.h"

namespace hm {
struct BattleUnit;
}

namespace hm::skills {

// How the generator draws a picture, in the caster's element colours. Flip-books animate across their frames.
enum class Shape : std::uint8_t {
  orb,     // a glowing ball
  bolt,    // a jagged flash, tall
  slash,   // a crescent cut
  streak,  // a flying trail, wide and low: crawling shots, waves, sweeps
  blade,   // a spinning blade or chakram
  arrow,   // a thin dart, a needle, a feather
  burst,   // an explosion ring
  flame,   // a blast of fire: tongues of flame over a hot core, burning down to smoke
  pillar,  // a column of light or flame from the ground
  rock,    // a stone spike
  shield,  // a shield or barrier face
  ring,    // a magic circle, flat
  cloud,   // smoke, mist, poison
  beam,    // a long ray, very wide
  wall,    // a screen of shots or a curtain
  figure,  // a silhouette: decoys, doubles, summoned shapes
  hole,    // a dark whirl
  spark,   // small stars, glitter
  blank,   // nothing drawn: an invisible sweep
};

struct ScriptPicture {
  // The name as the script gives it: "darkcrawl", or "../16_LifelikeDouble/darkfiring" for another folder.
  std::string name;
  int from = 0, to = 0;  // Flip-book images name..name<to>; a still image has from = to = 0.
  double width = 64, height = 64;
  Shape shape = Shape::orb;
};

// A character's four scripts and what they name. Sounds are "common/slash", "10001/10001_009" and the like.
struct CharaScripts {
  HeroId id;
  SkillScripts scripts{};
  // The judge values each script tests, by kind (attack, active skill, second, third), leaving out 99 and any
  // step its motions never send: the asset check finds each in the character's motion data.
  std::array<std::vector<int>, 4> steps;
  std::vector<ScriptPicture> pictures;
  std::vector<std::string> sounds;
};

// Every character's scripts, in the order of the table.
const std::vector<CharaScripts>& castScripts();
// The character's scripts, or nullptr for a number the table does not hold.
const CharaScripts* scriptsOf(HeroId id);
// The lookup the battle binds its units with.
ScriptLookup scriptLookup();

// A picture of a character's folder by name, or nullptr.
const ScriptPicture* pictureOf(HeroId character, std::string_view name);
// The picture a script names, as a path below the downloads without its number and extension: the caster's image
// folder "image/document/<Folder>/" and the name, "../" climbing into a neighbour's folder.
std::string picturePath(const CharaTables& tables, std::string_view name);
std::string picturePath(const BattleUnit& caster, std::string_view name);
// The sounds every character may use beside its own, and those the fight plays itself.
const std::vector<std::string>& commonSounds();

}  // namespace hm::skills
