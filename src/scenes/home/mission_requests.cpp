/*
 * Builds the request texts: withAccount covers those that need only a verb and the player's id,
 * the rest list their fields, and inLanguage adds the language at the end.
 */
#include "scenes/home/mission_requests.h"

#include "core/net/payload.h"
#include "core/net/wire_form.h"

namespace hm {
namespace {

std::string withAccount(std::string_view verb, int aid) { return payload({{"t", verb}, {"mid", std::to_string(aid)}}); }

// The parameter hides the function payload() here, so the text must arrive already built.
std::string inLanguage(std::string payload, Language language) {
  return payload + "&lang@" + std::string(languageCode(language));
}

}  // namespace

std::string MissionListAsk::payload() const { return inLanguage(withAccount("check", aid), language); }

std::string DailyClaim::payload() const {
  // The hm:: is needed: inside this method the bare name would find the method itself.
  return inLanguage(hm::payload({{"t", "get"}, {"mid", aid}, {"p", escape(key)}}), language);
}

std::string QuestCollect::payload() const {
  return inLanguage(hm::payload({{"t", "get"}, {"mid", aid}, {"no", no}}), language);
}

std::string MailCheck::payload() const { return inLanguage(withAccount("check", aid), language); }

std::string MailOpen::payload() const {
  return inLanguage(hm::payload({{"t", "open"}, {"mid", aid}, {"id", id}}), language);
}

std::string BonusCheck::payload() const { return withAccount("check", aid); }
std::string BonusClaim::payload() const { return withAccount("get", aid); }

}  // namespace hm
