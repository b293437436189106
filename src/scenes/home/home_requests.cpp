/*
 * Builds the payloads of the home screen's requests and reads two of their replies, the news list
 * and the review answer.
 */
#include "scenes/home/home_requests.h"

#include "base/json.h"
#include "core/net/payload.h"
#include "core/net/wire_form.h"

namespace hm {

// The outer optional is filled whatever comes; an unreadable list shows only as an empty
// `entries`.
std::optional<NewsList> readNews(std::string_view reply) { return NewsList{readNewsList(reply)}; }

std::optional<bool> readReview(std::string_view reply) {
  auto parsed = Json::parse(reply);
  // None means the reply was no JSON object; an object whose `result` is anything but "ok" gives
  // false, so callers can tell the two apart.
  if (!parsed || !parsed->isObject()) return std::nullopt;
  return (*parsed)["result"].text("") == "ok";
}

std::string NewsBodyAsk::payload() const {
  return hm::payload({{"t", "info"}, {"mid", aid}, {"id", escape(id)}, {"lang", languageCode(language)}});
}

std::string ReviewAsk::payload() const {
  return hm::payload({{"t", yes ? "get" : "not"}, {"mid", aid}, {"id", escape(id)}});
}

std::string RenameAsk::payload() const {
  return hm::payload({{"proc", "changeName"}, {"mid", aid}, {"name", escape(name)}});
}

std::string GiftCodeAsk::payload() const { return hm::payload({{"t", "get"}, {"mid", aid}, {"code", escape(code)}}); }

}  // namespace hm
