// What the fault driver is made of: the kinds of bad reply, one walkthrough played with one request spoilt, and what
// the device and the server must agree on afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/watched_http.h"
#include "base/result.h"

namespace hm {
class App;
}

namespace hm::faults {

enum class Kind { dead, error, empty, html, cut, shape, maintenance, late };
inline constexpr std::array<Kind, 8> kKinds{Kind::dead, Kind::error, Kind::empty,       Kind::html,
                                            Kind::cut,  Kind::shape, Kind::maintenance, Kind::late};

std::string_view kindName(Kind kind);
std::optional<Kind> kindNamed(std::string_view name);

// Sends that fail in a row once the network dies: as many as one request makes before it gives up.
inline constexpr int kDeadSends = 10;

// Valid JSON of another shape than `reply`: an array, a number, or the reply's own keys holding values of the wrong
// types, by `variant` modulo 3. A reply that is no object falls back to the array or the number.
std::string wrongShape(const std::string& reply, int variant);

// What the fault does to the send it strikes (a dead network: to that send and the next ones, up to kDeadSends).
WatchedHttp::Meddling meddlingOf(Kind kind, int variant);

struct Walkthrough {
  std::string path;
  std::string name;  // the file's stem
  bool veteran = false;
  std::vector<std::string> lines;
};

Result<Walkthrough> readWalkthrough(const std::string& path);

// The requests a walkthrough sends when nothing goes wrong, by script, in order; for a veteran, those after the road
// home.
Result<std::vector<std::string>> requestsOf(const Walkthrough& walk, const std::string& dataFolder);

struct Case {
  const Walkthrough* walk = nullptr;
  int request = 0;  // from 0, in the order requestsOf gives
  Kind kind = Kind::dead;
};

struct Outcome {
  bool struck = false;             // the walkthrough reached the request
  std::string left;                // for a late reply: how the player left the scene ("back", "tap", or "stayed")
  std::string problem;             // empty when the game came through
  std::vector<std::string> trace;  // what the checks did after the fault, for the report of a failure
  bool repeatedAlert = false;      // the way on was an alert's second button after its first led back to it
};

// Plays the walkthrough with the case's fault, checks that the screen offers a way on, starts the game again and
// checks that the device agrees with the server.
Outcome runCase(const Case& fault, const std::string& dataFolder);

// Where the device and the server disagree on the account, one line each; empty when they agree.
std::vector<std::string> disagreements(App& app);

}  // namespace hm::faults
