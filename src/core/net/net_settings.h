// The addresses the game's requests go to, from the deployment settings. They are read at every send, so a test or a
// player's settings file can point the game anywhere, over http or https.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/json.h"

namespace hm {

struct NetSettings {
  // The default game host that the addresses below hold; server choice swaps it for the chosen server's host.
  std::string url_main_name;
  // The folder of the game scripts ("http://host/hmrphp/"), the table service and the statement endpoint used before
  // a server is chosen.
  std::string url_php;
  std::string url_main;
  std::string url_main_sql;
  // url_<kind> for every server kind the settings row can name ("main" is url_main).
  std::map<std::string, std::string, std::less<>> kinds;

  // "http" or "https", from the table service's address: a host alone (a chosen server's statement host) is reached
  // the same way.
  std::string scheme() const;

  // Every "url_..." field of a settings object.
  static NetSettings fromJson(const Json& settings);
  // All addresses on one host over http: what the local server answers.
  static NetSettings forHost(std::string_view host);
};

}  // namespace hm
