/*
 * Turns the login bonus replies into plain records and decides from them how the calendar looks,
 * with no drawing or requests. A reply that is not a JSON object gives no value, while missing
 * fields fall back to defaults. Rewards pass through the shared reader, so the kinds are settled
 * in one place.
 */
#include "scenes/home/login_calendar.h"

#include "base/json.h"

namespace hm {
namespace {

// The bonus says "gold" where the other carriers say "money"; the shared reading knows both.
RewardEntry rewardOf(const std::string& type, int no, std::int64_t qty) {
  // The three fields are packed back into a small JSON object, because the shared reader takes
  // JSON.
  return readReward(Json::object({{"type", type}, {"no", no}, {"qty", qty}}));
}

}  // namespace

RewardEntry LoginBonusDay::asReward() const { return rewardOf(type, reward, qty); }
RewardEntry LoginBonusClaim::asReward() const { return rewardOf(type, no, qty); }

std::optional<LoginBonusState> readLoginBonusState(std::string_view reply) {
  const Result<Json> json = Json::parse(reply);
  if (!json || !json->isObject()) return std::nullopt;
  LoginBonusState state{.month = (*json)["month"].integer(0),
                        .day = (*json)["day"].integer(1),
                        .flag = (*json)["flag"].integer(0),
                        .vip = (*json)["vip"].integer(0)};
  const Json cells = (*json)["list"].decoded();
  for (const Json& cell : cells.items()) {
    // A record that is not an object is dropped, and later cells move up; looks go by place in the
    // list, not by a cell's own `day`.
    if (!cell.isObject()) continue;
    state.list.push_back({.day = cell["day"].integer(0),
                          .type = cell["type"].text(""),
                          .reward = cell["reward"].integer(0),
                          .qty = cell["qty"].int64(0),
                          .vipdouble = cell["vipdouble"].integer(0)});
  }
  return state;
}

// With `day` 5, cells 1 to 3 are ticked. Cell 4 is ticked too, unless it carries a double and
// `vip` is above 0: then it is shaded, and at 100 also claimable. Cell 5 is claimable while `flag`
// is 0, and later cells stay plain.
CellLook cellLook(const LoginBonusState& state, int index) {
  if (index < 1 || index > static_cast<int>(state.list.size())) return {};
  const bool doubles = state.list[static_cast<std::size_t>(index - 1)].vipdouble > 0;
  const bool lastClaimed = index == state.day - 1;
  CellLook look;
  if (index < state.day) {
    look.shaded = lastClaimed && state.vip > 0 && doubles;
    look.ticked = !look.shaded;
  }
  look.claimable = (index == state.day && state.flag == 0) || (lastClaimed && state.vip == 100 && doubles);
  return look;
}

double calendarScrollExtent(std::size_t cells) {
  // Rounds up, so a part-filled row counts: 31 cells make 7 rows and scroll 3 * 57.5 - 35 = 137.5,
  // while 20 cells make 4 and do not scroll.
  const std::size_t rows = (cells + kCellsPerRow - 1) / kCellsPerRow;
  return rows <= 4 ? 0 : static_cast<double>(rows - 4) * kCellRowHeight - 35;
}

std::optional<LoginBonusClaim> readLoginBonusClaim(std::string_view reply) {
  const Result<Json> json = Json::parse(reply);
  if (!json || !json->isObject()) return std::nullopt;
  return LoginBonusClaim{.type = (*json)["type"].text(""),
                         .no = (*json)["no"].integer(0),
                         .qty = (*json)["qty"].int64(0),
                         .heroes = readHeroGrants((*json)["Hero"]),
                         .vipdouble = (*json)["vipdouble"].integer(0),
                         .flag = (*json)["flag"].integer(0)};
}

std::int64_t vipAmount(const LoginBonusDay& cell) { return cell.qty * 2; }

}  // namespace hm
