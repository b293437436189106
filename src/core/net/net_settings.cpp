#include "core/net/net_settings.h"

#include <fmt/core.h>

namespace hm {

std::string NetSettings::scheme() const { return urlMain.starts_with("https:") ? "https" : "http"; }

NetSettings NetSettings::fromJson(const Json& settings) {
  NetSettings net;
  for (const Json::Member& member : settings.members()) {
    if (!member.key.starts_with("url_")) continue;
    const std::string value = member.value.text("");
    const std::string_view name = std::string_view(member.key).substr(4);
    if (name == "main_name") {
      net.urlMainName = value;
    } else if (name == "php") {
      net.urlPhp = value;
    } else if (name == "main_sql") {
      net.urlMainSql = value;
    } else if (name != "login") {
      if (name == "main") net.urlMain = value;
      net.kinds.emplace(std::string(name), value);
    }
  }
  return net;
}

NetSettings NetSettings::forHost(std::string_view host) {
  NetSettings net;
  net.urlMainName = std::string(host);
  net.urlPhp = fmt::format("http://{}/hmrphp/", host);
  net.urlMain = fmt::format("http://{}/hmrphp/dbio.php", host);
  net.urlMainSql = fmt::format("http://{}/hmrphp/dbiosql.php", host);
  net.kinds.emplace("main", net.urlMain);
  return net;
}

}  // namespace hm
