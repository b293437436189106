/*
 * Builds the payloads that a new player's naming sends, reads the reply to the name and writes the
 * first party into the device's own table. The naming scene sends the name first, and only an
 * accepted verdict from judgeName leads on to storeFirstParty and the two later payloads.
 */
#include "startup/first_party.h"

#include <string>

#include "base/json.h"
#include "base/strings.h"
#include "core/net/payload.h"
#include "core/net/reply_words.h"
#include "core/net/wire_form.h"
#include "core/store/table_calls.h"

namespace hm {

NameVerdict judgeName(std::string_view reply) {
  // The reply is tried as JSON only after no refusal word fits. JSON without a text afterName
  // counts as failed, never as an accepted empty name.
  if (replySays(reply, "error")) return {NameAnswer::failed, {}};
  // These two are whole replies; a name's JSON never equals them.
  const std::string_view word = trim(reply);
  if (word == "none") return {NameAnswer::empty, {}};
  if (word == "name") return {NameAnswer::refused, {}};
  if (replySays(reply, "long")) return {NameAnswer::tooLong, {}};
  Result<Json> parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return {NameAnswer::failed, {}};
  std::optional<std::string> stored = (*parsed)["afterName"].text();
  if (!stored) return {NameAnswer::failed, {}};
  return {NameAnswer::accepted, std::move(*stored)};
}

std::string changeNamePayload(int aid, std::string_view name) {
  const std::string mid = std::to_string(aid);
  const std::string escaped = escape(name);
  return payload({{"proc", "changeName"}, {"mid", mid}, {"name", escaped}});
}

std::string saveCampaignPartyPayload(int aid) {
  const std::string mid = std::to_string(aid);
  return payload({{"proc", "save"}, {"mid", mid}, {"type", "campaign"}, {"data", kFirstCampaignParty}});
}

std::string firstEventSeenPayload(int aid) {
  const std::string mid = std::to_string(aid);
  const std::string event = std::to_string(kFirstMapEvent);
  return payload({{"t", "advend"}, {"mid", mid}, {"adv", event}});
}

Result<> storeFirstParty(TableCalls& db) {
  // An UPDATE adds no row, so the party with id 1 has to exist already.
  return db.execute("parties", "UPDATE parties SET campaign = ? WHERE id = 1", {Json(kFirstCampaignParty)});
}

}  // namespace hm
