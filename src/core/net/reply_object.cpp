/*
 * Parses a reply and lets nothing but a JSON object through.
 */
#include "core/net/reply_object.h"

namespace hm {

std::optional<Json> replyObject(std::string_view reply) {
  Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  return std::move(*parsed);
}

std::optional<Json> replyObjectOrText(std::string_view reply) {
  const Result<Json> parsed = Json::parse(reply);
  if (!parsed) return std::nullopt;
  // The object test has to follow decoding, since a wrapped object is still a string before it.
  Json value = parsed->decoded();
  if (!value.isObject()) return std::nullopt;
  return value;
}

}  // namespace hm
