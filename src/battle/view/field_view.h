// The battlefield on screen: every unit's rig with its ground shadow and HP gauge, every script sprite and shot, every
// motion's skill effects and the floating numbers, in the fight's own depth order. It only reads the fight: after
// each battle step it poses the rigs from what their clocks played and plays the step's sounds, and once a frame it
// moves and re-orders what it drew.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/sim/battle.h"
#include "core/ui/frame_animation.h"
#include "motion/view/chara_rig.h"
#include "motion/view/rig_actor.h"
#include "motion/view/skill_effect.h"
#include "platform/lifetime.h"

namespace hm {

struct Game;

// The groups the field draws into, back to front.
struct FieldLayers {
  Node main;    // units, sprites, effects, chests, in depth order
  Node gauges;  // the HP gauges above the units
  Node front;   // numbers and effects in front of every unit
};

// A floating number's colour by the unit's side and the hit's label ("strong", "weak", "EN"), its text ("+" before
// a gain), and its x kept on the canvas for a drawn width.
Color numberColour(bool playerSide, double amount, std::string_view label);
std::string floatingText(double amount);
double numberX(double x, double width);

class FieldView {
 public:
  FieldView(Game& game, CharaLibrary& cast, const Battle& battle, FieldLayers layers, LifetimeId lifetime);
  ~FieldView();
  FieldView(const FieldView&) = delete;
  FieldView& operator=(const FieldView&) = delete;

  // After each battle step: rigs posed, effects stepped, sounds and voices played (none above speed 5).
  void afterStep();
  // Once a display frame: positions, tints, fades, gauges and the drawing order.
  void draw();
  // A display frame begins: each sound name may play once more.
  void beginFrame() { seThisFrame_.clear(); }
  // "sound/" + name + ".wav", at most once a display frame and never above speed 5; the HUD's sounds come here too.
  void playSound(std::string_view name);

  // The unit's drawn group, for the HUD's cut-in and prompts; empty for a unit not drawn.
  Node unitNode(int unit) const;

  // What is drawn of a unit and of an effect, for tests and the contact sheet.
  const CharaRig* rigOf(int unit) const;
  Node shadowOf(int unit) const;
  const EffectObject* effectOf(int sprite) const;

 private:
  struct UnitView {
    std::unique_ptr<CharaRig> rig;
    Node body;    // the unit itself: its place and opacity, its shadow behind the image group
    Node holder;  // the image group: facing, size and lift; the rig inside it
    Node bottomShadow;
    Node ring;  // the side's colour on the ground, so that two parties of the same heroes read apart
    Node gauge, gaugeFill;
    double fade = 1;  // the body's fade after its death
  };
  struct SpriteView {
    Node node;
    FrameAnimation animation;
    bool animated = false;
  };
  struct EffectView {
    std::unique_ptr<EffectObject> effect;
    // The fight's frame counter when the drawing last played: the drawing plays a frame whenever it moves on.
    double counter = 1;
  };

  UnitView* unitView(int id);
  void makeUnit(int id);
  void remakeRig(UnitView& view, const BattleUnit& unit);
  void makeSprite(int id);
  void stepEffect(int id);
  void playEvents();
  void numEffViewFunc(const BattleEvent& event);

  Game& game_;
  CharaLibrary& cast_;
  const Battle& battle_;
  FieldLayers layers_;
  LifetimeId lifetime_;
  std::map<int, UnitView> units_;
  std::map<int, SpriteView> sprites_;
  std::map<int, EffectView> effects_;
  std::size_t spritesSeen_ = 0;
  bool paused_ = false;  // the battle's pause as the flip-books last saw it
  std::vector<Node> numbers_;
  std::set<std::string, std::less<>> seThisFrame_;
};

}  // namespace hm
