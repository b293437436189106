/*
 * Keeps the list of reminders in memory and rewrites the whole of it to one JSON file after each
 * change. The constructor loads that file, so the keys it reads must stay the same as those save()
 * writes.
 */
#include "platform/notifications.h"

#include <algorithm>
#include <utility>

#include "base/json.h"

namespace hm {
namespace {

constexpr const char* kScheduleFile = "local_notifications.json";

}  // namespace

Notifications::Notifications(Files& files) : files_(files) {
  const auto text = files_.read(Folder::documents, kScheduleFile);
  if (!text) return;
  const auto kept = Json::parse(*text);
  if (!kept) return;
  lastId_ = (*kept)["last_id"].int64(0);
  for (const Json& each : (*kept)["scheduled"].items()) {
    scheduled_.push_back({.id = each["id"].int64(0),
                          .fireAt = each["fire_at"].number(0),
                          .alert = each["alert"].text(""),
                          .badge = each["badge"].integer(0)});
    // New ids must lie above every kept one, even if last_id is absent or behind: with last_id 3
    // and an entry of id 7, the next is 8.
    lastId_ = std::max(lastId_, scheduled_.back().id);
  }
}

Result<NotificationId> Notifications::schedule(double now, double secondsFromNow, std::string alert, int badge) {
  const NotificationId id = ++lastId_;
  scheduled_.push_back({.id = id, .fireAt = now + secondsFromNow, .alert = std::move(alert), .badge = badge});
  // On failure the caller gets no id, but the entry stays and goes out with the next save that
  // succeeds.
  if (auto saved = save(); !saved) return saved.failure();
  return id;
}

Result<> Notifications::cancel(NotificationId id) {
  // An unknown id removes nothing, yet the file is still written.
  std::erase_if(scheduled_, [id](const LocalNotification& each) { return each.id == id; });
  return save();
}

Result<> Notifications::cancelAll() {
  // The last id is left alone, so old ids are not handed out again.
  scheduled_.clear();
  return save();
}

Result<> Notifications::save() {
  const Json kept =
      Json::object({{"last_id", lastId_},
                    {"scheduled", Json::arrayOf(scheduled_, [](const LocalNotification& each) {
                       return Json::object(
                           {{"id", each.id}, {"fire_at", each.fireAt}, {"alert", each.alert}, {"badge", each.badge}});
                     })}});
  return files_.write(Folder::documents, kScheduleFile, kept.dump());
}

}  // namespace hm
