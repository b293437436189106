// What the server tells of one stage before it is fought: its name and stars, the level and stamina it needs, the
// elite chances, the enemies and drops, and what raids it allows. Read once from the reply; numbers may come as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/request.h"
#include "core/route.h"
#include "text/ids.h"

namespace hm {

enum class StageKind { campaign, challenge, trial, timeRift, crusade, guildDefense };

std::optional<StageKind> stageKindNamed(std::string_view name);
std::string_view stageKindName(StageKind kind);
// Where the return button leads when the back stack holds nothing below this screen.
Route fallbackRoute(StageKind kind);

struct StageEnemy {
  int no = 0;  // a hero master number; one the master lacks leaves its place empty
  int lv = 0;
  int rank = 0;
  int color = 1;
};

// An item, or a dragon soul of a kind (1 to 6) and a rank.
struct StageDrop {
  int item = 0;
  int soulKind = 0;  // 0: an item
  int soulRank = 1;

  bool soul() const { return soulKind > 0; }
  // The soul kinds are shown as the souls 30000 to 30005.
  int pictureItem() const { return soul() ? 29999 + soulKind : item; }
};

struct StageInfo {
  std::string stageno;
  std::string name;
  int type = 0;  // -1 a mini stage, 1 an elite stage
  int star = 0;
  std::string info;
  int level = 0;
  int chance = 0;
  int eliteReset = 0;
  std::optional<int> eliteRe;
  std::optional<std::string> eliteReTxt;
  std::vector<StageEnemy> enemies;
  std::vector<StageDrop> drops;
  int stamina = 0;
  int raidcnt = 0;
  int raid = 0;
  std::optional<int> raidlv1;
  std::optional<std::string> raidtxt1;
  std::optional<int> raidlv10;
  std::optional<std::string> raidtxt10;
  std::optional<std::vector<int>> heroNG;
  std::optional<std::vector<int>> heroForce;

  bool mini() const { return type == -1; }
  bool elite() const { return type == 1; }
};

// Nothing for a reply that is no record.
std::optional<StageInfo> readStageInfo(std::string_view reply);
// "dsoul_<rank>_<kind>", or an item number; nothing for anything else.
std::optional<StageDrop> readStageDrop(std::string_view entry);

// The stage record of a campaign stage (t@prepare) or of a map node (t@info).
struct CampaignStageAsk : Request<"new_campaign.php", readStageInfo> {
  int aid = 0;
  std::string stage;
  bool mini = false;
  std::string payload() const;
};

// The record of a stage of the event screens, each of which answers t@prepare in its own script.
struct EventStageAsk {
  using Reply = StageInfo;
  int aid = 0;
  std::string stage;
  std::string payload() const;
  static std::optional<StageInfo> parse(std::string_view reply) { return readStageInfo(reply); }
};
struct ChallengeStageAsk : EventStageAsk {
  static constexpr std::string_view script = "challenge.php";
};
struct TrialStageAsk : EventStageAsk {
  static constexpr std::string_view script = "trial.php";
};
struct RiftStageAsk : EventStageAsk {
  static constexpr std::string_view script = "timeRift.php";
};

// The guild's defence answers a word when the stage cannot be fought now.
struct GuildDefenseStage {
  std::optional<TextId> refusal;  // the notice; the screen then goes back to the guild
  StageInfo info;
};
struct GuildDefenseStageAsk : EventStageAsk {
  using Reply = GuildDefenseStage;
  static constexpr std::string_view script = "guild_defense.php";
  static std::optional<GuildDefenseStage> parse(std::string_view reply);
};

}  // namespace hm
