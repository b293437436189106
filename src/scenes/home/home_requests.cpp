#include "scenes/home/home_requests.h"

#include "base/json.h"
#include "core/net/wire_form.h"

namespace hm {

std::string NewsListAsk::payload() const {
  return hm::payload({{"t", "check"}, {"mid", std::to_string(aid)}, {"lang", languageCode(language)}});
}

std::string NewsBodyAsk::payload() const {
  return hm::payload(
      {{"t", "info"}, {"mid", std::to_string(aid)}, {"id", escape(id)}, {"lang", languageCode(language)}});
}

std::string ReviewAsk::payload() const {
  return hm::payload({{"t", yes ? "get" : "not"}, {"mid", std::to_string(aid)}, {"id", escape(id)}});
}

std::optional<bool> ReviewAsk::parse(std::string_view reply) {
  auto parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  return (*parsed)["result"].text("") == "ok";
}

std::string AvatarSaveAsk::payload() const {
  return hm::payload({{"proc", "avatarSave"}, {"mid", std::to_string(aid)}, {"ano", std::to_string(avatar)}});
}

std::string RenameAsk::payload() const {
  return hm::payload({{"proc", "changeName"}, {"mid", std::to_string(aid)}, {"name", escape(name)}});
}

std::string GiftCodeAsk::payload() const {
  return hm::payload({{"t", "get"}, {"mid", std::to_string(aid)}, {"code", escape(code)}});
}

}  // namespace hm
