/*
 * Turns a script's reply into gates and answers the questions the gate screen asks about them,
 * without drawing anything or keeping any state that changes. The two GateKind records carry what
 * differs between the trials and the rift, and the functions branch on their `rift` flag instead
 * of on names. Reading is lenient with single fields and rows, which fall back to defaults or are
 * skipped, but strict about the reply as a whole.
 */
#include "scenes/events/gate_rules.h"

#include <algorithm>
#include <array>

#include "base/json.h"
#include "base/strings.h"
#include "core/routes/events.h"
#include "scenes/events/event_replies.h"

namespace hm {
namespace {

// Item entries may arrive as numbers or as text, so 101 and "101" both become "101" and
// gateRewards has a single form to read.
std::string entryText(const Json& value) { return value.isNumber() ? std::to_string(value.int64(0)) : value.text(""); }

}  // namespace

// The record is a function static, so the reference stays valid for the rest of the program.
// GateScene depends on that, as it stores the reference and not a copy.
const GateKind& trialGates() {
  static const GateKind kind{.route = routes::mode_trial,
                             .script = "trial.php",
                             .stageKind = "trial",
                             .key = "trial",
                             .help = "trial",
                             .title = text::trialTitle,
                             .dailyTries = 5,
                             .rift = false};
  return kind;
}

const GateKind& riftGates() {
  static const GateKind kind{.route = routes::mode_exgate,
                             .script = "timeRift.php",
                             .stageKind = "timeRift",
                             .key = "exgate",
                             .help = "extragate",
                             .title = text::riftTitle,
                             .dailyTries = 2,
                             .rift = true};
  return kind;
}

std::optional<std::vector<RiftGate>> readGates(std::string_view reply) {
  auto parsed = Json::parse(reply);
  // A reply that is neither list nor object gives nullopt, while an empty list gives an empty
  // vector. The caller can thus tell a bad reply from having no gates.
  if (!parsed || !(parsed->isArray() || parsed->isObject())) return std::nullopt;
  std::vector<RiftGate> gates;
  for (const Json* row : entriesOf(*parsed)) {
    if (!row->isObject()) continue;
    const Json& r = *row;
    RiftGate gate{.no = r["no"].integer(0),
                  .name = r["name"].text(""),
                  .thum = r["thum"].text(""),
                  .open = r["open"].text(""),
                  .rules = r["rules"].integer(0),
                  .chanceNum = r["chanceNum"].integer(0),
                  .waittime = r["waittime"].int64(0)};
    for (const Json* item : entriesOf(r["item"])) gate.items.push_back(entryText(*item));
    for (const Json* level : entriesOf(r["data"])) {
      gate.data.push_back({.no = (*level)["no"].integer(0),
                           .difficulty = (*level)["difficulty"].integer(0),
                           .lv = (*level)["lv"].integer(0)});
    }
    gates.push_back(std::move(gate));
  }
  return gates;
}

std::vector<TextId> openDayTexts(std::string_view open) {
  // The table's order, not the text's, sets the order of the result. With '0' placed last, "06"
  // gives Saturday and then Sunday, and a digit written twice still adds its day once.
  static constexpr std::array<std::pair<char, TextId>, 7> kDays{{{'1', text::weekdayMon},
                                                                 {'2', text::weekdayTue},
                                                                 {'3', text::weekdayWed},
                                                                 {'4', text::weekdayThu},
                                                                 {'5', text::weekdayFri},
                                                                 {'6', text::weekdaySat},
                                                                 {'0', text::weekdaySun}}};
  std::vector<TextId> days;
  if (open == "open") return days;
  for (const auto& [digit, day] : kDays) {
    if (open.find(digit) != std::string_view::npos) days.push_back(day);
  }
  return days;
}

std::vector<GateReward> gateRewards(const std::vector<std::string>& items, bool rift) {
  std::vector<GateReward> rewards;
  for (const std::string& entry : items) {
    if (rift && entry.find("dsoul") != std::string::npos) {
      // The parts are read as name, rank and kind: "dsoul_3_2" gives rank 3 and kind 2, shown as
      // item 30001. A missing or unreadable rank becomes 1, and a missing kind becomes 0, which
      // adds no reward.
      const std::vector<std::string> parts = split(entry, "_");
      const int rank = parts.size() > 1 ? static_cast<int>(Json(parts[1]).integer().value_or(1)) : 1;
      const int kind = parts.size() > 2 ? static_cast<int>(Json(parts[2]).integer().value_or(0)) : 0;
      if (kind >= 1 && kind <= 6) rewards.push_back({.item = 30000 + kind - 1, .rank = rank, .soul = true});
      // The row ends here even when the kind was out of range, so entries after a soul are not
      // shown.
      break;
    }
    // An entry that yields no positive number is passed over without leaving a gap, so a reward's
    // index may differ from its entry's position.
    if (auto no = Json(entry).integer(); no && *no > 0) rewards.push_back({.item = static_cast<int>(*no)});
  }
  return rewards;
}

std::optional<GateRefusal> gateRefusal(const GateDifficulty& difficulty, int chanceNum, std::int64_t waitLeft,
                                       int teamLevel) {
  // The order decides which notice wins: a team of level 10 facing a difficulty of level 20 hears
  // about the level even when the tries are used up too. Equal levels pass.
  if (teamLevel < difficulty.lv) return GateRefusal{.notice = text::levelLocked, .level = difficulty.lv};
  if (chanceNum <= 0) return GateRefusal{.notice = text::gateNoTries};
  if (waitLeft > 0) return GateRefusal{.notice = text::coolingDownNotice};
  return std::nullopt;
}

int ruleHandedOn(const GateKind& kind, const RiftGate& gate) {
  // In the rift `gate.rules` plays no part here: gates 1 and 2 send their own number, and gate 3
  // sends 4.
  if (!kind.rift) return gate.rules;
  return gate.no == 3 ? 4 : gate.no;
}

std::optional<TextId> ruleText(int rules) {
  switch (rules) {
    case 1: return text::gateRule1;
    case 2: return text::gateRule2;
    case 3: return text::gateRule3;
    default: return std::nullopt;
  }
}

}  // namespace hm
