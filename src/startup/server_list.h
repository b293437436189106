// The game servers as the login server lists them, and what the server choice screen makes of the list: which rows
// the picker shows, how far it scrolls, where a single server logs in at once, and which server was played last.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

struct ServerEntry {
  int id = 0;
  std::string ip;        // the host of its scripts
  std::string sqlip;     // the host of its statement endpoint
  std::string viewname;  // the label on its button
};

// By server number.
using ServerList = std::map<int, ServerEntry>;

// The list, or none when the reply says "NoData", "MISS", "null" or "error" or is no list at all. A list whose
// records name no server that can be logged in to is an empty list.
std::optional<ServerList> parseServerList(std::string_view reply);

// The run of numbers from 1 upward that the picker counts: 1, 2 and 4 count two.
int countedServers(const ServerList& servers);

// The picker's rows, top to bottom: the counted servers, highest number first.
std::vector<int> pickerRows(const ServerList& servers);

inline constexpr double kServerRowStep = 57.5;
// How far the picker's list scrolls: rows beyond the four that fit.
double pickerScrollHeight(int rows);

// The server a list logs in to without the picker, when it counts at most one: the lowest number listed.
std::optional<int> directServer(const ServerList& servers);

// The server the key file names, when the list holds it, even beyond a gap in the numbering.
std::optional<int> lastServer(const ServerList& servers, std::optional<std::string_view> stored);

}  // namespace hm
