// What the pieces of one battle share, owned by the battle scene for one visit: the request and its kind's row, the
// display groups, the settings that the start decided, and the fight with the field that draws it. The exchange
// fills the settings and starts the fight; the controls, the results and the prompts read them and send the fight
// commands. No piece keeps another; they meet here.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/exchange/battle_kinds.h"
#include "battle/sim/battle.h"
#include "battle/view/battle_layers.h"
#include "battle/view/field_view.h"
#include "core/posts.h"

namespace hm {

struct Game;
class Scene;

// What the start decided beyond the fight itself, with the values a battle has before any reply.
struct BattleSettings {
  bool hudShown = true;
  bool autoAllowed = true;
  bool repeatOffered = false;
  bool pauseAllowed = true;
  bool starsShown = true;
  bool speedButtonShown = true;
  std::vector<double> speedList{1};
  int guestNo = 0;
  bool hiredMercenary = false;  // Withdrawing warns first: the hire is not paid back.
  int timeLimit = 0;
  int ruleNo = 0;
  int maxwave = 0;
  std::string musicStem = "M2";
  std::vector<std::string> backgroundList;  // One per wave; "@" before a name mirrors it.
  bool iconPlayer = true;                   // The own side is the side shown.
  double arenaReplayID = 0;
  double timeOver = 0;
};

struct BattleContext {
  Game& game;
  Scene& scene;
  BattleRequest request;
  const BattleKind* kind = nullptr;  // nullptr for a kind no screen sends: such a battle fails to start.
  BattleLayers layers;
  BattleSettings settings;
  TableLookup tables;  // The fight keeps it for its whole length.
  std::unique_ptr<Battle> battle;
  std::unique_ptr<FieldView> field;
  // Leaves the battle by the request's way out (its end scene and post).
  std::function<void()> leave;
  // The close of the tutorial's scripted loss: its report, the covers, the stage's end story and the way out. The
  // results fill it; rule 100's rescue calls it once its dragon has flown.
  std::function<void()> lossEvent;
  // The new player's first battle starts behind this black cover; the first wave's story takes it away.
  Node openingCover;
  // The souls of both sides as the start (or a replay's record) gave them, kept for the battle's record.
  Json dragonSoul, dragonSoulEnemy;
};

}  // namespace hm
