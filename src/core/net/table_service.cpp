/*
 * Builds the payload for table and clock requests, hands it to the request layer and, for some
 * calls, reads the reply. Loads and the clock go to the main address, saves and counts to the
 * address given for the table, and statements over the form transport. The row versions wrap the
 * raw ones and turn the reply words into a result. Nothing is kept between calls.
 */
#include "core/net/table_service.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "core/net/net_settings.h"
#include "core/net/payload.h"
#include "core/net/reply_words.h"
#include "core/net/request_layer.h"
#include "core/net/wire_form.h"
#include "core/session.h"

namespace hm {
namespace {

// A double holds every whole number of up to 15 digits exactly.
constexpr std::size_t kExactDigits = 15;

std::string escapedJson(const Json& map) { return escape(map.dump()); }

}  // namespace

bool isHanAlphaNum(std::string_view text) {
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

Json conditionValue(const Json& value) {
  const std::string text = value.isText() ? *value.text() : value.text("");
  // The empty text passes the digit test, so it is caught here and stays a string instead of
  // reaching the number conversion.
  if (text.empty() || !isHanAlphaNum(text)) return Json(text);
  // "0" becomes the number 0, but "007" stays text because a number would lose its zeros. The cap
  // of 15 digits also keeps the value well inside 64 bits, which the dereference below relies on.
  if ((text.size() > 1 && text.front() == '0') || text.size() > kExactDigits) return Json(text);
  return Json(static_cast<double>(*toInt64(text)));
}

void TableService::loadDB(std::string_view table, const Json& condition, ReplyHandler onReply, LifetimeId lifetime,
                          const LoadOptions& options) {
  // An empty condition sends an empty key rather than an encoded empty object.
  std::string key;
  if (condition.size() > 0) {
    Json encoded = Json::object();
    for (const Json::Member& member : condition.members()) encoded.set(member.key, conditionValue(member.value));
    key = escapedJson(encoded);
  }
  auto orDefault = [](const std::string& given, std::string_view fallback) {
    return given.empty() ? std::string(fallback) : given;
  };
  std::string text = payload({{"type", options.type},
                              {"findCase", "load"},
                              {"table", table},
                              {"key", key},
                              {"limit", orDefault(options.limit, "1")},
                              {"offset", orDefault(options.offset, "0")},
                              {"order", orDefault(options.order, "id ASC")}});
  if (!options.language.empty()) text += "&" + payload({{"lang", options.language}});
  requests_.getDBdata(requests_.settings().url_main, text, std::move(onReply), lifetime);
}

// Key values keep the JSON type the caller gave them: the digit conversion of loadDB is not
// applied here, so the text "12" goes out as a string. Without a choice, `autoTime` is sent as
// "true".
void TableService::saveDB(std::string_view table, const Json& key, const Json& values, ReplyHandler onReply,
                          LifetimeId lifetime, std::optional<bool> autoTime) {
  const std::string flag = autoTime.value_or(true) ? "true" : "false";
  const std::string text = payload({{"findCase", "save"},
                                    {"table", table},
                                    {"key", escapedJson(key)},
                                    {"values", escapedJson(values)},
                                    {"autoTime", flag}});
  requests_.getDBdata(requests_.getServerURL(table), text, std::move(onReply), lifetime);
}

void TableService::getDBcount(std::string_view table, ReplyHandler onReply, LifetimeId lifetime) {
  requests_.getDBdata(requests_.getServerURL(table),
                      payload({{"type", "all"}, {"findCase", "count"}, {"table", table}}), std::move(onReply),
                      lifetime);
}

void TableService::getDBtime(ReplyHandler onReply, LifetimeId lifetime) {
  requests_.getDBdata(requests_.settings().url_main, "getTime", std::move(onReply), lifetime);
}

void TableService::getDBsql(std::string_view table, const Json& parameters, ReplyHandler onReply, LifetimeId lifetime) {
  // Anything but an object becomes an empty one. The JSON is not escaped here, unlike the key of a
  // load, because the form body encodes each value itself.
  const Json args = parameters.isObject() ? parameters : Json::object();
  requests_.getDBdataSQL(requests_.statementUrl(), {{"sql", std::string(table)}, {"args", args.dump()}},
                         std::move(onReply), lifetime);
}

void TableService::loadRow(std::string_view table, const Json& condition, std::function<void(RowReply)> onReply,
                           LifetimeId lifetime, const LoadOptions& options) {
  loadDB(
      table, condition,
      [onReply = std::move(onReply)](const ReplyEvent& event) {
        if (!onReply) return;
        // The order matters: "NoData" is no JSON, so it must be recognised before the parse, or an
        // empty result would be reported as a failure.
        if (!event.arrived() || replySays(event.response, "error")) return onReply({.failed = true});
        if (trim(event.response) == "NoData") return onReply({});
        Result<Json> row = Json::parse(event.response);
        if (!row || !row->isObject()) return onReply({.failed = true});
        onReply({.row = std::move(*row)});
      },
      lifetime, options);
}

void TableService::saveRow(std::string_view table, const Json& key, const Json& values,
                           std::function<void(bool)> onSaved, LifetimeId lifetime, std::optional<bool> autoTime) {
  saveDB(
      table, key, values,
      [onSaved = std::move(onSaved)](const ReplyEvent& event) {
        // The trimmed reply is compared whole: "UPDATE" with white space around it counts as
        // saved, "UPDATED" does not.
        const std::string_view word = trim(event.response);
        if (onSaved) onSaved(event.arrived() && (word == "INSERT" || word == "UPDATE"));
      },
      lifetime, autoTime);
}

std::optional<std::int64_t> clockSeconds(const ReplyEvent& event) {
  if (!event.arrived()) return std::nullopt;
  const std::string_view text = trim(event.response);
  if (!isDigits(text)) return std::nullopt;
  return toInt64(text);
}

// The session is held by reference until the reply comes, so `lifetime` must not outlast it.
// `done` runs after the clock is set and can already read the new time.
void TableService::SuspendtimeCheckFnc(Session& session, std::function<void(bool)> done, LifetimeId lifetime) {
  getDBtime(
      [&session, done = std::move(done)](const ReplyEvent& event) {
        const std::optional<std::int64_t> seconds = clockSeconds(event);
        if (seconds) session.timeMaster = *seconds;
        if (done) done(seconds.has_value());
      },
      lifetime);
}

}  // namespace hm
