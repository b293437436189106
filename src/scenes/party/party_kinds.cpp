/*
 * Holds a fixed table of battle kinds and the lookups that read it. A screen resolves its kind
 * once by name, then passes the row back in to get the saved column, the women-only rule and the
 * battle request. The functions keep no state, so the row and the arguments decide every result.
 * The column is worked out first, because the battle request carries it along as the party to
 * read.
 */
#include "scenes/party/party_kinds.h"

#include <array>

#include "base/numbers.h"
#include "core/routes/battle.h"
#include "core/routes/campaign.h"
#include "core/routes/events.h"
#include "core/routes/guild.h"

namespace hm {
namespace {

// A row sets just the fields that differ from the struct's defaults, so one without `limit` takes
// 5 heroes and one without `endScene` (both defences that leave it out) has no battle exit.
// Designated initialisers must follow the order in which the struct declares its fields. Row order
// carries no meaning, since the search goes by name.
constexpr std::array kKinds{
    PartyKindRow{.kind = PartyKind::campaign,
                 .name = "campaign",
                 .column = "campaign",
                 .mercenaries = true,
                 .fallback = routes::mode_map,
                 .backTo = routes::mode_battle_prepare,
                 .endScene = routes::mode_map},
    PartyKindRow{.kind = PartyKind::trial,
                 .name = "trial",
                 .column = "trial",
                 .numbered = true,
                 .mercenaries = true,
                 .fallback = routes::mode_trial,
                 .backTo = routes::mode_trial,
                 .endScene = routes::mode_trial},
    PartyKindRow{.kind = PartyKind::timeRift,
                 .name = "timeRift",
                 .column = "timeRift",
                 .numbered = true,
                 .mercenaries = true,
                 .fallback = routes::mode_exgate,
                 .backTo = routes::mode_exgate,
                 .endScene = routes::mode_exgate},
    PartyKindRow{.kind = PartyKind::crusade,
                 .name = "crusade",
                 .column = "crusade",
                 .mercenaries = true,
                 .fallback = routes::mode_crusade,
                 .backTo = routes::mode_crusade,
                 .endScene = routes::mode_crusade},
    PartyKindRow{.kind = PartyKind::challenge,
                 .name = "challenge",
                 .column = "challenge",
                 .fallback = routes::mode_challenge,
                 .backTo = routes::mode_challenge,
                 .endScene = routes::mode_challenge},
    PartyKindRow{.kind = PartyKind::guildDefense,
                 .name = "guildDefense",
                 .column = "guildDefense",
                 .fallback = routes::mode_guild,
                 .backTo = routes::mode_guild,
                 .backSlide = Slide::right,
                 .endScene = routes::mode_guild},
    PartyKindRow{.kind = PartyKind::arena,
                 .name = "arena",
                 .column = "arena",
                 .fallback = routes::mode_arena,
                 .backTo = routes::mode_arena,
                 .backSlide = Slide::right,
                 .endScene = routes::mode_arena},
    PartyKindRow{.kind = PartyKind::arenaDefense,
                 .name = "arenaDefense",
                 .column = "arenaDefense",
                 .fallback = routes::mode_arena,
                 .backTo = routes::mode_arena,
                 .backSlide = Slide::right},
    PartyKindRow{.kind = PartyKind::cave,
                 .name = "cave",
                 .column = "cave",
                 .limit = 3,
                 .fallback = routes::mode_cave,
                 .backTo = routes::mode_cave,
                 .backSlide = Slide::right,
                 .endScene = routes::mode_cave},
    PartyKindRow{.kind = PartyKind::caveDefense,
                 .name = "caveDefense",
                 .column = "caveDefense",
                 .limit = 3,
                 .fallback = routes::mode_cave,
                 .backTo = routes::mode_cave,
                 .backSlide = Slide::right},
};

}  // namespace

// Compares the exact spelling, case included. The pointer leads into the constant table, so it
// stays valid for the whole run and the caller must not free it. Null means the name has no row,
// and callers have to test for it before reading one.
const PartyKindRow* partyKindNamed(std::string_view name) {
  for (const PartyKindRow& row : kKinds) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

std::string partyColumn(const PartyKindRow& row, std::optional<int> rules) {
  std::string column(row.column);
  if (!row.numbered) return column;
  // Rules 1 and 2 have columns of their own, and everything else shares the third: for the trial,
  // 2 gives "trial2", while 3, 4 and a missing rule all give "trial3".
  const int rule = rules.value_or(0);
  return column + std::to_string(rule == 1 || rule == 2 ? rule : 3);
}

// Tests the rule itself and not the column, because rule 4 shares column 3 with rule 3 yet must
// stay open to all. A missing rule compares unequal to 3, so it bars nobody either.
bool womenOnly(const PartyKindRow& row, std::optional<int> rules) {
  return (row.kind == PartyKind::trial || row.kind == PartyKind::timeRift) && rules == 3;
}

BattleRequest battlePostFor(const PartyKindRow& row, const std::string& stage, const std::string& column,
                            std::optional<Mercenary> mercenary) {
  BattleRequest post{.mode = std::string(row.name), .cid = stage, .endScene = row.endScene, .referencePt = column};
  // A hired hero passed for a kind without mercenaries is dropped here.
  if (row.mercenaries) post.mercenary = mercenary;
  if (row.kind == PartyKind::campaign) {
    post.endScenePost.replayMode = routes::mode_battle_prepare;
    post.endScenePost.replayKind = "campaign";
    // A stage that does not read as a number is sent as 0.
    post.endScenePost.replayStage = toInt(stage).value_or(0);
  }
  if (row.kind == PartyKind::cave) post.endScenePost.view = "atk";
  return post;
}

}  // namespace hm
