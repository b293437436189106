/*
 * Decides what the stage screen allows and where its icons stand, from plain values and without
 * touching the screen or the server. raidButtons settles how the raid buttons are drawn,
 * raidRefusal tests a tap on a live one, and raidMaximum and raidStartCount give the counter its
 * upper bound and opening value.
 */
#include "battle/prepare/stage_checks.h"

#include <algorithm>

#include "base/numbers.h"

namespace hm {
namespace {

// A player at VIP 0 counts as below every level, even a level of 0.
bool belowVip(int vipLv, int level) { return vipLv <= 0 || vipLv < level; }

bool spentElite(const StageInfo& stage) { return stage.elite() && stage.chance <= 0; }

VipOffer offer(const std::optional<std::string>& text, TextId fallback, int level) {
  return {.serverText = text, .fallback = fallback, .level = level};
}

}  // namespace

// The first test that fails gives the notice: stamina, then elite chances, then level.
StartVerdict startVerdict(const StageInfo& stage, StageKind kind, int rules, const PlayerStanding& player) {
  if (stage.stamina > player.stamina) return {.notice = text::staminaShort, .offerStamina = true};
  if (spentElite(stage)) return {.notice = text::eliteNoChance};
  const std::string kindName(stageKindName(kind));
  // These three kinds skip the level test, and their request carries no hero lists.
  if (kind == StageKind::trial || kind == StageKind::timeRift || kind == StageKind::challenge)
    return {.party = PartyRequest{.kind = kindName, .stage = stage.stageno, .rules = rules}};
  if (stage.level > player.level)
    return {.notice = text::levelTooLow, .arguments = {std::to_string(stage.level)}, .noticeWidth = 280};
  return {.party = PartyRequest{.kind = kindName,
                                .stage = stage.stageno,
                                .heroNG = stage.heroNG.value_or(std::vector<int>{}),
                                .heroForce = stage.heroForce.value_or(std::vector<int>{})}};
}

RaidButtons raidButtons(const StageInfo& stage, int tickets, int vipLv) {
  RaidButtons buttons;
  if (spentElite(stage)) {
    buttons.once.live = false;
  } else if (stage.raid >= 1 && tickets >= 1) {
    buttons.once.live = true;
  } else if (stage.raidlv1 && belowVip(vipLv, *stage.raidlv1) && tickets <= 0) {
    buttons.once.vip = offer(stage.raidtxt1, text::raidOnceNeedsVip, *stage.raidlv1);
  }
  // Fewer than ten tickets keep this button grey, while the chooser below is live without them and
  // leaves the refusal to raidRefusal.
  if (stage.raid >= 10 && !stage.elite() && tickets >= 10) {
    buttons.ten.live = true;
  } else if (!stage.elite() && stage.raidlv10 && belowVip(vipLv, *stage.raidlv10)) {
    buttons.ten.vip = offer(stage.raidtxt10, text::raidTenNeedsVip, *stage.raidlv10);
  }
  if (spentElite(stage)) {
    buttons.chooser.live = false;
  } else if (stage.raid >= 10) {
    buttons.chooser.live = true;
  } else if (stage.raidlv10 && belowVip(vipLv, *stage.raidlv10)) {
    buttons.chooser.vip = offer(stage.raidtxt10, text::raidTenNeedsVip, *stage.raidlv10);
  }
  return buttons;
}

RaidRefusal raidRefusal(RaidChoice choice, const StageInfo& stage, int tickets, int stamina) {
  switch (choice) {
    case RaidChoice::once:
      if (stamina < stage.stamina) return RaidRefusal::stamina;
      if (tickets < 1) return RaidRefusal::tickets;
      return RaidRefusal::none;
    case RaidChoice::ten:
      if (stamina < 10 * stage.stamina) return RaidRefusal::stamina;
      if (tickets < 10) return RaidRefusal::tickets;
      return RaidRefusal::none;
    case RaidChoice::chooser:
      // Tickets come first here, unlike the other two choices, so a player short of both is told
      // about the tickets.
      if (tickets < 1) return RaidRefusal::tickets;
      if (stamina < stage.stamina) return RaidRefusal::stamina;
      return RaidRefusal::none;
  }
  return RaidRefusal::none;
}

int raidMaximum(int stamina, int staminaCost, int tickets, bool elite, int chance) {
  int maximum = kRaidCountCap;
  // A cost of 0 must skip the division. With 20 stamina at 6 a run the bound is 3, and an elite
  // stage with 2 chances left lowers it to 2.
  if (staminaCost > 0) maximum = std::min(maximum, stamina / staminaCost);
  maximum = std::min(maximum, tickets);
  if (elite) maximum = std::min(maximum, chance);
  return maximum;
}

int raidStartCount(int maximum, const std::optional<std::string>& lastRaid) {
  if (!lastRaid) return maximum;
  const std::optional<int> last = toInt(*lastRaid);
  // A saved text that is no number counts as no saved count.
  if (!last || *last >= maximum) return maximum;
  // A count of 0 or less would ask the server for no run at all.
  return std::max(1, *last);
}

std::vector<double> centredRow(int count, double spacing) {
  std::vector<double> offsets;
  // Three places 40 apart give -40, 0 and 40, two give -20 and 20, and a count of 0 gives an empty
  // list.
  for (int i = 0; i < count; ++i) offsets.push_back((i - (count - 1) / 2.0) * spacing);
  return offsets;
}

std::vector<IconPlace> dropPlaces(int count, double centreX, double rowY) {
  std::vector<IconPlace> places;
  if (count <= 7) {
    for (const double dx : centredRow(count, 40)) places.push_back({.x = centreX + dx, .y = rowY, .size = 38});
    return places;
  }
  const std::vector<double> columns = centredRow(6, 28);
  for (int p = 0; p < count; ++p) {
    // The eighth drop (p = 7) takes the second column of the second row, 42 left of the centre at
    // rowY + 21. A short last row fills from the left and is not centred anew.
    places.push_back(
        {.x = centreX + columns[static_cast<std::size_t>(p % 6)], .y = rowY - 4 + 25.0 * (p / 6), .size = 24});
  }
  return places;
}

// A sixth item opens a second row in showRun, 48 below the first, hence the extra 50.
double raidRunAdvance(std::size_t items) { return items > 5 ? 150 : 100; }

}  // namespace hm
