/*
 * Turns server replies into the structs the scenes use, and builds the two payloads that carry a
 * list of used items. Each reader returns nullopt when the reply is no readable object or lacks a
 * field the caller can't do without; lesser fields fall back to a default or stay empty. The small
 * helpers read the per-colour tables of the improvement reply.
 */
#include "scenes/heroes/item_requests.h"

#include "base/json.h"
#include "base/numbers.h"
#include "core/net/payload.h"
#include "core/net/reply_object.h"

namespace hm {

// The count is required and may be 0, but a negative one voids the reply. The gold stays empty
// when the reply does not give it, so the caller must not take that for 0 gold.
std::optional<Traded> readTraded(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  const std::optional<std::int64_t> qty = (*r)["qty"].int64();
  if (!qty || *qty < 0) return std::nullopt;
  return Traded{.qty = *qty, .money = (*r)["money"].int64()};
}

namespace {

// A table by colour, keyed by the colour as text or listed from colour 1.
template <class Value, class Read>
std::map<int, Value> byColour(const Json& table, Read read) {
  std::map<int, Value> values;
  if (table.isObject()) {
    for (const auto& member : table.members()) {
      // Keys that are no number are skipped. A list [10, 20] becomes {1: 10, 2: 20}, the same as
      // an object with keys "1" and "2".
      if (const std::optional<int> colour = toInt(member.key)) values[*colour] = read(member.value);
    }
  } else {
    for (std::size_t at = 0; at < table.items().size(); ++at) values[static_cast<int>(at) + 1] = read(table.at(at));
  }
  return values;
}

double numberOf(const Json& value) { return value.number(0); }

std::vector<double> needsOf(const Json& list) {
  std::vector<double> needs;
  for (const Json& need : list.items()) {
    const std::optional<double> value = need.number();
    // Stops at the first entry that is not a positive number instead of skipping it, so that each
    // need keeps its level's position: [100, 200, 0, 300] gives {100, 200}.
    if (!value || *value <= 0) break;
    needs.push_back(*value);
  }
  return needs;
}

}  // namespace

std::optional<PotionUsed> readPotion(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  PotionUsed used{.item = (*r)["item"]["no"].integer(0), .qty = (*r)["item"]["qty"].int64(0)};
  // A missing item number reads as 0 and voids the reply, while a missing count reads as 0 and
  // passes.
  if (used.item <= 0 || used.qty < 0) return std::nullopt;
  for (const auto& member : (*r)["herolv"].members()) {
    const std::optional<int> no = toInt(member.key);
    const std::optional<int> before = member.value["bLv"].integer(), after = member.value["aLv"].integer();
    const std::optional<std::int64_t> exp = member.value["aexp"].int64();
    // An incomplete hero entry is dropped without voiding the rest, so heroes can come back empty
    // even though potions were taken.
    if (!no || !before || !after || !exp) continue;
    used.heroes.push_back({*no, *before, *after, *exp, member.value["power"].int64()});
  }
  return used;
}

std::optional<ChoiceReply> readImproveChoice(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  // The slot object and a positive hero number are the two things required; level, rank and colour
  // default to 1.
  if (!r || !(*r)["slot"].isObject()) return std::nullopt;
  ChoiceReply choice{.no = (*r)["no"].integer(0),
                     .lv = (*r)["lv"].integer(1),
                     .rank = (*r)["rank"].integer(1),
                     .color = (*r)["color"].integer(1)};
  if (choice.no <= 0) return std::nullopt;
  for (std::size_t at = 0; at < choice.slots.size(); ++at) {
    // The reply names the slots "1" to "6", stored at 0 to 5. A slot that is absent or has number
    // 0 keeps no empty, and negative level or exp is raised to 0.
    const Json& slot = (*r)["slot"][std::to_string(at + 1)];
    SlotEntry& entry = choice.slots[at];
    if (const std::optional<int> no = slot["no"].integer(); no && *no > 0) entry.no = *no;
    entry.lv = std::max(0, slot["lv"].integer(0));
    entry.exp = std::max(0.0, slot["exp"].number(0));
    entry.color = slot["color"].integer(0);
    entry.gem = slot["gem"].int64(0);
  }
  const Json& exp = (*r)["exp"];
  choice.exp.table = byColour<std::vector<double>>(exp["table"], needsOf);
  choice.exp.gold = byColour<double>(exp["gold"], numberOf);
  choice.exp.up = byColour<double>(exp["up"], numberOf);
  choice.exp.color = byColour<double>(exp["color"], numberOf);
  choice.exp.type10 = byColour<double>(exp["type"]["10"], numberOf);
  return choice;
}

std::string ImproveAsk::payload() const {
  // With materials chosen the gem field is not sent, whatever it holds. The hm:: is needed because
  // the bare name payload would find this member function.
  if (use.empty()) {
    return hm::payload({{"t", "improve"}, {"mid", aid}, {"hid", hero}, {"slot", slot}, {"gem", gem}});
  }
  const std::string list = useListText(use);
  return hm::payload({{"t", "improve"}, {"mid", aid}, {"hid", hero}, {"slot", slot}, {"use", list}});
}

std::optional<Improved> readImprove(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  const std::optional<int> alv = (*r)["alv"].integer();
  // The new level is the one required field; a missing exp reads as 0, and gold, gems and power
  // stay empty when not given.
  if (!alv) return std::nullopt;
  return Improved{.amoney = (*r)["amoney"].int64(),
                  .agem = (*r)["agem"].int64(),
                  .alv = *alv,
                  .aexp = (*r)["aexp"].number(0),
                  .power = (*r)["power"].int64()};
}

std::optional<double> readCompoundCheck(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  // A negative value is raised to 0, so nullopt means only that the reply could not be read.
  return std::max(0.0, (*r)["point"].number(0));
}

std::string CompoundAsk::payload() const {
  const std::string list = useListText(use);
  return hm::payload({{"t", "compound"}, {"mid", aid}, {"bds", base}, {"gold", gold}, {"use", list}});
}

std::optional<Compounded> readCompound(std::string_view reply) {
  const std::optional<Json> r = replyObjectOrText(reply);
  if (!r) return std::nullopt;
  // A reply without gold still counts as a success, with money left empty.
  return Compounded{.money = (*r)["money"].int64()};
}

}  // namespace hm
