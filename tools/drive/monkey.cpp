/*
 * Plays the game at random from a seed and reports either how far it got or the failure that
 * stopped it. Each turn of run() notes the scene through watchScene(), takes a command from
 * choose() or forces one, and sends it through play() to the Driver, whose JSON answer decides
 * whether the run goes on. Time is counted in game frames since the run began, carried over when
 * the game is restarted. play() also keeps a short log of commands, which goes into a failure's
 * JSON and, through the file-wide `dying` pointer, to stderr when the process dies under a signal
 * or sanitizer report.
 */
#include "tools/drive/monkey.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <string_view>
#include <vector>

#include "base/strings.h"
#include "core/scene_calls.h"
#include "tools/drive/driver.h"
#include "tools/drive/state.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
// GCC announces the address sanitizer with a macro, Clang through __has_feature. The Clang test is
// nested because a preprocessor without __has_feature could not parse the call in the same
// condition.
#define HM_MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define HM_MONKEY_SANITIZED 1
#endif
#endif

namespace hm::drive {
namespace {

// How many of the last commands a failure shows.
constexpr std::size_t kRecent = 60;
// A scene the monkey has stood on this long gets the back key, and again each time as long after.
constexpr std::int64_t kRestless = 30 * kFramesPerSecond;
// The least time between two forced back keys. On a scene where nothing changes they come at the
// earliest after 30, 35 and 40 seconds of game time, since run() looks only between commands.
constexpr std::int64_t kBackAgain = 5 * kFramesPerSecond;

// What the monkey types when a text field has the keyboard: plain, long, other scripts, markup and control-like text.
constexpr std::array<std::string_view, 8> kTyped{
    "Rio", "Harrow", "ほのか", "龍之介", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "<b>&amp;'\"%s", "🐉🐉", "  12 "};

// The monkey whose last commands a dying process prints: the sanitizers' death callback and a fatal signal reach
// nothing else. Set only while a monkey runs.
Monkey* dying = nullptr;

constexpr std::array<int, 5> kFatalSignals{SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL};

// Clears `dying` before it prints, so a second call, as from a fault while the log is being put
// together, prints nothing. Writes to stderr because stdout carries the JSON answers.
void printDying() {
  if (!dying) return;
  Monkey* monkey = dying;
  dying = nullptr;
  std::fprintf(stderr, "monkey: the game died (seed %llu); the last commands, oldest first:\n%s\n",
               static_cast<unsigned long long>(monkey->seed()), monkey->recent().c_str());
  std::fflush(stderr);
}

extern "C" void onFatalSignal(int signal) {
  printDying();
  // With the default action back in place, the raised signal ends the process under its own
  // number, so whoever started it still sees a crash and not a plain exit.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

std::string point(double value) { return fmt::format("{:.1f}", value); }

// The command as a script line for the log. Points are rounded to one decimal, so a replayed line
// may touch slightly beside the first touch. A verb newly added to choose() needs a case here, or
// the log shows it as "state".
std::string lineOf(const Command& command) {
  switch (command.verb) {
    case Verb::step: return fmt::format("step {}", command.number);
    case Verb::tap: return "tap " + point(command.at.x) + " " + point(command.at.y);
    case Verb::drag:
      return fmt::format("drag {} {} {} {} {}", point(command.at.x), point(command.at.y), point(command.to.x),
                         point(command.to.y), command.number);
    case Verb::hold: return fmt::format("hold {} {} {}", point(command.at.x), point(command.at.y), command.number);
    case Verb::type: return "type " + command.text;
    case Verb::back: return "back";
    case Verb::key: return "key " + command.text;
    case Verb::answer: return fmt::format("answer {}", command.number);
    case Verb::suspend: return "suspend";
    case Verb::resume: return "resume";
    case Verb::untilIdle: return "until idle";
    case Verb::restart: return "restart";
    default: return "state";
  }
}

double peakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

// One monkey at a time: `dying` holds a single pointer, and the destructor of either would clear
// it. It is set before the handlers are, so they find it from the start.
Monkey::Monkey(Driver& driver, std::uint64_t seed, std::int64_t trapped)
    : driver_(&driver), seed_(seed), trapped_(trapped), random_(seed) {
  dying = this;
#if defined(HM_MONKEY_SANITIZED)
  __sanitizer_set_death_callback(printDying);
#else
  for (int signal : kFatalSignals) std::signal(signal, onFatalSignal);
#endif
}

Monkey::~Monkey() {
  dying = nullptr;
#if defined(HM_MONKEY_SANITIZED)
  __sanitizer_set_death_callback(nullptr);
#else
  for (int signal : kFatalSignals) std::signal(signal, SIG_DFL);
#endif
}

std::string Monkey::recent() const { return join(std::vector<std::string>(recent_.begin(), recent_.end()), "\n"); }

Command Monkey::touchSomething() {
  const std::vector<VisibleNode> nodes = visibleNodes(driver_->platform().display);
  const auto anywhere = [&] { return Point{random_.real(0, kCanvasWidth), random_.real(0, kCanvasHeight)}; };
  // Mostly what is drawn last, which lies on top: a popup's buttons before the screen under its cover.
  const auto something = [&]() -> Point {
    if (nodes.empty() || random_.chance(0.15)) return anywhere();
    const double share = random_.fraction();
    // Squaring the share leans the pick towards the end of the list: half of the picks fall in the
    // last quarter. With 20 nodes and a share of 0.5, 0.25 * 20 = 5 gives index 19 - 5 = 14.
    const auto index = nodes.size() - 1 - static_cast<std::size_t>(share * share * static_cast<double>(nodes.size()));
    // Should rounding take the subtraction below zero, the unsigned index wraps to a huge number,
    // and the min brings it back to the last node.
    const Bounds& bounds = nodes[std::min(index, nodes.size() - 1)].bounds;
    const Point centre = bounds.centre();
    // A node's centre can lie off the canvas, and the jitter can push it over the edge; the clamp
    // keeps the touch on the canvas.
    return {std::clamp(centre.x + random_.real(-3, 3), 0.0, static_cast<double>(kCanvasWidth)),
            std::clamp(centre.y + random_.real(-3, 3), 0.0, static_cast<double>(kCanvasHeight))};
  };
  const double roll = random_.fraction();
  if (roll < 0.78) return Command{.verb = Verb::tap, .at = something()};
  if (roll < 0.95) {
    // Lists scroll up and down, pages turn sideways; some drags go anywhere.
    const Point from = something();
    Point to = anywhere();
    // Half of the drags run vertically, a quarter sideways, and the last quarter keep the random
    // end point.
    if (random_.chance(0.5))
      to = {from.x, std::clamp(from.y + random_.real(-250, 250), 0.0, 480.0)};
    else if (random_.chance(0.5))
      to = {std::clamp(from.x + random_.real(-200, 200), 0.0, 320.0), from.y};
    return Command{.verb = Verb::drag, .number = random_.between(2, 40), .at = from, .to = to};
  }
  return Command{.verb = Verb::hold, .number = random_.between(20, 90), .at = something()};
}

Command Monkey::choose() {
  Platform& platform = driver_->platform();
  // One time in five an open alert is left alone and the game is played on beneath it; an alert
  // without buttons falls through the same way.
  if (const std::optional<AlertTexts> alert = platform.alerts.topmost(); alert && random_.chance(0.8)) {
    const int buttons = static_cast<int>(alert->buttons.size());
    if (buttons > 0) return Command{.verb = Verb::answer, .number = random_.between(1, buttons)};
  }
  if (const std::optional<TextFieldId> field = platform.textFields.focused(); field && random_.chance(0.5)) {
    // A long text is worn down again, so that a name the form takes can come of it.
    if (utf8Length(platform.textFields.text(*field)) > 6 && random_.chance(0.7))
      return Command{.verb = Verb::key, .text = "backspace"};
    if (random_.chance(0.2)) return Command{.verb = Verb::key, .text = "return"};
    return Command{.verb = Verb::type, .text = std::string(random_.pick(kTyped))};
  }
  // Out of a hundred: 62 touches, 18 short waits, 8 waits for idle, 2 long waits, 8 back keys and
  // 2 suspends.
  const double roll = random_.fraction();
  if (roll < 0.62) return touchSomething();
  if (roll < 0.80) return Command{.verb = Verb::step, .number = random_.between(1, 30)};
  if (roll < 0.88) return Command{.verb = Verb::untilIdle};
  if (roll < 0.90) return Command{.verb = Verb::step, .number = random_.between(60, 300)};
  if (roll < 0.98) return Command{.verb = Verb::back};
  return Command{.verb = Verb::suspend};
}

// Logs the command before running it, so a crash inside run() still shows the command that caused
// it. The frame and scene are those from before the command, written behind a '#', which a script
// reads as a comment. Returns the error, or nothing on success.
std::optional<std::string> Monkey::play(const Command& command) {
  const std::optional<Route> route = driver_->game().scenes.currentRoute();
  recent_.push_back(fmt::format("{:<40} # frame {} on {}", lineOf(command), played(),
                                route ? routeName(*route) : std::string_view("no scene")));
  if (recent_.size() > kRecent) recent_.pop_front();
  const Json answer = driver_->run(command);
  if (answer["ok"].flag()) return std::nullopt;
  return answer["error"].text("the driver failed");
}

void Monkey::watchScene() {
  SceneCalls& scenes = driver_->game().scenes;
  const std::int64_t now = played();
  const std::optional<Route> route = scenes.currentRoute();
  const bool changing = scenes.changing() || scenes.pending();
  // The start or end of a scene change also restarts the stay, so a game that is still moving
  // between scenes does not count as trapped. A visit is counted only when the route itself
  // differs.
  if (route != route_ || changing != changing_) {
    if (route != route_ && route) ++visits_[std::string(routeName(*route))];
    route_ = route;
    changing_ = changing;
    enteredAt_ = now;
    forcedBackAt_ = now;
  }
  const std::int64_t stay = now - enteredAt_;
  if (stay > longestStay_) {
    longestStay_ = stay;
    longestScene_ = route ? std::string(routeName(*route)) : "no scene";
  }
}

// Asks the driver for the platform each time, because a restart replaces it and a kept reference
// would dangle.
std::int64_t Monkey::played() const { return driver_->platform().clock.frame() - start_; }

// The scene is the one watchScene() last saw, so the one from before the failing command; null
// when there was none.
Json Monkey::failure(const std::string& error) const {
  return Json::object({{"ok", false},
                       {"error", error},
                       {"seed", static_cast<double>(seed_)},
                       {"frame", static_cast<double>(played())},
                       {"scene", route_ ? Json(std::string(routeName(*route_))) : Json(nullptr)},
                       {"recent", Json::arrayOf(std::vector<std::string>(recent_.begin(), recent_.end()))}});
}

Json Monkey::run(std::int64_t frames) {
  start_ = driver_->platform().clock.frame();
  route_ = driver_->game().scenes.currentRoute();
  enteredAt_ = forcedBackAt_ = 0;
  if (route_) ++visits_[std::string(routeName(*route_))];
  // The limit is checked between commands, so the last one may run past it; the report gives the
  // frames really played.
  while (played() < frames) {
    watchScene();
    const std::int64_t now = played();
    Command command;
    if (suspended_) {
      // A suspended game is resumed after a while, as a player comes back to it.
      command = Command{.verb = Verb::resume};
      suspended_ = false;
    } else if (now - enteredAt_ >= trapped_) {
      return failure(fmt::format("no touch and no back key left {} in {} frames",
                                 route_ ? routeName(*route_) : std::string_view("no scene"), trapped_));
    } else if (now - enteredAt_ >= kRestless && now - forcedBackAt_ >= kBackAgain) {
      command = Command{.verb = Verb::back};
      forcedBackAt_ = now;
    } else {
      command = choose();
    }
    // A long text is worn down by several presses at once.
    const int presses = command.verb == Verb::key ? random_.between(1, 12) : 1;
    for (int press = 0; press < presses; ++press) {
      if (const std::optional<std::string> error = play(command)) return failure(*error);
    }
    // A player who quit opens the game again.
    if (driver_->gameQuit()) {
      // The fresh game's clock starts again from nothing.
      const std::int64_t before = played() + 1;
      if (const std::optional<std::string> error = play(Command{.verb = Verb::restart})) return failure(*error);
      // Shifts the start so that played() goes on from `before`, whatever the new clock reads.
      // With 999 frames played, `before` is 1000; a fresh clock at 0 makes start_ -1000, and
      // played() gives 1000.
      start_ = driver_->platform().clock.frame() - before;
      ++restarts_;
      watchScene();
      continue;
    }
    if (command.verb == Verb::suspend) {
      suspended_ = true;
      // Lets frames pass while the game is suspended; the next turn, or the code after the loop,
      // resumes it.
      if (const std::optional<std::string> error = play(Command{.verb = Verb::step, .number = random_.between(1, 120)}))
        return failure(*error);
    }
  }
  if (suspended_) {
    if (const std::optional<std::string> error = play(Command{.verb = Verb::resume})) return failure(*error);
    suspended_ = false;
  }
  // Counts the scene and the stay that the last command led to, which no further turn of the loop
  // would see.
  watchScene();
  Json visits = Json::object();
  for (const auto& [scene, count] : visits_) visits.set(scene, count);
  return Json::object(
      {{"ok", true},
       {"seed", static_cast<double>(seed_)},
       {"frames", static_cast<double>(played())},
       {"scenes", static_cast<double>(visits_.size())},
       {"restarts", restarts_},
       {"visits", std::move(visits)},
       {"longest", Json::object({{"scene", longestScene_}, {"frames", static_cast<double>(longestStay_)}})},
       {"peakMiB", std::round(peakMiB() * 10) / 10},
       {"missing", Json::arrayOf(missingOf(driver_->platform(), driver_->game()))}});
}

}  // namespace hm::drive
