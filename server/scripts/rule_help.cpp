// The rule help of a screen: a title and paragraphs, in the player's language.
#include "server/rules/player.h"
#include "server/scripts/language.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {

Reply ruleHelp(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const Json& topic = exchange.world.file("help")["topics"][exchange.request["t"]];
  if (topic.isNull()) return refused("no such topic");
  const std::string language = languageOf(exchange, *player);
  Json paragraphs = Json::array();
  for (const Json& paragraph : topic["text"].items()) paragraphs.push(inLanguage(paragraph, language));
  return Json::object({{"title", inLanguage(topic["title"], language)}, {"text", paragraphs}}).dump();
}

}  // namespace hm::server::scripts
