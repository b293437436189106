// Local notifications as a schedule the game keeps: reminders set for a time, with a text and a badge number. The
// schedule lives in the documents folder, so it survives a restart; a desktop shows none of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/result.h"
#include "platform/files.h"

namespace hm {

using NotificationId = std::int64_t;

struct LocalNotification {
  NotificationId id = 0;
  // Seconds on the clock the caller scheduled it by (the server's or the wall clock).
  double fireAt = 0;
  std::string alert;
  int badge = 0;

  bool operator==(const LocalNotification&) const = default;
};

class Notifications {
 public:
  // Reads the kept schedule; a missing or damaged one is an empty schedule.
  explicit Notifications(Files& files);

  // `now` is the caller's clock in seconds. Fails only when the schedule cannot be saved; it is then kept in memory.
  Result<NotificationId> schedule(double now, double secondsFromNow, std::string alert, int badge);
  Result<> cancel(NotificationId id);
  Result<> cancelAll();
  // In the order they were scheduled.
  const std::vector<LocalNotification>& scheduled() const { return scheduled_; }

 private:
  Result<> save();

  Files& files_;
  std::vector<LocalNotification> scheduled_;
  NotificationId lastId_ = 0;
};

}  // namespace hm
