// The login server's two scripts: the list of game servers, and the address the files download from.
#include "server/local_server.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {

// One game server, on this very host. The host name carries the port, since the game swaps host names as text.
Reply login(Exchange& exchange) {
  if (!exchange.request.has("type")) return refused("no kind of list");
  const Json server = Json::object({{"id", kLocalServerNo},
                                    {"ip", exchange.host},
                                    {"sqlip", exchange.host},
                                    {"viewname", exchange.world.settings()["serverName"].text("Harrowmere")}});
  return Json::array({server}).dump();
}

// Files come by GET from the address followed by their path; no token is needed on loopback.
Reply fileDownload(Exchange& exchange) {
  if (!exchange.request.has("type")) return refused("no kind of download");
  const std::string url = "http://" + exchange.host + "/hmrphp/download?path=";
  return Json::object({{"token", ""}, {"url", url}}).dump();
}

}  // namespace hm::server::scripts
