// What a script sees while it answers one request: the request, the state inside this request's transaction, the
// world and the time. A script answers a text, or a failure, which the game reads as "error" and which undoes all
// the script wrote.
#pragma once

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"
#include "server/request.h"

namespace hm::server {

struct World;
struct Downloads;
class Fights;
class RankingOrder;

struct Exchange {
  const Request& request;
  SQLite::Database& db;
  const World& world;
  const Downloads& downloads;
  std::int64_t now;
  // How the game reaches this server, "127.0.0.1:8080": the host name of its replies' addresses.
  const std::string& host;
  // The fights the server runs itself; none where no characters' data was found.
  Fights* fights = nullptr;
  // The rankings' order kept between requests; none reads it from the table for each ask.
  RankingOrder* rankings = nullptr;
};

using Reply = Result<std::string>;
using Script = Reply (*)(Exchange&);

struct Verb {
  std::string_view name;
  Script run;
};

// Runs the verb named by the request's `key`, or fails for a verb the script does not know.
Reply dispatch(Exchange& exchange, std::string_view key, std::span<const Verb> verbs);

// The scripts by file name, "login.php" and the like.
Script findScript(std::string_view name);

inline Failure refused(std::string why) { return Failure{std::move(why)}; }

}  // namespace hm::server
