/*
 * Decides who may stand in a party, in what order, and whether the party may start, without
 * drawing or storing anything. Saved text becomes numbers, the numbers are admitted against the
 * battle's terms and the hero table, and each later tap yields a new member list. Member lists
 * built here by admission or a tap end in `rangeSort`, which also drops heroes the table lacks.
 * The table is therefore the authority on which heroes exist, and it has to be filled before a
 * saved party is read.
 */
#include "scenes/party/party_rules.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"

namespace hm {
namespace {

// Two hero numbers that may not fight in one party; `startRefusal` treats them as a clash although
// the numbers differ.
constexpr int kPairFirst = 10032;
constexpr int kPairSecond = 10041;

bool holds(const std::vector<int>& list, int no) { return std::find(list.begin(), list.end(), no) != list.end(); }

bool campaign(const PartyTerms& terms) { return terms.stage_type && terms.stage_type->kind == PartyKind::campaign; }
bool crusade(const PartyTerms& terms) { return terms.stage_type && terms.stage_type->kind == PartyKind::crusade; }

// A hero without a recorded state counts as standing, so just a recorded hp of 0 or less makes one
// fallen.
bool fallen(const PartyTerms& terms, int no) {
  const auto state = terms.crusade.find(no);
  return state != terms.crusade.end() && state->second.hp <= 0;
}

}  // namespace

// An unknown name falls to the front line, so a hero with an unfamiliar line still shows in the
// grid and counts as owned.
PartyLine partyLineNamed(std::string_view name) {
  if (name == "middle") return PartyLine::middle;
  if (name == "back") return PartyLine::back;
  if (name == "mer") return PartyLine::mercenary;
  if (name == "none") return PartyLine::none;
  return PartyLine::front;
}

bool maleHero(std::string_view gender, int genderNumber) { return gender == "m" || genderNumber == 1; }

const Candidate* findCandidate(const std::vector<Candidate>& table, int no) {
  for (const Candidate& entry : table) {
    if (entry.no == no && entry.own()) return &entry;
  }
  return nullptr;
}

std::vector<int> rangeSort(const std::vector<int>& members, const std::vector<Candidate>& table) {
  std::vector<std::pair<int, int>> ranged;
  for (const int no : members) {
    if (const Candidate* entry = findCandidate(table, no)) ranged.emplace_back(no, entry->range);
  }
  // The sort has to be stable to keep equal ranges in order: ranges 10, 30, 10 for heroes A, B, C
  // give B, A, C.
  std::stable_sort(ranged.begin(), ranged.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<int> sorted;
  for (const auto& [no, range] : ranged) sorted.push_back(no);
  return sorted;
}

std::vector<int> numberList(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& piece : split(text, ",")) {
    const std::string_view number = trim(piece);
    const std::optional<int> value = isDigits(number) ? toInt(number) : std::nullopt;
    // Zero is dropped here: "12,0,7" gives 12 and 7. Repeated numbers pass through, and
    // `admittedMembers` removes them.
    if (value && *value > 0) numbers.push_back(*value);
  }
  return numbers;
}

std::string joinNumbers(const std::vector<int>& numbers) {
  std::vector<std::string> pieces;
  for (const int no : numbers) pieces.push_back(std::to_string(no));
  return join(pieces, ",");
}

std::vector<int> admittedMembers(const std::vector<int>& saved, const PartyTerms& terms,
                                 const std::vector<Candidate>& table) {
  std::vector<int> kept;
  for (const int no : saved) {
    // A number listed twice keeps one place, which matters because the screen keeps its slot
    // thumbnails by hero number.
    if (holds(kept, no)) continue;
    if (campaign(terms) && holds(terms.heroNG, no)) continue;
    if (crusade(terms) && fallen(terms, no)) continue;
    kept.push_back(no);
  }
  // Sorting drops heroes missing from the table, which is how one left out by the women-only rule
  // leaves a saved party. The team's limit is not applied here; the caller cuts the result.
  return rangeSort(kept, table);
}

// The view points into `table` and keeps its order, so it must be used before the table changes.
std::vector<const Candidate*> filtered(const std::vector<Candidate>& table, std::optional<PartyLine> filter) {
  std::vector<const Candidate*> view;
  for (const Candidate& entry : table) {
    const bool shown = filter ? entry.line == *filter : entry.line != PartyLine::mercenary;
    if (shown) view.push_back(&entry);
  }
  return view;
}

std::vector<Candidate> forcedFirst(const std::vector<const Candidate*>& view, const std::vector<int>& heroForce,
                                   const std::vector<Candidate>& table) {
  std::vector<Candidate> ordered;
  for (auto it = view.rbegin(); it != view.rend(); ++it) {
    if (holds(heroForce, (*it)->no)) ordered.push_back(**it);
  }
  for (const Candidate* entry : view) {
    if (!holds(heroForce, entry->no)) ordered.push_back(*entry);
  }
  for (const int no : heroForce) {
    if (!findCandidate(table, no)) ordered.push_back({.no = no, .line = PartyLine::none});
  }
  return ordered;
}

EntryVerdict entryVerdict(const Candidate& entry, const PartyTerms& terms) {
  EntryVerdict verdict;
  if (campaign(terms)) {
    verdict.forced = holds(terms.heroForce, entry.no);
    // A stand-in, or an offer whose lender sent no power, cannot be chosen.
    if (!entry.power) verdict.tappable = false;
    // A barred hero stays tappable so that the tap can show the reason. A lender's hero with the
    // same number is not barred, as the list is applied to own heroes alone.
    if (entry.own() && holds(terms.heroNG, entry.no)) {
      verdict.barred = true;
      verdict.refusal = text::partyHeroBarred;
    }
  }
  if (entry.line == PartyLine::none) verdict.tappable = false;
  if (crusade(terms) && entry.own() && fallen(terms, entry.no)) {
    verdict.fallen = true;
    verdict.refusal = text::partyHeroFallen;
  }
  return verdict;
}

// Leaving is tested before room, so a member can be taken out of a full party: with 5 of 5,
// tapping a member gives 4, and tapping another hero gives nothing. The input list is left
// unchanged.
std::optional<std::vector<int>> toggled(const std::vector<int>& members, int no, int limit,
                                        const std::vector<Candidate>& table) {
  std::vector<int> changed = members;
  if (holds(members, no)) {
    std::erase(changed, no);
  } else if (static_cast<int>(members.size()) < limit) {
    changed.push_back(no);
  } else {
    return std::nullopt;
  }
  return rangeSort(changed, table);
}

// The refusals have a rank: an empty party comes first, then a missing required hero, then a clash
// of heroes. That is why a clash is held in `refusal` until the required heroes have been checked.
// A required hero has to be a member; a hired one with the same number does not count.
std::optional<TextId> startRefusal(const std::vector<int>& members, std::optional<int> mercenary,
                                   const std::vector<int>& heroForce) {
  if (members.empty()) return text::partyEmpty;
  std::optional<TextId> refusal;
  if (!mercenary) {
    if (holds(members, kPairFirst) && holds(members, kPairSecond)) refusal = text::partyHeroTwice;
  } else if (holds(members, *mercenary)) {
    refusal = text::partyHeroTwice;
  } else {
    // The pair is looked for across members and mercenary together, so one half in the party and
    // the other hired is refused too.
    const auto together = [&](int no) { return holds(members, no) || *mercenary == no; };
    if (together(kPairFirst) && together(kPairSecond)) refusal = text::partyPairWithMercenary;
  }
  for (const int no : heroForce) {
    if (!holds(members, no)) return text::partyForcedMissing;
  }
  return refusal;
}

std::int64_t partyPower(const std::vector<int>& members, const std::vector<Candidate>& table) {
  std::int64_t power = 0;
  for (const int no : members) {
    if (const Candidate* entry = findCandidate(table, no)) power += entry->power.value_or(0);
  }
  return power;
}

GridPlace gridPlace(std::size_t k, double rowStep) {
  // The integer division picks the row: entry 5 with a step of 55 falls in column 1, row 1, at x
  // 90, y 85.
  return {.x = 35 + 55.0 * static_cast<double>(k % 4), .y = 30 + rowStep * static_cast<double>(k / 4)};
}

double slotX(int index) { return 32 + 50.0 * index; }

double SlotRow::x(int index) const {
  constexpr double kPanelMiddle = 160;
  if (sixthPlace) return slotX(index);
  // Half the row's width is taken off on each side of 160: three slots stand at 110, 160 and 210,
  // five run from 60 to 260. Dividing by 2.0 keeps the half step an even count needs.
  return kPanelMiddle + 50.0 * (index - (count - 1) / 2.0);
}

}  // namespace hm
