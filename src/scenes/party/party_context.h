// What the pieces of one visit to the party screen share: the game and the visit, the display layers, the battle's
// terms, the heroes to choose from, the team being formed, the hired mercenary and the tap lock.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/ui/toolkit_base.h"
#include "platform/platform.h"
#include "scenes/party/party_rules.h"

namespace hm {

class Scene;

struct PartyLayers {
  Node root;
  Node back;     // the backdrop and the panels
  Node grid;     // the masked list of heroes
  Node filters;  // the line buttons
  Node slots;    // the party's places and what stands in them
  Node power;
  Node buttons;  // back and start
  Node souls;    // the soul slots under the party
  Node popup;    // the hire window and the soul picker
  Node detail;   // a soul's detail, above the picker
  Node spot;     // the tutorial's spotlight
};

struct PartyContext {
  Game& game;
  Scene& scene;
  PartyLayers layers;
  PartyTerms terms;
  std::string stage_no;        // the stage, the entry or the opponent
  std::string referenceParty;  // the saved column
  std::vector<Candidate> heroTable;
  Team team;
  // The souls the team may take, 0 when the player has no soul to take.
  int soulSlots = 0;
  // A screen of several teams: two slots whenever a soul can be taken, and the souls other teams hold, refused.
  bool twoSoulSlots = false;
  std::vector<int> soulsElsewhere;
  std::optional<MercenaryOffer> mercenary;
  bool guestShown = false;
  SlotRow slots;
  bool tapLocked = false;
  // Redraws the grid under the current filter.
  std::function<void()> redrawGrid;

  LifetimeId visit() const;
  bool visiting() const { return game.platform.lifetimes.alive(visit()); }
  const PartyKindRow& kind() const { return *terms.stage_type; }
  void notice(TextId text, const std::vector<std::string>& arguments = {}) const;
  void click() const { game.kit.play(kClickSound); }
};

}  // namespace hm
