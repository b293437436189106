/*
 * Picks a script's handler by comparing one request field with a table of names; the first match
 * runs.
 */
#include "server/exchange.h"

namespace hm::server {

Reply dispatch(Exchange& exchange, std::string_view key, std::span<const Verb> verbs) {
  const std::string_view verb = exchange.request[key];
  for (const Verb& known : verbs) {
    if (known.name == verb) return known.run(exchange);
  }
  return refused("an unknown verb");
}

}  // namespace hm::server
