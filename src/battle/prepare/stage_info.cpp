/*
 * Turns stage replies into StageInfo records, writes the requests for them, and ties stage kinds
 * to their names and fallback routes. readStageInfo does the main reading: it gives plain fields a
 * default, keeps others as optionals so that a missing value can be told apart, and passes enemies
 * and drops through byPosition to put them in order. The guild defense reply goes through the same
 * reader once its refusal words are ruled out.
 */
#include "battle/prepare/stage_info.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/json.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "core/net/payload.h"
#include "core/net/reply_words.h"
#include "core/routes/campaign.h"
#include "core/routes/events.h"
#include "core/routes/guild.h"

namespace hm {
namespace {

struct KindRow {
  StageKind kind;
  std::string_view name;
  Route fallback;
};

// Lookups by kind and by name both read this table, so a new kind needs its row here to be found
// by either.
constexpr std::array kKinds{
    KindRow{StageKind::campaign, "campaign", routes::mode_map},
    KindRow{StageKind::challenge, "challenge", routes::mode_challenge},
    KindRow{StageKind::trial, "trial", routes::mode_trial},
    KindRow{StageKind::timeRift, "timeRift", routes::mode_exgate},
    KindRow{StageKind::crusade, "crusade", routes::mode_crusade},
    KindRow{StageKind::guildDefense, "guildDefense", routes::mode_guild},
};

const KindRow& rowOf(StageKind kind) {
  for (const KindRow& row : kKinds) {
    if (row.kind == kind) return row;
  }
  // A kind without a row is treated as the first one, campaign, so the order of the table matters.
  return kKinds.front();
}

// Null stays empty instead of becoming "", which lets a VIP offer fall back to the game's own
// text.
std::optional<std::string> optionalText(const Json& value) {
  if (value.isNull()) return std::nullopt;
  return value.text("");
}

// A value that is no list gives an empty optional, while an empty list gives an empty vector.
// Entries that are not integers are dropped.
std::optional<std::vector<int>> heroList(const Json& value) {
  const Json list = value.decoded();
  if (!list.isArray()) return std::nullopt;
  std::vector<int> heroes;
  for (const Json& hero : list.items()) {
    if (const std::optional<int> no = hero.integer()) heroes.push_back(*no);
  }
  return heroes;
}

// The entries of a map keyed by position ("1", "2" ...), in the order of their positions; a list counts as keyed by
// its order.
std::vector<const Json*> byPosition(const Json& map) {
  // The pointers lead into `map`, so the caller must keep it alive for as long as it uses them.
  std::vector<std::pair<int, const Json*>> entries;
  if (map.isArray()) {
    int position = 0;
    for (const Json& item : map.items()) entries.emplace_back(++position, &item);
  } else {
    for (const Json::Member& member : map.members()) {
      // Members whose key is not a number are left out.
      if (const std::optional<std::int64_t> position = toInt64(member.key))
        entries.emplace_back(static_cast<int>(*position), &member.value);
    }
  }
  // Positions compare as numbers, so "10" comes after "2"; equal positions keep the order they
  // came in.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const Json*> ordered;
  for (const auto& entry : entries) ordered.push_back(entry.second);
  return ordered;
}

}  // namespace

// The name must match exactly; an unknown one gives no kind, with no fallback to campaign.
std::optional<StageKind> stageKindNamed(std::string_view name) {
  for (const KindRow& row : kKinds) {
    if (row.name == name) return row.kind;
  }
  return std::nullopt;
}

std::string_view stageKindName(StageKind kind) { return rowOf(kind).name; }
Route fallbackRoute(StageKind kind) { return rowOf(kind).fallback; }

// Reads "dsoul_3_2" as a soul of rank 3 and kind 2, and "1200" as item 1200. A rank below 1 is
// raised to 1, but a kind outside 1 to 6, or an item of 0 or less, gives nothing.
std::optional<StageDrop> readStageDrop(std::string_view entry) {
  if (entry.find("dsoul") != std::string_view::npos) {
    const std::vector<std::string> pieces = split(entry, "_");
    if (pieces.size() < 3) return std::nullopt;
    const std::optional<std::int64_t> rank = toInt64(pieces[1]);
    const std::optional<std::int64_t> kind = toInt64(pieces[2]);
    if (!rank || !kind || *kind < 1 || *kind > 6) return std::nullopt;
    return StageDrop{.soulKind = static_cast<int>(*kind),
                     .soulRank = static_cast<int>(std::max<std::int64_t>(1, *rank))};
  }
  const std::optional<std::int64_t> item = toInt64(entry);
  if (!item || *item <= 0) return std::nullopt;
  return StageDrop{.item = static_cast<int>(*item)};
}

std::optional<StageInfo> readStageInfo(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  // Only a reply that is not a JSON object is refused; none of the fields below is required.
  if (!parsed || !parsed->isObject()) return std::nullopt;
  const Json& r = *parsed;
  StageInfo info{
      .stageno = r["stageno"].isNumber() ? std::to_string(r["stageno"].int64(0)) : r["stageno"].text(""),
      .name = r["name"].text(""),
      .type = r["type"].integer(0),
      .star = r["star"].integer(0),
      .info = r["info"].text(""),
      .level = r["level"].integer(0),
      .chance = r["chance"].integer(0),
      .eliteReset = r["eliteReset"].integer(0),
      .eliteRe = r["eliteRe"].integer(),
      .eliteReTxt = optionalText(r["eliteReTxt"]),
      .stamina = r["stamina"].integer(0),
      .raidcnt = r["raidcnt"].integer(0),
      .raid = r["raid"].integer(0),
      .raidlv1 = r["raidlv1"].integer(),
      .raidtxt1 = optionalText(r["raidtxt1"]),
      .raidlv10 = r["raidlv10"].integer(),
      .raidtxt10 = optionalText(r["raidtxt10"]),
      .heroNG = heroList(r["heroNG"]),
      .heroForce = heroList(r["heroForce"]),
  };
  // Held in a variable because byPosition returns pointers into it; a temporary would be gone
  // before the loop body reads them. The drops below need the same.
  const Json enemies = r["enemy"].decoded();
  for (const Json* enemy : byPosition(enemies)) {
    info.enemies.push_back({.no = (*enemy)["no"].integer(0),
                            .lv = (*enemy)["lv"].integer(0),
                            .rank = (*enemy)["rank"].integer(0),
                            .color = (*enemy)["color"].integer(1)});
  }
  const Json drops = r["drop"].decoded();
  for (const Json* drop : byPosition(drops)) {
    // A number becomes text first, so readStageDrop has one form to read. An entry it cannot read
    // is skipped and the rest are kept.
    const std::string entry = drop->isNumber() ? std::to_string(drop->int64(0)) : drop->text("");
    if (std::optional<StageDrop> read = readStageDrop(entry)) info.drops.push_back(*read);
  }
  return info;
}

std::string CampaignStageAsk::payload() const {
  // The hm:: is needed, since the plain name would find this member instead of the free function.
  // A mini stage goes out as `no` under "info", the others as `cid` under "prepare".
  if (mini) return hm::payload({{"t", "info"}, {"mid", aid}, {"no", stage}});
  return hm::payload({{"t", "prepare"}, {"mid", aid}, {"cid", stage}});
}

std::string EventStageAsk::payload() const { return hm::payload({{"t", "prepare"}, {"mid", aid}, {"cid", stage}}); }

std::optional<GuildDefenseStage> GuildDefenseStageAsk::parse(std::string_view reply) {
  static constexpr std::array<std::pair<std::string_view, TextId>, 4> kWords{{
      {"no start", text::guildDefenseNotStarted},
      {"finish", text::guildDefenseFinished},
      {"no data", text::guildDefenseNoData},
      {"dead", text::guildDefenseFallen},
  }};
  // The words are tested before the reader, which would give nothing for them, as they are no JSON
  // object, and the reason for the refusal would be lost.
  for (const auto& [word, notice] : kWords) {
    if (replySays(reply, word)) return GuildDefenseStage{.refusal = notice};
  }
  std::optional<StageInfo> info = readStageInfo(reply);
  if (!info) return std::nullopt;
  return GuildDefenseStage{.info = std::move(*info)};
}

}  // namespace hm
