/*
 * Schedules and cancels local notifications over files in a temporary folder, then builds a second
 * Notifications on the same Files to play the restart. The two objects share nothing but those
 * files, so whatever the second one lists must have been stored by the first. A schedule file cut
 * off in the middle is tried as well.
 */
#include "platform/notifications.h"

#include <gmock/gmock.h>

namespace hm {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class NotificationSchedule : public testing::Test {
 protected:
  void SetUp() override {
    auto opened = Files::open({.dataDir = folder_.path()});
    ASSERT_TRUE(opened) << opened.error();
    files_.emplace(std::move(*opened));
  }

  // Declared before files_, so it is destroyed after it.
  TemporaryFolder folder_;
  std::optional<Files> files_;
};

TEST_F(NotificationSchedule, SurvivesARestart) {
  std::vector<LocalNotification> before;
  NotificationId noon = 0;
  {
    Notifications notifications(*files_);
    // Time now plus a delay in seconds: 1,700,000,000 + 3600 gives the 1,700,003,600 expected
    // below.
    noon = *notifications.schedule(1'700'000'000, 3600, "Stamina is full", 1);
    ASSERT_TRUE(notifications.schedule(1'700'000'000, 7200, "スタミナ", 1));
    ASSERT_TRUE(notifications.schedule(1'700'000'000, 90, "gone", 3));
    ASSERT_TRUE(notifications.cancel(notifications.scheduled().back().id));
    before = notifications.scheduled();
  }
  Notifications reloaded(*files_);
  EXPECT_EQ(reloaded.scheduled(), before);
  ASSERT_EQ(reloaded.scheduled().size(), 2u);
  EXPECT_EQ(reloaded.scheduled()[0], (LocalNotification{noon, 1'700'003'600, "Stamina is full", 1}));

  // Identifiers are never handed out twice, even across a restart.
  const NotificationId next = *reloaded.schedule(0, 10, "later", 1);
  EXPECT_GT(next, before.back().id);
}

TEST_F(NotificationSchedule, CancellingAllIsKeptToo) {
  {
    Notifications notifications(*files_);
    ASSERT_TRUE(notifications.schedule(0, 60, "a", 1));
    ASSERT_TRUE(notifications.schedule(0, 120, "b", 1));
    ASSERT_TRUE(notifications.cancelAll());
  }
  EXPECT_THAT(Notifications(*files_).scheduled(), IsEmpty());
}

TEST_F(NotificationSchedule, ADamagedScheduleStartsEmpty) {
  ASSERT_TRUE(files_->write(Folder::documents, "local_notifications.json", "{\"scheduled\": [1, 2"));
  Notifications notifications(*files_);
  EXPECT_THAT(notifications.scheduled(), IsEmpty());
  ASSERT_TRUE(notifications.schedule(0, 5, "fresh", 2));
  // A fresh reader finds just the new entry, so scheduling replaced the damaged file.
  EXPECT_THAT(Notifications(*files_).scheduled(), ElementsAre(Field(&LocalNotification::alert, "fresh")));
}

}  // namespace
}  // namespace hm
