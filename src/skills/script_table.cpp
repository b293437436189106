/*
 * Joins the rows of heroes, enemies and bosses into one sorted table, built on the first call to
 * castScripts() and kept from then on. The lookups by id go through byId(), an index of pointers
 * into that table, which stay valid because the table is const and static. picturePath() works
 * apart from both, from the character's own tables.
 */
#include "skills/script_table.h"

#include <algorithm>
#include <map>

#include "battle/sim/battle_unit.h"
#include "motion/model/chara_pictures.h"

namespace hm::skills {
namespace {

std::vector<CharaScripts> joined() {
  std::vector<CharaScripts> all;
  for (auto group : {heroes, enemies, bosses}) {
    for (CharaScripts& row : group()) all.push_back(std::move(row));
  }
  // In the order of the numbers, whatever order the folder was listed in; one number is one row.
  std::sort(all.begin(), all.end(), [](const CharaScripts& a, const CharaScripts& b) { return a.id < b.id; });
  return all;
}

const std::map<HeroId, const CharaScripts*>& byId() {
  static const std::map<HeroId, const CharaScripts*> index = [] {
    std::map<HeroId, const CharaScripts*> built;
    // The index must point into the static table, not into a copy. emplace keeps the row already
    // there if an id comes twice.
    for (const CharaScripts& row : castScripts()) built.emplace(row.id, &row);
    return built;
  }();
  return index;
}

}  // namespace

const std::vector<CharaScripts>& castScripts() {
  static const std::vector<CharaScripts> table = joined();
  return table;
}

const CharaScripts* scriptsOf(HeroId id) {
  const auto& index = byId();
  const auto found = index.find(id);
  return found == index.end() ? nullptr : found->second;
}

ScriptLookup scriptLookup() {
  // Captures nothing and hands out a copy of the scripts; the table is first needed when the
  // lookup is called, not when it is made.
  return [](HeroId id) -> std::optional<SkillScripts> {
    const CharaScripts* row = scriptsOf(id);
    if (!row) return std::nullopt;
    return row->scripts;
  };
}

const ScriptPicture* pictureOf(HeroId character, std::string_view name) {
  const CharaScripts* row = scriptsOf(character);
  if (!row) return nullptr;
  // The whole name must match, folder prefix included: "../103_Moth/powder" does not find a row's
  // "powder".
  const auto found =
      std::find_if(row->pictures.begin(), row->pictures.end(), [&](const ScriptPicture& p) { return p.name == name; });
  return found == row->pictures.end() ? nullptr : &*found;
}

std::string picturePath(const CharaTables& tables, std::string_view name) {
  // Effect set "1" decides the folder when the character has one; otherwise it is built from
  // CharaFolder.
  const auto set = tables.effectSets.find("1");
  const std::string folder = set != tables.effectSets.end() ? effectDownloadFolder(set->second)
                                                            : "image/document/" + tables.LoadData.CharaFolder + "/";
  std::string path = effectPicturePath(folder, name, 0);
  // Cuts four characters without looking at them, so the path must end in an extension of that
  // length.
  path.resize(path.size() - 4);  // ".png"
  return path;
}

std::string picturePath(const BattleUnit& caster, std::string_view name) {
  return picturePath(caster.clock.tables(), name);
}

const std::vector<std::string>& commonSounds() {
  static const std::vector<std::string> sounds = {
      "common/spell",
      "common/damage_magic",
      "common/buff_up",
      "common/slash",
      "common/buff_down",
      "common/blow",
      "common/arrow",
      "common/shoot",
      "common/cannon",
      "common/heal",
      "common/askill",
      // The fight's own: a barrier breaking, a gauge filling, the rescuing dragon's fire.
      "common/break",
      "common/enmax",
      "13/shoot",
  };
  return sounds;
}

}  // namespace hm::skills
