/*
 * Fills the address book that the request layer reads, either from a settings object or from a
 * single host name.
 */
#include "core/net/net_settings.h"

#include <fmt/core.h>

namespace hm {

// Anything not starting with "https:", an empty address included, gives "http".
std::string NetSettings::scheme() const { return url_main.starts_with("https:") ? "https" : "http"; }

NetSettings NetSettings::fromJson(const Json& settings) {
  NetSettings net;
  for (const Json::Member& member : settings.members()) {
    if (!member.key.starts_with("url_")) continue;
    const std::string value = member.value.text("");
    // Drops the four characters of "url_", so "url_war" is filed under "war". The name, php and
    // main_sql addresses stay out of kinds, "main" goes to both places, and "login" is not kept.
    const std::string_view name = std::string_view(member.key).substr(4);
    if (name == "main_name") {
      net.url_main_name = value;
    } else if (name == "php") {
      net.url_php = value;
    } else if (name == "main_sql") {
      net.url_main_sql = value;
    } else if (name != "login") {
      if (name == "main") net.url_main = value;
      net.kinds.emplace(std::string(name), value);
    }
  }
  return net;
}

NetSettings NetSettings::forHost(std::string_view host) {
  NetSettings net;
  net.url_main_name = std::string(host);
  net.url_php = fmt::format("http://{}/hmrphp/", host);
  net.url_main = fmt::format("http://{}/hmrphp/dbio.php", host);
  net.url_main_sql = fmt::format("http://{}/hmrphp/dbiosql.php", host);
  net.kinds.emplace("main", net.url_main);
  return net;
}

}  // namespace hm
