/*
 * Turns the login server's reply into a map keyed by server number and answers the choice screen's
 * questions about it. parseServerList comes first, and the other functions only read its result.
 * pickerRows builds on countedServers, so each row it gives is a key that the map holds.
 */
#include "startup/server_list.h"

#include "base/json.h"
#include "base/numbers.h"
#include "core/net/reply_words.h"

namespace hm {

std::optional<ServerList> parseServerList(std::string_view reply) {
  for (std::string_view word : {"NoData", "MISS", "null", "error"}) {
    if (replySays(reply, word)) return std::nullopt;
  }
  Result<Json> parsed = Json::parse(reply);
  if (!parsed || !(parsed->isArray() || parsed->isObject())) return std::nullopt;
  // An object lists its entries under any keys; its values are the records.
  std::vector<Json> records;
  if (parsed->isArray()) {
    records = parsed->items();
  } else {
    for (const auto& member : parsed->members()) records.push_back(member.value);
  }
  ServerList servers;
  for (const Json& record : records) {
    const std::optional<int> id = record["id"].integer();
    // A record without a number or a host cannot be logged in to.
    if (!id || *id < 1) continue;
    const std::optional<std::string> ip = record["ip"].text();
    if (!ip || ip->empty()) continue;
    // A record without a text sqlip uses its ip for both hosts. When two records share an id, the
    // later one replaces the earlier.
    servers[*id] = {.id = *id, .ip = *ip, .sqlip = record["sqlip"].text(*ip), .viewname = record["viewname"].text("")};
  }
  return servers;
}

int countedServers(const ServerList& servers) {
  int count = 0;
  while (servers.contains(count + 1)) ++count;
  return count;
}

std::vector<int> pickerRows(const ServerList& servers) {
  std::vector<int> rows;
  for (int no = countedServers(servers); no >= 1; --no) rows.push_back(no);
  return rows;
}

// Five rows scroll by 57.5 - 15 = 42.5, six by 100.
double pickerScrollHeight(int rows) { return rows > 4 ? (rows - 4) * kServerRowStep - 15 : 0; }

std::optional<int> directServer(const ServerList& servers) {
  if (servers.empty()) return std::nullopt;
  // The map is sorted by number, so a list of 3 and 5, which counts as zero servers, gives 3.
  return servers.begin()->first;
}

std::optional<int> lastServer(const ServerList& servers, std::optional<std::string_view> stored) {
  if (!stored || stored->empty()) return std::nullopt;
  const std::optional<int> no = toInt(*stored);
  if (!no || !servers.contains(*no)) return std::nullopt;
  return no;
}

}  // namespace hm
