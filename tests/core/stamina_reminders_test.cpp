#include "core/stamina_reminders.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

std::size_t reminderCount(std::string_view flags, int hour) {
  std::size_t count = 0;
  for (const ReminderHour& r : reminderPlan(flags, std::int64_t{hour} * 3600 + 60)) count += r.inSeconds.size();
  return count;
}

TEST(StaminaReminders, AnHourStillToComeRingsSevenTimesAndAPassedOneSix) {
  const std::vector<ReminderHour> plan = reminderPlan("1,0,1", 19 * 3600);
  ASSERT_EQ(plan.size(), 2u);
  EXPECT_EQ(plan[0].hour, 12);
  EXPECT_EQ(plan[0].inSeconds.size(), 6u);
  EXPECT_EQ(plan[0].inSeconds.front(), 86400 - 7 * 3600);
  EXPECT_EQ(plan[1].hour, 21);
  EXPECT_EQ(plan[1].inSeconds.size(), 7u);
  EXPECT_EQ(plan[1].inSeconds.front(), 2 * 3600);
  EXPECT_EQ(reminderCount("", 8), 21u);
  EXPECT_EQ(reminderCount("1,1,1", 13), 20u);
  EXPECT_EQ(reminderCount("1,1,1", 19), 19u);
  EXPECT_EQ(reminderCount("1,1,1", 22), 18u);
  EXPECT_EQ(reminderCount("0,0,0", 8), 0u);
}

// The title plans exactly the hours the options show switched on, whatever the file holds.
TEST(StaminaReminders, TheFileReadsTheSameForThePlanAndTheSwitches) {
  for (const char* flags : {"", "1,0,1", "0,0,0", "1,0", "1,x,0", "2,0,1"}) {
    const std::vector<bool> switches = reminderSwitches(flags);
    std::vector<int> shown;
    for (std::size_t i = 0; i < switches.size(); ++i) {
      if (switches[i]) shown.push_back(kReminderHours[i]);
    }
    std::vector<int> planned;
    for (const ReminderHour& r : reminderPlan(flags, 0)) planned.push_back(r.hour);
    EXPECT_EQ(planned, shown) << flags;
  }
  EXPECT_EQ(reminderFlags(reminderSwitches("1,0,1")), "1,0,1");
  EXPECT_EQ(reminderFlags(reminderSwitches("")), kRemindersOn);
  EXPECT_EQ(reminderFlags(reminderSwitches("1,0")), "1,0,1");
}

}  // namespace
}  // namespace hm
