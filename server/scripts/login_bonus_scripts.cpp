// The login bonus: one gift a server day, the month's cells in order, and for a VIP player the last claimed cell's
// gift once more when that cell carries a double from his VIP level. A new month starts from its first cell.
#include <SQLiteCpp/Statement.h>

#include <array>
#include <string>

#include "server/clock.h"
#include "server/rules/player.h"
#include "server/scripts/reward_lists.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// The double of the last claimed cell: claimable, outstanding for a VIP level not yet reached, or none.
constexpr int kDoubleClaimable = 100;
constexpr int kDoubleOutstanding = 50;

// Takes month as 1 to 12; kDays.at throws for anything else. For February, 2024 gives 29
// (divisible by 4, not by 100), 2100 gives 28, and 2000 gives 29 (divisible by 400).
int daysIn(int year, int month) {
  static constexpr std::array kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays.at(static_cast<std::size_t>(month - 1));
}

// One player's bonus in the current month. claimed counts the cells taken, so it is also the index
// of the next cell due, and claimed - 1 is the last one taken. vipTaken speaks of that last cell
// only.
struct BonusState {
  ServerDate date;
  int claimed = 0;
  std::int64_t lastDay = 0;
  bool vipTaken = false;
  std::vector<Json> cells;  // this month's

  bool takenToday() const { return lastDay == date.day; }
  bool allTaken() const { return claimed >= static_cast<int>(cells.size()); }
  bool canClaim() const { return !takenToday() && !allTaken(); }
  // An index outside the month's cells answers 0, so with nothing claimed yet (index -1) there is
  // no double to offer.
  int vipdoubleOf(int index) const {
    return index >= 0 && index < static_cast<int>(cells.size())
               ? cells[static_cast<std::size_t>(index)]["vipdouble"].integer(0)
               : 0;
  }
  // With a last claimed cell whose vipdouble is 3, VIP level 2 gives kDoubleOutstanding and level
  // 3 gives kDoubleClaimable; once the double is taken the answer is 0.
  int doubleState(const Player& player) const {
    const int vipdouble = vipdoubleOf(claimed - 1);
    if (vipdouble <= 0 || vipTaken) return 0;
    return player.vipLevel >= vipdouble ? kDoubleClaimable : kDoubleOutstanding;
  }
};

BonusState loadState(Exchange& exchange, const Player& player) {
  BonusState state{.date = serverDate(exchange.now)};
  SQLite::Statement query(exchange.db, "SELECT month, claimed, lastDay, vipTaken FROM login_bonus WHERE mid = ?");
  query.bind(1, player.mid);
  if (query.executeStep()) {
    state.lastDay = query.getColumn(2).getInt64();
    // Only lastDay is carried over from another month. claimed and vipTaken keep their zero
    // defaults then, so the new month begins at cell 0 without any reset being written.
    if (query.getColumn(0).getInt() == state.date.monthKey()) {
      state.claimed = query.getColumn(1).getInt();
      state.vipTaken = query.getColumn(3).getInt() != 0;
    }
  }
  const std::vector<Json>& all = exchange.world.file("login_bonus")["cells"].items();
  // The file's cells are cut to the length of the month: 31 cells become 30 in April. A shorter
  // file is used whole, and allTaken then holds before the month ends.
  const auto count =
      std::min<std::size_t>(all.size(), static_cast<std::size_t>(daysIn(state.date.year, state.date.month)));
  state.cells.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
  return state;
}

// Writes the current month beside the counters, since loadState trusts claimed and vipTaken only
// under a matching month.
void saveState(Exchange& exchange, const Player& player, const BonusState& state) {
  SQLite::Statement write(
      exchange.db,
      "INSERT OR REPLACE INTO login_bonus (mid, month, claimed, lastDay, vipTaken) VALUES (?, ?, ?, ?, ?)");
  write.bind(1, player.mid);
  write.bind(2, state.date.monthKey());
  write.bind(3, state.claimed);
  write.bind(4, state.lastDay);
  write.bind(5, state.vipTaken ? 1 : 0);
  write.exec();
}

Reply checkBonus(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const BonusState state = loadState(exchange, *player);
  Json list = Json::array();
  int day = 0;
  for (const Json& cell : state.cells) {
    list.push(Json::object({{"day", ++day},
                            {"type", cell["type"].text("")},
                            {"reward", cell["reward"].integer(0)},
                            {"qty", cell["qty"].int64(1)},
                            {"vipdouble", cell["vipdouble"].integer(0)}}));
  }
  // "day" is the next cell counted from 1, so it is one past the list when all are taken: 31 after
  // 30 cells. "flag" is 0 when a gift can be claimed and 1 when not.
  return Json::object({{"month", state.date.month},
                       {"day", state.claimed + 1},
                       {"flag", state.canClaim() ? 0 : 1},
                       {"vip", state.doubleState(*player)},
                       {"list", list}})
      .dump();
}

// The day's cell, or the last claimed cell's double; refused when neither is due.
Reply claimBonus(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  BonusState state = loadState(exchange, *player);
  int index = 0;
  int flag = 1;
  // The new cell goes before the double. Claiming it moves claimed on and clears vipTaken, so from
  // then on the double is that of the new cell.
  if (state.canClaim()) {
    index = state.claimed;
    ++state.claimed;
    state.lastDay = state.date.day;
    state.vipTaken = false;
  } else if (state.doubleState(*player) == kDoubleClaimable) {
    // canClaim is false here, so the last claimed cell is meant: with claimed at 5, index 4.
    // claimed and lastDay stay as they are, and the next day's cell is not affected.
    index = state.claimed - 1;
    state.vipTaken = true;
    flag = 2;
  } else {
    return refused("no gift due");
  }
  saveState(exchange, *player, state);
  // The index is within the cells on both paths: canClaim needs claimed below their count, and a
  // claimable double needs a cell that exists.
  const Json& cell = state.cells[static_cast<std::size_t>(index)];
  const std::string type = cell["type"].text("");
  const int no = cell["reward"].integer(0);
  const std::int64_t qty = cell["qty"].int64(1);
  // grantList takes a list of gifts, so the single cell is wrapped in an array, with its "reward"
  // passed under the name "no".
  const Granted granted =
      grantList(exchange, *player, Json::array({Json::object({{"type", type}, {"no", no}, {"qty", qty}})}));
  Json reply = Json::object(
      {{"type", type}, {"no", no}, {"qty", qty}, {"vipdouble", cell["vipdouble"].integer(0)}, {"flag", flag}});
  if (granted.heroes.size() > 0) reply.set("Hero", granted.heroes);
  return reply.dump();
}

}  // namespace

Reply loginBonus(Exchange& exchange) {
  static constexpr std::array kVerbs{Verb{"check", checkBonus}, Verb{"get", claimBonus}};
  return dispatch(exchange, "t", kVerbs);
}

// Whether today's gift waits, for the home screen's badge.
bool loginBonusWaiting(Exchange& exchange, const Player& player) { return loadState(exchange, player).canClaim(); }

}  // namespace hm::server::scripts
