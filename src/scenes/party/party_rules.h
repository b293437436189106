// The party editor's decisions, as plain functions over one team: who may be chosen and why not, the grid's order
// under each filter, the saved text read back, the order heroes stand in, what the start refuses and the party's
// power. A screen with several teams keeps one `Team` for each.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/party/party_kinds.h"
#include "text/ids.h"

namespace hm {

// Where a hero stands in battle; the grid's filters are these lines.
enum class PartyLine { front, middle, back, mercenary, none };
PartyLine partyLineNamed(std::string_view name);

// A guild member's hero offered for hire.
struct MercenaryOffer {
  std::int64_t mid = 0;  // the lender's account
  int no = 0;
  int lv = 0;
  int rank = 0;
  int color = 1;
  std::string name;  // the lender's
  std::int64_t cost = 0;
  int merMax = 0;
  int merCnt = 0;
  std::optional<std::int64_t> power;
};

// One hero the grid can show: an own hero, an offer, or a required hero the player lacks (line `none`).
struct Candidate {
  int no = 0;
  std::optional<std::int64_t> power;
  PartyLine line = PartyLine::front;
  int range = 0;  // how far back the hero stands; larger stands first
  int voice = 0;
  std::optional<MercenaryOffer> offer;

  bool own() const { return line != PartyLine::mercenary && line != PartyLine::none; }
};

// What the opener said of the battle, as the rules read it.
struct PartyTerms {
  const PartyKindRow* stage_type = nullptr;
  std::vector<int> heroNG;     // campaign: may not join
  std::vector<int> heroForce;  // campaign: must join
  std::map<int, CrusadeHeroState> crusade;
};

struct Team {
  std::vector<int> nowMember;  // in slot order
  std::vector<int> nowDragonSoul;
  int limit = 5;
};

// The trial's women-only rule leaves out heroes whose master gender says male ("m", or 1).
bool maleHero(std::string_view gender, int genderNumber);

const Candidate* findCandidate(const std::vector<Candidate>& table, int no);

// Largest range first; equal ranges keep their order. A hero the table does not know has no range and is dropped.
std::vector<int> rangeSort(const std::vector<int>& members, const std::vector<Candidate>& table);

// Hero numbers joined by ","; empty pieces and anything but a positive number are skipped.
std::vector<int> numberList(std::string_view text);
std::string joinNumbers(const std::vector<int>& numbers);

// The saved party as the kind admits it: no barred hero, none the screen left out, no fallen crusader; in range order.
std::vector<int> admittedMembers(const std::vector<int>& saved, const PartyTerms& terms,
                                 const std::vector<Candidate>& table);

// The grid under a filter: "all" (nothing) is every hero but the offers; another filter its own line.
std::vector<const Candidate*> filtered(const std::vector<Candidate>& table, std::optional<PartyLine> filter);

// The campaign's "all" grid with required heroes: those owned first (in reverse of their grid order), then the
// rest, then a stand-in for each required hero the player lacks.
std::vector<Candidate> forcedFirst(const std::vector<const Candidate*>& view, const std::vector<int>& heroForce,
                                   const std::vector<Candidate>& table);

// Whether a grid entry takes the player's tap, and the notice when it does not.
struct EntryVerdict {
  bool tappable = true;           // false: greyed and inert
  std::optional<TextId> refusal;  // set: the tap shows this notice
  bool barred = false;            // the red "may not join" label
  bool forced = false;            // the "must join" ring and label
  bool fallen = false;            // a crusader without hit points
};
EntryVerdict entryVerdict(const Candidate& entry, const PartyTerms& terms);

// A tap on an own hero: out when in, in when there is room. Nothing when the party is full.
std::optional<std::vector<int>> toggled(const std::vector<int>& members, int no, int limit,
                                        const std::vector<Candidate>& table);

// The start's refusal, if any, given the hired mercenary's hero number.
std::optional<TextId> startRefusal(const std::vector<int>& members, std::optional<int> mercenary,
                                   const std::vector<int>& heroForce);

// The members' power; offers and stand-ins count nothing.
std::int64_t partyPower(const std::vector<int>& members, const std::vector<Candidate>& table);

// The grid's place of entry k (from 0): four columns 55 points apart, rows `rowStep` apart.
struct GridPlace {
  double x = 0;
  double y = 0;
};
GridPlace gridPlace(std::size_t k, double rowStep);
inline constexpr double kHeroRowStep = 55;
inline constexpr double kOfferRowStep = 70;

// The slots' centres for a team of `limit`, with the guest's place to their right.
double slotX(int index);
// The row of a party's slots. With a sixth place at the right (the guest, a mercenary) it starts at the panel's left;
// with none it stands in the panel's middle, so the panel has no empty end.
struct SlotRow {
  int count = 5;
  bool sixthPlace = true;
  double x(int index) const;
};
inline constexpr double kGuestX = 291;
inline constexpr double kSlotY = 262;

}  // namespace hm
