/*
 * Works out a refilling stock of points from a stored count and the time its refill last stepped,
 * without any timer. loadSkillPoints reads the row, renews the day's purchases and applies the
 * refill; spent takes a point and starts the clock if needed. These return a changed copy, which
 * lasts only if it is passed to saveSkillPoints.
 */
#include "server/rules/skill_points.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "server/clock.h"
#include "server/world.h"

namespace hm::server {

SkillPointRules skillPointRules(const World& world) {
  const Json& s = world.settings()["skillPoints"];
  const Json& buy = s["buy"];
  // The step is kept at 1 second or more because refilled divides by it.
  return {.max = s["max"].integer(10),
          .seconds = std::max<std::int64_t>(1, s["seconds"].int64(300)),
          .openLevel = s["openLevel"].integer(7),
          .gem = buy["gem"].int64(50),
          .points = buy["points"].integer(10)};
}

int SkillPointRules::buysFor(const World& world, int vipLevel) const {
  const Json& buys = world.settings()["skillPoints"]["buy"]["buysByVip"];
  if (buys.size() == 0) return 0;
  // VIP levels beyond the list use its last entry, negative ones its first.
  const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, vipLevel)), buys.size() - 1);
  return buys.at(at).integer(0);
}

std::int64_t SkillPoints::nextPointAt(const SkillPointRules& rules) const {
  return since > 0 ? since + rules.seconds : -1;
}

SkillPoints refilled(SkillPoints state, const SkillPointRules& rules, std::int64_t now) {
  // A stock above the cap is left whole, not cut down to it.
  if (state.points >= rules.max) {
    state.since = 0;
    return state;
  }
  if (state.since <= 0) state.since = now;
  // With 3 of 10 points, 300 seconds a step, since 1000 and now 1700, 2 steps are due: 5 points
  // and since 1600, so the 100 seconds already waited still count. A now earlier than since gives
  // 0 steps.
  const std::int64_t steps = std::max<std::int64_t>(0, (now - state.since) / rules.seconds);
  const std::int64_t room = rules.max - state.points;
  if (steps >= room) {
    state.points = rules.max;
    state.since = 0;
  } else {
    state.points += static_cast<int>(steps);
    state.since += steps * rules.seconds;
  }
  return state;
}

SkillPoints spent(SkillPoints state, const SkillPointRules& rules, std::int64_t now) {
  state.points -= 1;
  // A clock already running is left alone, so spending again does not lengthen the wait. A stock
  // still at or above the cap starts none.
  if (state.points < rules.max && state.since <= 0) state.since = now;
  return state;
}

SkillPoints loadSkillPoints(SQLite::Database& db, const SkillPointRules& rules, int mid, std::int64_t now) {
  SQLite::Statement query(db, "SELECT points, since, bought, day FROM skill_points WHERE mid = ?");
  query.bind(1, mid);
  // Stands when the account has no row yet.
  SkillPoints state{.points = rules.max};
  if (query.executeStep()) {
    state = {.points = query.getColumn(0).getInt(),
             .since = query.getColumn(1).getInt64(),
             .bought = query.getColumn(2).getInt(),
             .day = query.getColumn(3).getInt64()};
  }
  const std::int64_t today = serverDate(now).day;
  // Only the purchases renew with the day; points and their clock carry on.
  if (state.day != today) {
    state.day = today;
    state.bought = 0;
  }
  return refilled(state, rules, now);
}

void saveSkillPoints(SQLite::Database& db, int mid, const SkillPoints& state) {
  SQLite::Statement write(
      db, "INSERT OR REPLACE INTO skill_points (mid, points, since, bought, day) VALUES (?, ?, ?, ?, ?)");
  write.bind(1, mid);
  write.bind(2, state.points);
  write.bind(3, state.since);
  write.bind(4, state.bought);
  write.bind(5, state.day);
  write.exec();
}

}  // namespace hm::server
