// The battle kinds a party is formed for, as one table: which column of the saved parties each keeps, how many heroes
// it takes, whether guild mercenaries are offered, where its way back leads and what its start does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/posts.h"
#include "core/scene_calls.h"

namespace hm {

enum class PartyKind {
  campaign,
  trial,
  timeRift,
  crusade,
  challenge,
  guildDefense,
  arena,
  arenaDefense,
  cave,
  caveDefense
};

struct PartyKindRow {
  PartyKind kind;
  std::string_view name;
  // The saved column; a kind with numbered columns (trial, rift) adds 1, 2 or 3 by its rule.
  std::string_view column;
  bool numbered = false;
  int limit = 5;
  bool mercenaries = false;
  // The return button's scene when the back stack holds nothing below.
  Route fallback = routes::mode_home;
  // The screen's own back button: where it leads and from which side.
  Route backTo = routes::mode_home;
  Slide backSlide = Slide::left;
  // The battle's way out; none for a defence, whose save is the whole action and which returns to `backTo`.
  std::optional<Route> endScene;
};

// Nothing for a name outside the table: the name becomes a column of the saved parties.
const PartyKindRow* partyKindNamed(std::string_view name);

// The column of the saved parties that a kind and its rule keep: "trial2", "campaign" ...
std::string partyColumn(const PartyKindRow& row, std::optional<int> rules);

// The trial's and the rift's third rule admits no male heroes; the rift's third gate sends 4 and admits all.
bool womenOnly(const PartyKindRow& row, std::optional<int> rules);

// The battle a start enters for the kind, with the party column it reads and the hired mercenary.
BattleRequest battlePostFor(const PartyKindRow& row, const std::string& stage, const std::string& column,
                            std::optional<Mercenary> mercenary);

}  // namespace hm
