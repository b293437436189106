/*
 * Reads the guild chat's replies and writes the payloads for a post and a deletion. The answers to
 * those two come either as bare words or as a JSON object with a `result`, so their readers try
 * the words first and parse only afterwards. An empty optional means the reply was neither, while
 * `other` means an object came whose result was not "ok".
 */
#include "scenes/guild/chat_requests.h"

#include "base/json.h"
#include "core/net/payload.h"
#include "core/net/reply_words.h"
#include "core/net/wire_form.h"

namespace hm {
namespace {

// Ids may come as text or as numbers; both end as the same text, which a deletion can send back.
// Anything else gives an empty string.
std::string written(const Json& value) {
  if (value.isText()) return value.text("");
  if (const std::optional<std::int64_t> number = value.int64()) return std::to_string(*number);
  return {};
}

// Empty only when the reply is no JSON object. An object without a text `result` gives "", which
// the callers turn into `other`.
std::optional<std::string> result(std::string_view reply) {
  Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  return (*parsed)["result"].text("");
}

}  // namespace

std::optional<ChatPage> readChatView(std::string_view reply) {
  Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  ChatPage page{.largeID = (*parsed)["largeID"].int64()};
  for (const Json& row : (*parsed)["list"].items()) {
    page.list.push_back({.id = written(row["id"]),
                         .mid = written(row["mid"]),
                         .name = row["name"].text(""),
                         .avatar = row["avatar"].integer(0),
                         .lv = row["lv"].integer(0),
                         .vip = row["vip"].integer(0) == 1,
                         .time = row["time"].text(""),
                         .text = row["text"].text(""),
                         .replay = row["replay"].text("")});
  }
  return page;
}

std::optional<PostAnswer> readChatPost(std::string_view reply) {
  // "long" holds "ng" too, so it is asked first.
  if (replySays(reply, "long")) return PostAnswer::tooLong;
  if (replySays(reply, "ng")) return PostAnswer::refused;
  const std::optional<std::string> said = result(reply);
  if (!said) return std::nullopt;
  return *said == "ok" ? PostAnswer::posted : PostAnswer::other;
}

std::optional<DeleteAnswer> readChatDelete(std::string_view reply) {
  // The whole reply must equal the phrase. Neither phrase is a JSON object, so without these tests
  // both would end as no answer at all.
  if (reply == "no data") return DeleteAnswer::noData;
  if (reply == "other user") return DeleteAnswer::otherUser;
  const std::optional<std::string> said = result(reply);
  if (!said) return std::nullopt;
  return *said == "ok" ? DeleteAnswer::deleted : DeleteAnswer::other;
}

// The name is qualified because inside the member function `payload` would find the member itself.
// The text is escaped here, so callers hand it over as typed; escaping it earlier would do it
// twice.
std::string ChatPostAsk::payload() const { return hm::payload({{"t", "post"}, {"mid", aid}, {"text", escape(text)}}); }

std::string ChatDeleteAsk::payload() const { return hm::payload({{"t", "delete"}, {"mid", aid}, {"tid", escape(id)}}); }

}  // namespace hm
