// Sending a battle's result report: at most five sends, the communication notice after each failure and a resend when
// it is closed, and after the fifth the way back to the title with nothing granted. A battle sends one report; once
// one was accepted, a later send only stops the loading cover.
//
// A reply that comes after the player left still counts: `onAccepted` runs whatever the visit (so a clear reply still
// reaches the wallet and the tables), and only `onShown` and the notices belong to the visit.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/ids.h"
#include "platform/lifetime.h"

namespace hm {

struct Game;

// How a report's reply is told from a failure. A send whose every try failed on the network is a failure for all.
enum class ReportReading {
  victory,       // "MISS", "null", empty, "error" or no JSON record
  defeat,        // "MISS", "null" or "error"; an empty reply that came is taken
  defeatRecord,  // as defeat, and it must be a JSON record (the grand arena reads it)
  lossEvent,     // empty, "MISS", "null" or "error"
};

// Whether the reply text of a report that came is taken.
bool reportTaken(ReportReading reading, std::string_view reply);

inline constexpr int resultCountMax = 5;

struct ReportOptions {
  ReportReading reading = ReportReading::victory;
  // Instead of the retries: this notice once, then `onGivenUp` (the guild war's way).
  std::optional<TextId> giveUpNotice;
  std::function<void()> onGivenUp;
};

class ResultReport {
 public:
  ResultReport(Game& game, LifetimeId visit);

  // Sends the payload to the script. `onAccepted` gets the reply text of the accepted send, then `onShown` runs if
  // the visit still lasts.
  void send(std::string script, std::string payload, ReportOptions options,
            std::function<void(const std::string& reply)> onAccepted, std::function<void()> onShown);

  bool resultFlag() const { return state_->resultFlag; }
  int resultCount() const { return state_->resultCount; }

 private:
  struct State {
    Game& game;
    LifetimeId visit;
    bool resultFlag = false;
    int resultCount = 0;
  };
  struct Send;
  static void go(const std::shared_ptr<State>& state, const std::shared_ptr<Send>& send);

  std::shared_ptr<State> state_;
};

}  // namespace hm
