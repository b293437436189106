// One walkthrough played with one request spoilt, and the checks after it: a way on, and the title passed again.
#include "tools/faults/faults.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "app/app.h"
#include "base/file_io.h"
#include "base/json.h"
#include "base/strings.h"
#include "core/game.h"
#include "core/loading_indicator.h"
#include "core/routes/developer.h"
#include "core/routes/startup.h"
#include "core/scene_calls.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"
#include "tools/drive/state.h"

namespace hm::faults {
namespace {

using Meddling = WatchedHttp::Meddling;

// Half a second of quiet: no request out, no loading cover, no scene change.
constexpr int kQuietFrames = 30;
// The back key or a tap is given this long to show that it did something.
constexpr int kReactFrames = 90;
// How many times a second and a half the screen is given to stop changing on its own before a touch is tried.
constexpr int kSettleLooks = 3;
// Places tapped on the visible texts and pictures, topmost first, before a screen is called a dead end.
constexpr std::size_t kProbeTaps = 16;

// The pages developers reach by name or from the simulator's title, which no player sees.
bool developerPage(Route route) {
  return route == routes::mode_test || route == routes::mode_testop || route == routes::mode_advtest ||
         route == routes::mode_post_test || route == routes::mode_story_test;
}

// The game played in a folder of its own; a restart makes a fresh one on the same folder, as the driver's does.
class Play {
 public:
  static Result<std::unique_ptr<Play>> open(const Walkthrough& walk, const std::string& dataFolder) {
    auto play = std::unique_ptr<Play>(new Play());
    play->options_.dataDir = dataFolder;
    play->options_.veteran = walk.veteran;
    play->options_.seed = 1;
    Result<std::unique_ptr<App>> made = App::create(play->options_, Screen::headless);
    if (!made) return made.failure();
    play->app_ = std::move(*made);
    Play* self = play.get();
    play->driver_ = std::make_unique<drive::Driver>(*play->app_, [self]() -> Result<App*> {
      self->app_.reset();
      Result<std::unique_ptr<App>> again = App::create(self->options_, Screen::headless);
      if (!again) return again.failure();
      self->app_ = std::move(*again);
      self->app_->http().meddle = self->meddle_;
      return self->app_.get();
    });
    if (walk.veteran) {
      if (Result<> home = play->driver_->reachHome(); !home) return Failure{"the road home: " + home.error()};
    }
    return play;
  }

  App& app() { return *app_; }
  // Stays on every send, through the script's restarts too.
  void meddle(std::function<WatchedHttp::Meddling(const std::string&)> meddle) {
    meddle_ = std::move(meddle);
    app_->http().meddle = meddle_;
  }
  drive::Driver& driver() { return *driver_; }
  Game& game() { return app_->game(); }
  Platform& platform() { return app_->platform(); }

  Json run(drive::Command command) { return driver_->run(command); }
  void frames(int count) { run({.verb = drive::Verb::step, .number = count}); }
  void back() { run({.verb = drive::Verb::back}); }
  void tap(Point at) { run({.verb = drive::Verb::tap, .at = at}); }

  bool idle() {
    return !platform().http->anyOut() && !game().scenes.loading().shown() && !game().scenes.changing() &&
           !game().scenes.pending();
  }

  // Steps until the game has stood quiet for `quiet` frames in a row, or held an alert open that long (whatever
  // runs behind it waits on the player); false after ten game minutes.
  bool settle(int quiet = kQuietFrames) {
    int quietFrames = 0;
    for (int frame = 0; frame < drive::kUntilFrames; ++frame) {
      quietFrames = idle() || platform().alerts.topmost() ? quietFrames + 1 : 0;
      if (quietFrames >= quiet) return true;
      frames(1);
    }
    return false;
  }

  std::string routeNow() {
    const std::optional<Route> route = game().scenes.currentRoute();
    return route ? std::string(routeName(*route)) : "no scene";
  }

