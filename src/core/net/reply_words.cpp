/*
 * Looks for a word in a reply, strictly in JSON and loosely elsewhere. Objects and lists are
 * parsed and checked one level deep; a reply that does not parse falls back to a plain search.
 */
#include "core/net/reply_words.h"

#include "base/json.h"
#include "base/strings.h"

namespace hm {
namespace {

// Exact and case-sensitive: "BAN" matches, "URBAN" does not.
bool isWholeWord(const Json& value, std::string_view word) { return value.isText() && *value.text() == word; }

// Fields that hold what players, guilds or the server's writers typed: a guild called "error" is no error.
constexpr std::string_view kFreeText[] = {"name",    "afterName", "guildName", "masterName", "manifest", "announce",
                                          "title",   "text",      "message",   "comment",    "chat",     "mail",
                                          "profile", "viewname",  "nickname",  "dir",        "directory"};

bool isFreeText(std::string_view key) {
  for (const std::string_view free : kFreeText)
    if (key == free) return true;
  return false;
}

}  // namespace

bool replySays(std::string_view reply, std::string_view word) {
  const std::string_view body = trim(reply);
  // The first character decides, so a quoted JSON string is searched as plain text.
  if (body.empty() || (body.front() != '{' && body.front() != '[')) return contains(reply, word);
  const Result<Json> parsed = Json::parse(body);
  if (!parsed || !(parsed->isObject() || parsed->isArray())) return contains(reply, word);

  if (parsed->isArray()) {
    for (const Json& item : parsed->items())
      if (isWholeWord(item, word)) return true;
    return false;
  }
  for (const Json::Member& member : parsed->members()) {
    // Keys are tested before the free-text check, which shields values only.
    if (contains(member.key, word)) return true;
    if (!isFreeText(member.key) && isWholeWord(member.value, word)) return true;
    // Here a part is enough: "error:5" in `result` says "error".
    if (member.key == "result" && member.value.isText() && contains(*member.value.text(), word)) return true;
  }
  return false;
}

}  // namespace hm
