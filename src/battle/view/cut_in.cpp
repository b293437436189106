/*
 * Drives the looks of active skills from the battle's events and running skills. afterStep()
 * passes each started skill to started(), which lowers the music, sends up the cut-in and, for a
 * skill that freezes, begins the freeze; draw() polls the running skills and undoes music and
 * freeze separately, as each has its own condition. coverBackground() must come first, since it
 * makes the cover that a freeze fades in and preloads the pictures beneath it. The free functions
 * build paths and the cut-in's motion without needing a CutIn.
 */
#include "battle/view/cut_in.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/view/status_marks.h"
#include "core/audio/bgm_player.h"
#include "core/game.h"
#include "core/scene.h"
#include "core/store/masters.h"
#include "core/store/table_calls.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "motion/model/chara_pictures.h"
#include "platform/platform.h"
#include "skills/script_art.h"

namespace hm {
namespace {

constexpr double kMusicUnderSkill = 0.3;
constexpr std::uint8_t kDimGrey = 100;

// Every picture below a node takes the grey, as a rig's parts do.
void tint(Node node, std::uint8_t grey) {
  // The colour is replaced, not mixed, so a second call with 255 lifts the grey. Nodes of other
  // kinds keep their colour, but their children are still visited.
  if (node.kind() == NodeKind::image || node.kind() == NodeKind::flipBook) node.color(Color{grey, grey, grey, 255});
  for (Node child : node.children()) tint(child, grey);
}

}  // namespace

CutIn::CutIn(BattleContext& context, BattleTweens& tweens) : c_(context), battle_(*context.battle), tweens_(tweens) {}

void CutIn::coverBackground() {
  black_ = c_.game.platform.display.rect(-50, -50, 420, 580);
  // Two opacities work together: the colour's own 150 of 255 is the darkest the cover gets, and
  // the node's alpha, 0 for now, is what the freeze fades.
  black_.color(Color{0, 0, 0, 150}).alpha(0);
  c_.layers.bgGroup.insert(black_);
  keepPictures();
}

std::string cutInPicture(int no) { return fmt::format("image/document/chara_b/{}.png", no); }

// Timed from the call: risen at 100 ms, turning white from 400 to 550, flying off from 500 to 600
// while the drift is still running. The picture stays in the group, transparent, until the next
// call empties it. These times go straight to the kit, so the battle speed does not shorten them.
void riseCutIn(Toolkit& kit, Node group, const std::string& path, LifetimeId visit) {
  group.allDelete();
  Node picture = setImage(kit, path);
  group.insert(picture);
  // Scaled to 320 across whatever its size: a picture 640 wide gets 0.5. The lower bound of 1
  // avoids dividing by a zero width.
  picture.scale(320 / std::max(1.0, picture.width())).at(160, 380).alpha(0);
  kit.tweens.to(
      picture, {.y = 280, .alpha = 1},
      {.time = 100, .lifetime = visit, .onComplete = [&kit, picture, visit] {
         kit.tweens.to(picture, {.y = 240}, {.time = 500, .lifetime = visit});
         kit.tweens.to(picture, {.y = 0, .alpha = 0}, {.time = 100, .delay = 400, .lifetime = visit});
         // It flashes white as it leaves: the two tones move from amber and white to white alone.
         kit.tweens.after(
             300,
             [&kit, picture, visit]() mutable {
               FillEffect fill{.kind = Effect::duotone};
               fill.params = {0.5, 0.2, 0, 1, 1, 1, 1, 1};
               picture.effect(fill);
               kit.tweens.to(picture, {.effectParams = {{0, 1}, {1, 1}, {2, 1}}}, {.time = 150, .lifetime = visit});
             },
             visit);
       }});
}

std::string CutIn::picturePath(int no) const { return cutInPicture(no); }

std::vector<std::string> fightPictures(const Battle& battle) {
  // A set, because units may share pictures: each path is then loaded once.
  std::set<std::string> paths;
  for (const auto& unit : battle.units) {
    const int no = unit->entry.no.value;
    if (no < kFirstMonster) paths.insert(cutInPicture(no));
    // What the unit's motions show beside its rig.
    for (const CharaPicture& picture : charaPictures(unit->clock.tables())) {
      if (picture.wanted.starts_with("effect")) paths.insert(picture.path);
    }
    const skills::CharaScripts* scripts = skills::scriptsOf(unit->entry.no);
    if (!scripts) continue;
    for (const skills::ScriptPicture& art : scripts->pictures) {
      const std::string path = skills::picturePath(*unit, art.name);
      // Frame 0 carries no number: from 0 to 2 gives the path itself, then the path with 1 and
      // with 2, each ending in .png.
      for (int n = art.from; n <= art.to; ++n) paths.insert((n == 0 ? path : path + std::to_string(n)) + ".png");
    }
  }
  // Every mark a state may hang on a unit: any skill of the wave may bring one.
  for (const std::string& path : statusMarkPictures()) paths.insert(path);
  // The rescue of the last tutorial battle brings the dragon, its cut-in and its bursts.
  if (battle.setup.rule == kRescueRule && battle.tables) {
    paths.insert(cutInPicture(kRescueDragon.value));
    for (int n = 0; n < kRescueBurstImages; ++n) {
      paths.insert(std::string(kRescueBurstPicture) + (n == 0 ? std::string() : std::to_string(n)) + ".png");
    }
    // The lookup may give null, in which case only the dragon's cut-in and bursts are listed.
    if (const CharaTables* dragon = (*battle.tables)(kRescueDragon)) {
      for (const CharaPicture& picture : charaPictures(*dragon)) paths.insert(picture.path);
    }
  }
  return {paths.begin(), paths.end()};
}

void CutIn::keepPictures() {
  keepers_.clear();
  for (const std::string& path : fightPictures(battle_)) {
    // Under the cover and all but transparent: drawn for one frame, it costs nothing to show later.
    Node picture = setImage(c_.game.kit, path);
    picture.at(160, 240).alpha(0.01);
    c_.layers.bgGroup.insert(picture);
    keepers_.push_back(picture);
  }
  // The pictures were inserted after the cover and would otherwise lie on top of it.
  black_.toFront();
  // The first draw() lowers this to 1 and leaves the pictures visible; the second reaches 0 and
  // hides them.
  keeperFrames_ = 2;
}

// An enemy's skill counts only when the setup asks for the blackout; started() uses the same test,
// and the two must agree or a freeze would end at once or never begin.
bool CutIn::freezeRunning() const {
  for (const auto& [id, running] : battle_.runningSkills) {
    if (running && (battle_.unit(id).side == Side::player || battle_.setup.enemySkillBlackout)) return true;
  }
  return false;
}

bool CutIn::anySkillRunning() const {
  return std::any_of(battle_.runningSkills.begin(), battle_.runningSkills.end(),
                     [](const auto& e) { return e.second; });
}

void CutIn::afterStep() {
  for (const BattleEvent& event : battle_.events) {
    if (event.kind == BattleEvent::Kind::skill && event.unit >= 0) started(battle_.unit(event.unit));
  }
}

void CutIn::started(const BattleUnit& caster) {
  BgmPlayer& music = c_.game.bgm;
  // Taken from music.volume each time, so several skills at once do not lower it further: 0.8
  // gives 0.24 for the first and for the second.
  music.changeVolume(kMusicUnderSkill * music.volume);
  musicLowered_ = true;
  const bool freezes = caster.side == Side::player || battle_.setup.enemySkillBlackout;
  if (freezes) {
    // A fade-out from a freeze that has just ended may still be running and would work against
    // this fade-in.
    c_.game.kit.tweens.cancel(black_);
    tweens_.to(black_, {.alpha = 1}, 100, BattleTweens::Hold::free);
    // A further skill joins the running freeze: the side faded and the list of dimmed nodes stay
    // those of the first caster.
    if (!frozen_) beginFreeze(caster);
    // Forgotten here so that draw() lifts the grey from this caster once more.
    lit_.erase(caster.id);
  }
  // Must precede showName(): both use catinGroup, and the cut-in empties it first, which would
  // take the name along.
  catinFunc(caster.entry.no.value);
  if (freezes) showName(caster);
}

void CutIn::beginFreeze(const BattleUnit& caster) {
  frozen_ = true;
  casterSide_ = caster.d;
  // With the HUD switched off in the settings its opacity is left alone here and in endFreeze(),
  // so a skill's end does not bring it up.
  if (c_.settings.hudShown) {
    c_.layers.uiGroup.alpha(0);
    c_.layers.pauseButtonGroup.alpha(0);
  }
  // The nodes are remembered because endFreeze() must brighten just these; whatever joins the
  // field during the freeze was never dimmed.
  dimmed_ = c_.layers.mainGroup.children();
  if (!battle_.skip()) {
    for (Node node : dimmed_) tint(node, kDimGrey);
  }
}

void CutIn::endFreeze() {
  frozen_ = false;
  if (c_.settings.hudShown) {
    c_.layers.uiGroup.alpha(1);
    c_.layers.pauseButtonGroup.alpha(1);
  }
  for (Node node : dimmed_) tint(node, 255);
  dimmed_.clear();
  lit_.clear();
  c_.game.kit.tweens.cancel(black_);
  tweens_.to(black_, {.alpha = 0}, 100, BattleTweens::Hold::free);
}

void CutIn::catinFunc(int no) {
  // Enemies and bosses have no cut-in.
  if (no >= kFirstMonster) {
    c_.layers.catinGroup.allDelete();
    return;
  }
  riseCutIn(c_.game.kit, c_.layers.catinGroup, picturePath(no), c_.scene.visit());
}

void CutIn::showName(const BattleUnit& caster) {
  if (caster.entry.no.value >= kFirstMonster) return;
  Game& g = c_.game;
  // The name is looked up under the motion file's number when there is one, otherwise under the
  // unit's own.
  const HeroId rig = caster.entry.motionFile.value != 0 ? caster.entry.motionFile : caster.entry.no;
  const auto row =
      g.db.selectOne({.table = "skillMasters", .columns = {"skill1name"}, .where = {{"no = ?", {rig.value}}}});
  const std::string specialName = row && *row ? (**row)["skill1name"].text("") : std::string();
  if (specialName.empty()) return;
  Node text = drawText(g.kit, c_.layers.catinGroup, specialName, {.size = 12, .outline = Outline::full});
  text.at(160, 25);
  // Stands for 1000 ms and fades in 200, both divided by the battle speed: 500 and 100 at speed 2.
  tweens_.to(text, {.alpha = 0}, 200, BattleTweens::Hold::free,
             {.delay = 1000, .onComplete = [text]() mutable { text.remove(); }});
}

void CutIn::draw() {
  // Hidden pictures keep their place in the renderer's memory.
  if (keeperFrames_ > 0 && --keeperFrames_ == 0) {
    for (Node& keeper : keepers_) keeper.visible(false);
  }
  // Waits for every skill, including enemy ones that freeze nothing, since those lowered the music
  // too.
  if (musicLowered_ && !anySkillRunning()) {
    musicLowered_ = false;
    c_.game.bgm.changeVolume(c_.game.bgm.volume);
  }
  if (frozen_ && !freezeRunning()) endFreeze();
  if (!frozen_ || battle_.skip()) return;
  // The field draws every unit's own opacity each frame; the caster's side is faded over it, the casters lit.
  for (int id : battle_.sideLists[casterSide_ > 0 ? 0 : 1]) {
    if (Node holder = c_.field->unitNode(id)) holder.alpha(0.1);
  }
  // Runs after the side was faded, so that the casters' full opacity wins. The grey is lifted once
  // per caster through lit_, while the opacity has to be set anew in each frame.
  for (const auto& [id, running] : battle_.runningSkills) {
    if (!running) continue;
    Node holder = c_.field->unitNode(id);
    holder.alpha(1);
    if (lit_.insert(id).second) tint(holder, 255);
  }
}

}  // namespace hm
