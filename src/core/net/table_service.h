// The server's generic tables (accounts, the settings row, the asset list, the shop's records) and its clock. Condition
// and value maps travel as escaped JSON; the service binds every value itself, so no text becomes a statement.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "core/net/reply_event.h"
#include "platform/lifetime.h"

namespace hm {

struct Session;

class RequestLayer;

// The digit test: every byte of the text is a digit 0-9 (the empty text passes).
bool isHanAlphaNum(std::string_view text);

// How a condition value travels: a JSON number when it is digits alone, without a leading zero and short enough to be
// exact; otherwise, a transfer code "0123" or a long id for instance, a JSON string.
Json conditionValue(const Json& value);

struct LoadOptions {
  std::string type = "first";
  std::string limit = "1";
  std::string offset = "0";
  std::string order = "id ASC";
  // The player's language code, for a table whose texts the server writes in each language; empty sends none.
  std::string language;
};

class TableService {
 public:
  explicit TableService(RequestLayer& requests) : requests_(requests) {}

  // Raw replies: "NoData" or the row for loads; "INSERT", "UPDATE" or a failure word for saves.
  void loadDB(std::string_view table, const Json& condition, ReplyHandler onReply, LifetimeId lifetime = kGameLifetime,
              const LoadOptions& options = {});
  void saveDB(std::string_view table, const Json& key, const Json& values, ReplyHandler onReply,
              LifetimeId lifetime = kGameLifetime, std::optional<bool> autoTime = std::nullopt);
  void getDBcount(std::string_view table, ReplyHandler onReply, LifetimeId lifetime = kGameLifetime);
  void getDBtime(ReplyHandler onReply, LifetimeId lifetime = kGameLifetime);
  void getDBsql(std::string_view table, const Json& parameters, ReplyHandler onReply,
                LifetimeId lifetime = kGameLifetime);

  // Parsed: the row, none for "NoData", or a failure for a network failure, "error", or a reply that is no row.
  struct RowReply {
    bool failed = false;
    std::optional<Json> row;
  };
  void loadRow(std::string_view table, const Json& condition, std::function<void(RowReply)> onReply,
               LifetimeId lifetime = kGameLifetime, const LoadOptions& options = {});
  // True when the row was written: the reply is "INSERT" or "UPDATE" and nothing else.
  void saveRow(std::string_view table, const Json& key, const Json& values, std::function<void(bool saved)> onSaved,
               LifetimeId lifetime = kGameLifetime, std::optional<bool> autoTime = std::nullopt);
  // Sets the session's clock from the server's; a reply that is no whole number leaves it as it was.
  void SuspendtimeCheckFnc(Session& session, std::function<void(bool set)> done = {},
                           LifetimeId lifetime = kGameLifetime);

 private:
  RequestLayer& requests_;
};

// The clock reply as seconds, when it is one.
std::optional<std::int64_t> clockSeconds(const ReplyEvent& event);

}  // namespace hm
