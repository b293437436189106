// The post that each screen is entered with. A post is the only thing that passes from one screen to the next; what
// else they share lives in the game's state (game.h).
//
// A screen whose post is not listed here takes `NoPost`. A family that adds a screen with a post of its own adds the
// struct here, beside the others, so that the back stack can hold it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/route.h"

namespace hm {

struct NoPost {
  bool operator==(const NoPost&) const = default;
};

// Server choice, entered from the loading time-out and the title.
struct ServerChoicePost {
  bool skip = false;
  bool operator==(const ServerChoicePost&) const = default;
};

// Where a battle's way out leads when the screen that started it asks for more than its end scene: what the end
// scene opens on and, for a stage the result screen can fight again, where its repeat button goes.
struct BattleEndPost {
  std::string view;                 // "atk": the potion cave opens on its raids
  std::string result;               // the grand arena's match: "win" or "lose"
  std::optional<Route> replayMode;  // the repeat button's scene
  std::string replayKind;           // and the stage it reopens
  int replayStage = 0;
  bool operator==(const BattleEndPost&) const = default;
};

// A hired guild hero: its owner's account and its number.
struct Mercenary {
  std::int64_t mid = 0;
  int no = 0;
  bool operator==(const Mercenary&) const = default;
};

// A battle, as the screen that starts it names it; the battle returns to `endScene` with `endScenePost` when it is
// over. Every field may be left out; the battle fills in what it must.
struct BattleRequest {
  std::string mode;  // the battle kind: "campaign", "demo" ...
  // The stage (campaign, trial ...), the opponent's account (arena, cave, mock, crusade), "stage-difficulty"
  // (challenge), the guild (guild war), 0 for a replay; empty when the sender gives none.
  std::string cid;
  std::optional<Route> endScene;
  BattleEndPost endScenePost;
  std::string referencePt;  // the party column; empty: the column named like the kind
  std::optional<Mercenary> mercenary;
  std::optional<int> wave;  // grand arena: which of the three teams fights
  std::optional<std::int64_t> replayID, lookID, gid, did, eid;
  std::optional<int> line, type;  // guild war: the battle line, and 1 when the own guild is side A
  bool opening = false;           // the first campaign battle's opening presentation
  bool operator==(const BattleRequest&) const = default;
};

// A developer's fight: a battle set up from unit records as harrowmere-sim reads them, with the controls shown and
// no server; it stays on its last frame. Reached only from the driver.
struct FightPost {
  std::string setup;  // the setup's JSON text
  bool operator==(const FightPost&) const = default;
};

// The stage information screen: which stage of which kind, and how its opener wants it back.
struct PrepareRequest {
  // "campaign", "challenge", "trial", "timeRift", "crusade" or "guildDefense".
  std::string kind = "campaign";
  // A campaign stage or map node; a challenge's number, "-" and difficulty; a trial or rift entry.
  std::string stage;
  bool mini = false;  // campaign: a map node rather than a stage of its list
  int rules = 0;      // trial, rift and challenge: handed on to the party screen
  // The map's stage list, or the challenge, to open again when the player comes back.
  std::optional<int> listStage;
  bool operator==(const PrepareRequest&) const = default;
};

// A hero's state on a crusade, each out of 100.
struct CrusadeHeroState {
  int hp = 100;
  int energy = 100;
  bool operator==(const CrusadeHeroState&) const = default;
};

// The party screen before a battle: the kind and its stage or opponent (for the cave's defence, the party the cave
// holds), for campaign stages the heroes barred and those required; for trials, rifts and challenges the rule, which
// picks the party; for a crusade each hero's state.
struct PartyRequest {
  std::string kind;
  std::string stage;
  std::vector<int> heroNG;
  std::vector<int> heroForce;
  std::optional<int> rules;
  std::map<int, CrusadeHeroState> heroStates;
  bool operator==(const PartyRequest&) const = default;
};

// The shop, opened at one of its counters: "rare" or "exchange"; empty for the ordinary shop.
struct ShopPost {
  std::string counter;
  bool operator==(const ShopPost&) const = default;
};

// The campaign map: the chapter to show, the stage a quest or source sent the player to with its node's place on
// the strip, and the node whose stage list opens at once (the way back from a stage).
struct MapTarget {
  int stage = 0;
  double x = 0;
  double y = 0;
  bool operator==(const MapTarget&) const = default;
};
struct MapPost {
  std::optional<int> chapter;
  std::optional<MapTarget> target;
  std::optional<int> viewStage;
  bool operator==(const MapPost&) const = default;
};

// The challenge stages: the stage whose window opens at once (the way back from its stage screen).
struct ChallengePost {
  std::optional<int> viewStage;
  bool operator==(const ChallengePost&) const = default;
};

// The rankings, opened at a tab: "arena", "garena" or "gvg"; empty for the arena.
struct RankingPost {
  std::string def;
  bool operator==(const RankingPost&) const = default;
};

// The guild scene: "chat" opens the chat after every reload of the visit; anything else opens nothing.
struct GuildPost {
  std::string def;
  bool operator==(const GuildPost&) const = default;
};

// The grand arena's three teams: the defence teams ("defense", with the server's texts of them) or the teams that
// attack one opponent (any other type, with his account). Absent texts come from the device's saved teams.
struct GrandPartyRequest {
  std::string type = "defense";
  std::int64_t mid = 0;
  std::optional<std::string> party;
  std::optional<std::string> ds;
  bool operator==(const GrandPartyRequest&) const = default;
};

using Post = std::variant<NoPost, ServerChoicePost, BattleRequest, BattleEndPost, FightPost, PrepareRequest,
                          PartyRequest, ShopPost, MapPost, RankingPost, GuildPost, GrandPartyRequest, ChallengePost>;

}  // namespace hm
