/*
 * Keeps one row per account and mission kind, with the count of the last day it was touched and a
 * running total. countFight turns a battle kind into its mission key and hands over to
 * countMission, which writes the row. missionCount reads it back and judges for itself whether the
 * day's count is still current, so nothing has to clear the rows at midnight.
 */
#include "server/rules/missions.h"

#include <SQLiteCpp/Statement.h>

#include "server/clock.h"

namespace hm::server {

void countMission(Exchange& exchange, int mid, std::string_view kind, int times) {
  if (times <= 0) return;
  // The CASE compares with the day stored before the update. A row with day 10, today 4 and total
  // 20 that gets 2 more on day 11 ends with today 2 and total 22.
  SQLite::Statement count(exchange.db,
                          "INSERT INTO mission_counts (mid, kind, day, today, total) VALUES (?1, ?2, ?3, ?4, ?4)"
                          " ON CONFLICT (mid, kind) DO UPDATE SET"
                          " today = CASE WHEN day = ?3 THEN today + ?4 ELSE ?4 END, day = ?3, total = total + ?4");
  count.bind(1, mid);
  count.bind(2, std::string(kind));
  count.bind(3, serverDate(exchange.now).day);
  count.bind(4, times);
  count.exec();
}

void countFight(Exchange& exchange, int mid, std::string_view battleKind, bool elite, int times) {
  struct Counted {
    std::string_view battle, mission;
  };
  static constexpr Counted kCounted[]{{"campaign", "campClear"},     {"challenge", "challengeCnt"},
                                      {"trial", "trialCnt"},         {"timeRift", "timeriftCnt"},
                                      {"arena", "arenaCnt"},         {"crusade", "crusadeCnt"},
                                      {"guildCooperation", "gvgCnt"}};
  for (const Counted& counted : kCounted) {
    if (counted.battle == battleKind) countMission(exchange, mid, counted.mission, times);
  }
  // The loop has already counted campClear, so an elite stage adds to both missions.
  if (elite && battleKind == "campaign") countMission(exchange, mid, "eliteClear", times);
}

MissionCount missionCount(Exchange& exchange, int mid, std::string_view kind) {
  SQLite::Statement query(exchange.db, "SELECT day, today, total FROM mission_counts WHERE mid = ? AND kind = ?");
  query.bind(1, mid);
  query.bind(2, std::string(kind));
  if (!query.executeStep()) return {};
  // A row from an earlier day reads as 0 for today and still gives its total.
  const bool sameDay = query.getColumn(0).getInt64() == serverDate(exchange.now).day;
  return {.today = sameDay ? query.getColumn(1).getInt64() : 0, .total = query.getColumn(2).getInt64()};
}

}  // namespace hm::server
