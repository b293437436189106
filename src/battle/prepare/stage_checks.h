// The stage screen's decisions, as plain functions: whether the start button lets the player on to the party, which
// raid buttons are live and which offer the VIP window, how many runs the chooser allows, and where the drop icons
// and the raid results stand.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/prepare/stage_info.h"
#include "core/posts.h"
#include "text/ids.h"

namespace hm {

// What the player holds, as far as the screen tests it.
struct PlayerStanding {
  int stamina = 0;
  int level = 0;
  int vipLv = 0;
};

// The start button: a notice, or the party screen.
struct StartVerdict {
  std::optional<TextId> notice;
  std::vector<std::string> arguments;
  double noticeWidth = 220;
  // Short of stamina: the refill the top bar sells follows the notice, so the player can go on at once.
  bool offerStamina = false;
  std::optional<PartyRequest> party;
};
StartVerdict startVerdict(const StageInfo& stage, StageKind kind, int rules, const PlayerStanding& player);

// The VIP window a grey button opens: the server's text, or the game's with the level.
struct VipOffer {
  std::optional<std::string> serverText;
  TextId fallback{};
  int level = 0;
};

struct RaidButton {
  bool live = false;
  std::optional<VipOffer> vip;  // only for a button that is not live
};

struct RaidButtons {
  RaidButton once, ten, chooser;
};
RaidButtons raidButtons(const StageInfo& stage, int tickets, int vipLv);

enum class RaidChoice { once, ten, chooser };
enum class RaidRefusal { none, stamina, tickets };
// A live raid button's tests before anything is sent.
RaidRefusal raidRefusal(RaidChoice choice, const StageInfo& stage, int tickets, int stamina);

// The chooser's largest count: what the stamina pays for, at most 30, at most the tickets, and on an elite stage at
// most the chances left. A stage that costs nothing sets no stamina bound.
int raidMaximum(int stamina, int staminaCost, int tickets, bool elite, int chance);
// The count the chooser opens with: the one confirmed last time, held between 1 and the maximum, else the maximum.
int raidStartCount(int maximum, const std::optional<std::string>& lastRaid);

inline constexpr int kRaidCountCap = 30;

// Where icons of a centred row stand: x offsets from the row's centre for `count` places `spacing` apart.
std::vector<double> centredRow(int count, double spacing);

struct IconPlace {
  double x = 0;
  double y = 0;
  double size = 38;
};
// Up to seven drops stand in one row of large icons; more stand six to a row in small ones.
std::vector<IconPlace> dropPlaces(int count, double centreX, double rowY);

// How far the next raid run starts below this one.
double raidRunAdvance(std::size_t items);

}  // namespace hm