  // What the player sees, so far as a reaction shows in it: the scene, the topmost alert and the visible pictures
  // and texts by name, with the digits of texts dropped so that a running clock does not count as a change.
  std::string snapshot() {
    std::string seen = routeNow();
    if (const std::optional<AlertTexts> alert = platform().alerts.topmost()) seen += "|alert " + alert->message;
    std::vector<std::string> names;
    for (const drive::VisibleNode& node : drive::visibleNodes(platform().display)) {
      if (node.kind == drive::VisibleNode::Kind::image) {
        names.push_back("i " + node.name);
        continue;
      }
      std::string text = node.name;
      std::erase_if(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
      names.push_back("t " + text);
    }
    std::sort(names.begin(), names.end());
    return seen + "|" + join(names, "|");
  }

  std::string describe() {
    std::string text = routeNow();
    if (const std::optional<AlertTexts> alert = platform().alerts.topmost())
      text += fmt::format(" under the alert \"{}\"", alert->message);
    if (platform().http->anyOut()) text += ", a request out";
    if (game().scenes.loading().shown()) text += ", the loading cover shown";
    if (game().scenes.changing() || game().scenes.pending()) text += ", a scene change under way";
    return text;
  }

 private:
  Play() = default;

  GameOptions options_;
  std::function<WatchedHttp::Meddling(const std::string&)> meddle_;
  std::unique_ptr<App> app_;
  // Before the game, which it reads as it goes.
  std::unique_ptr<drive::Driver> driver_;
};

// Where a player might tap: the centre of each visible text and picture, topmost first, each place once (a text's
// outline copies lie on it).
std::vector<Point> tapPlaces(Play& play) {
  std::vector<drive::VisibleNode> nodes = drive::visibleNodes(play.platform().display);
  std::reverse(nodes.begin(), nodes.end());
  std::vector<Point> places;
  for (const drive::VisibleNode& node : nodes) {
    const Point centre = node.bounds.centre();
    const bool seen = std::any_of(places.begin(), places.end(), [&](Point place) {
      return std::abs(place.x - centre.x) < 2 && std::abs(place.y - centre.y) < 2;
    });
    if (!seen) places.push_back(centre);
    if (places.size() == kProbeTaps) break;
  }
  return places;
}

// The player leaves the scene while the reply is held: the back key first, then a tap on what is shown, topmost
// first. Gives how the scene was left.
std::string leaveScene(Play& play) {
  play.frames(5);
  const std::string before = play.routeNow();
  const auto left = [&] {
    for (int frame = 0; frame < kReactFrames; ++frame) {
      if (play.routeNow() != before || play.game().scenes.pending() || play.game().scenes.changing()) return true;
      play.frames(1);
    }
    return false;
  };
  play.back();
  if (left()) return "back";
  for (const Point place : tapPlaces(play)) {
    play.tap(place);
    if (left()) return "tap";
  }
  return "stayed";
}

// Empty when the screen offers a way on: an alert whose button leads to a screen that offers one, or a back key or
// a tap on something shown that changes what the player sees.
std::string wayOn(Play& play, Outcome& outcome) {
  // An alert that comes back is answered with its next button: the loading time-out's "wait" leads to the same
  // alert while the reply it waits for never comes, and its second button is the way on.
  std::map<std::string, int> answered;
  for (int round = 0; round < 8; ++round) {
    if (!play.settle()) return "the game never stood quiet for ten game minutes: " + play.describe();
    if (const std::optional<AlertTexts> alert = play.platform().alerts.topmost()) {
      if (alert->buttons.empty()) return fmt::format("the alert \"{}\" has no button", alert->message);
      const int times = answered[alert->message]++;
      if (times >= static_cast<int>(alert->buttons.size()))
        return fmt::format("the alert \"{}\" comes back whichever button is taken", alert->message);
      if (times > 0) outcome.repeatedAlert = true;
      outcome.trace.push_back(fmt::format("on {}: the alert \"{}\", answered \"{}\"", play.routeNow(), alert->message,
                                          alert->buttons[static_cast<std::size_t>(times)]));
      play.platform().alerts.answer(times + 1);
      continue;
    }
    // A developer's page lies off every player's road and need offer no way on.
    if (const std::optional<Route> route = play.game().scenes.currentRoute(); route && developerPage(*route)) {
      outcome.trace.push_back(fmt::format("on the developer's page {}: no way on asked of it", play.routeNow()));
      return {};
    }
    // What the player sees untouched: what was still passing when the fault's command ended (a notice fading) is
    // let go first, so that the same notice shown again by a tap counts as the tap's doing; a screen that keeps
    // changing on its own is taken as two of its looks.
    std::string first = play.snapshot();
    play.frames(kReactFrames);
    std::string still = play.snapshot();
    for (int look = 0; look < kSettleLooks && first != still; ++look) {
      first = still;
      play.frames(kReactFrames);
      still = play.snapshot();
    }
    const auto changed = [&] {
      const std::string now = play.snapshot();
      return now != first && now != still;
    };
    // Looked at once the game stands quiet and again a second and a half on, so that a reaction that comes and
    // goes (a notice shown for two seconds after the server's answer) counts as much as one that stays.
    const auto reacted = [&] {
      if (!play.settle()) return true;  // busy after the action: it did something, and the next round judges it
      if (changed()) return true;
      play.frames(kReactFrames);
      return changed();
    };
    play.back();
    if (reacted()) return {};
    for (const Point place : tapPlaces(play)) {
      play.tap(place);
      if (reacted()) return {};
    }
    return "no way on from " + play.describe() + ": neither the back key nor a tap on what is shown does anything";
  }
  return "one alert after another, eight times";
}

// The game started again and played through the title as a returning player does: the title tapped, every
// download taken, until another screen stands quiet.
std::string titlePass(Play& play) {
  if (const Json restarted = play.run({.verb = drive::Verb::restart}); !restarted["ok"].flag())
    return "the game did not start again: " + restarted["error"].text("");
  int quietFrames = 0;
  for (int frame = 0; frame < 2 * drive::kUntilFrames; ++frame) {
    const std::optional<Route> route = play.game().scenes.currentRoute();
    const bool startup = route == routes::mode_logo || route == routes::mode_title_message ||
                         route == routes::mode_title_server || route == routes::mode_title;
    if (const std::optional<AlertTexts> alert = play.platform().alerts.topmost()) {
      if (route != routes::mode_title || alert->buttons.size() != 2)
        return fmt::format("the title pass stopped at the alert \"{}\" on {}", alert->message, play.routeNow());
      play.platform().alerts.answer(2);
      quietFrames = 0;
    }
    quietFrames = play.idle() ? quietFrames + 1 : 0;
    if (quietFrames >= kQuietFrames) {
      if (!startup) return {};
      play.tap({160, 300});
      quietFrames = 0;
      continue;
    }
    play.frames(1);
  }
  return "the title pass did not end in twenty game minutes: " + play.describe();
}

}  // namespace

Result<Walkthrough> readWalkthrough(const std::string& path) {
  const Result<std::string> text = readFile(path);
  if (!text) return text.failure();
  Walkthrough walk{.path = path, .name = std::filesystem::path(path).stem().string()};
  walk.veteran = walk.name.starts_with("veteran_");
  walk.lines = split(*text, "\n");
  return walk;
}

Result<std::vector<std::string>> requestsOf(const Walkthrough& walk, const std::string& dataFolder) {
  Result<std::unique_ptr<Play>> opened = Play::open(walk, dataFolder);
  if (!opened) return opened.failure();
  Play& play = **opened;
  std::vector<std::string> scripts;
  play.meddle([&](const std::string& script) {
    scripts.push_back(script);
    return Meddling{};
  });
  // A fault run writes no pictures: the walkthrough's shots are left out, here and in runCase.
  for (std::size_t number = 0; number < walk.lines.size(); ++number) {
    const auto command = drive::parseCommand(walk.lines[number]);
    if (!command) return Failure{fmt::format("line {}: {}", number + 1, command.error())};
    if (!*command || (*command)->verb == drive::Verb::shot) continue;
    if (const Json answer = play.run(**command); !answer["ok"].flag())
      return Failure{fmt::format("line {}: {}", number + 1, answer["error"].text(""))};
  }
  return scripts;
}

Outcome runCase(const Case& fault, const std::string& dataFolder) {
  Outcome outcome;
  Result<std::unique_ptr<Play>> opened = Play::open(*fault.walk, dataFolder);
  if (!opened) {
    outcome.problem = "the game did not start: " + opened.error();
    return outcome;
  }
  Play& play = **opened;
  int sends = 0;
  int deadSends = 0;
  play.meddle([&](const std::string&) {
    const int number = sends++;
    if (deadSends > 0) {
      --deadSends;
      return Meddling{.kind = Meddling::Kind::fail};
    }
    if (number != fault.request) return Meddling{};
    outcome.struck = true;
    if (fault.kind == Kind::dead) deadSends = kDeadSends - 1;
    return meddlingOf(fault.kind, fault.request);
  });
  // From the fault on, the script is no longer followed: the command under way ends at once.
  play.driver().interrupt = [&] { return outcome.struck; };
  for (const std::string& line : fault.walk->lines) {
    const auto command = drive::parseCommand(line);
    if (!command || !*command || (*command)->verb == drive::Verb::shot) continue;
    const Json answer = play.run(**command);
    if (outcome.struck) break;
    if (!answer["ok"].flag()) {
      outcome.problem = "before its fault the walkthrough failed: " + answer["error"].text("");
      return outcome;
    }
  }
  play.driver().interrupt = nullptr;
  if (!outcome.struck) return outcome;
  if (fault.kind == Kind::late) {
    outcome.left = leaveScene(play);
    play.app().http().release();
  }
  play.meddle(nullptr);
  if (std::string stuck = wayOn(play, outcome); !stuck.empty()) {
    outcome.problem = std::move(stuck);
    return outcome;
  }
  if (std::string title = titlePass(play); !title.empty()) {
    outcome.problem = std::move(title);
    return outcome;
  }
  const std::vector<std::string> differ = disagreements(play.app());
  if (!differ.empty()) outcome.problem = "after the title the device disagrees with the server: " + join(differ, "; ");
  return outcome;
}

}  // namespace hm::faults
