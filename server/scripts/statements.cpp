// The statement script: one fixed query for each name, its parameters bound. Only the asset list is served yet.
#include <array>
#include <map>

#include "base/numbers.h"
#include "server/downloads.h"
#include "server/scripts/scripts.h"

namespace hm::server::scripts {
namespace {

// The offered files of the asked types newer than each type's stamp, and, unless this is the sounds' pass, every
// master database whatever its stamp; with no type asked, every file.
Reply loadFiles(Exchange& exchange, const Json& args) {
  const Json& stamps = args["typeStamps"];
  if (!stamps.isNull() && !stamps.isObject() && !(stamps.isArray() && stamps.size() == 0)) return refused("not stamps");
  std::map<int, std::int64_t> newerThan;
  for (const auto& member : stamps.members()) {
    const auto type = toInt(member.key);
    if (!type) return refused("not an asset type");
    newerThan[*type] = member.value.int64(0);
  }
  const bool withMasters = args["withMasters"].integer(0) == 1;

  Json rows = Json::array();
  for (const DownloadFile& file : exchange.downloads.files) {
    const auto stamp = newerThan.find(file.type);
    const bool asked =
        newerThan.empty() ? file.modified > 0 : stamp != newerThan.end() && file.modified > stamp->second;
    const bool master = withMasters && (file.type == 1 || file.type == 2);
    if (!asked && !master) continue;
    rows.push(Json::object({{"id", std::to_string(file.id)},
                            {"directory", file.directory},
                            {"name", file.name},
                            {"flag", "1"},
                            {"type", std::to_string(file.type)},
                            {"modified", std::to_string(file.modified)}}));
  }
  if (rows.size() == 0) return std::string("null");
  return rows.dump();
}

}  // namespace

Reply statements(Exchange& exchange) {
  auto args = exchange.request["args"].empty() ? Result<Json>(Json::object()) : Json::parse(exchange.request["args"]);
  if (!args || !(args->isObject() || (args->isArray() && args->size() == 0))) return refused("not parameters");
  if (exchange.request["sql"] == "loadfiles") return loadFiles(exchange, *args);
  return refused("no such statement");
}

}  // namespace hm::server::scripts
