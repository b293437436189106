#include "tools/drive/driver.h"

#include <fmt/core.h>
#include <httplib.h>

#include <array>
#include <chrono>
#include <thread>

#include "base/file_io.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "battle/sim/battle_setup.h"
#include "battle/view/battle_scene.h"
#include "core/app_events.h"
#include "core/loading_indicator.h"
#include "core/menu_calls.h"
#include "core/routes/battle.h"
#include "core/routes/guild.h"
#include "core/routes/party.h"
#include "core/routes/shop.h"
#include "core/routes/startup.h"
#include "core/scene_calls.h"
#include "platform/capture.h"
#include "platform/gl_offscreen.h"
#include "platform/renderer.h"
#include "server/local_server.h"
#include "tools/drive/monkey.h"
#include "tools/drive/sheet.h"
#include "tools/drive/state.h"

namespace hm::drive {
namespace {

Json ok() { return Json::object({{"ok", true}}); }
Json failed(std::string error) { return Json::object({{"ok", false}, {"error", std::move(error)}}); }

std::vector<int> numbersOf(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& piece : split(text, ",")) {
    if (const std::optional<int> number = toInt(piece)) numbers.push_back(*number);
  }
  return numbers;
}

// "KIND [STAGE] [ng=N,N] [force=N,N] [rules=N]", as the stage screen and the event screens send it.
std::optional<PartyRequest> partyPostOf(const std::vector<std::string>& words) {
  if (words.empty() || words[0].empty()) return std::nullopt;
  PartyRequest post{.kind = words[0]};
  for (std::size_t k = 1; k < words.size(); ++k) {
    const std::string& word = words[k];
    if (word.starts_with("ng=")) {
      post.heroNG = numbersOf(word.substr(3));
    } else if (word.starts_with("force=")) {
      post.heroForce = numbersOf(word.substr(6));
    } else if (word.starts_with("rules=")) {
      post.rules = toInt(word.substr(6));
      if (!post.rules) return std::nullopt;
    } else if (k == 1) {
      post.stage = word;
    } else {
      return std::nullopt;
    }
  }
  return post;
}

// "KIND [CID] [end=SCENE] [pt=COLUMN] [wave=N] [replay=N] [look=N] [gid=N] [did=N] [eid=N] [line=N] [type=N]
// [hire=MID,NO]", a battle as the screen that starts it names it.
std::optional<BattleRequest> battlePostOf(const std::vector<std::string>& words) {
  if (words.empty() || words[0].empty()) return std::nullopt;
  BattleRequest post{.mode = words[0]};
  for (std::size_t k = 1; k < words.size(); ++k) {
    const std::string& word = words[k];
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) {
      if (k != 1) return std::nullopt;
      post.cid = word;
      continue;
    }
    const std::string key = word.substr(0, equals);
    const std::string value = word.substr(equals + 1);
    if (key == "end") {
      post.endScene = routeNamed(value);
      if (!post.endScene) return std::nullopt;
      continue;
    }
    if (key == "pt") {
      post.referencePt = value;
      continue;
    }
    if (key == "hire") {
      const std::vector<int> pair = numbersOf(value);
      if (pair.size() != 2) return std::nullopt;
      post.mercenary = Mercenary{.mid = pair[0], .no = pair[1]};
      continue;
    }
    const std::optional<std::int64_t> number = toInt64(value);
    if (!number) return std::nullopt;
    if (key == "wave")
      post.wave = static_cast<int>(*number);
    else if (key == "replay")
      post.replayID = *number;
    else if (key == "look")
      post.lookID = *number;
    else if (key == "gid")
      post.gid = *number;
    else if (key == "did")
      post.did = *number;
    else if (key == "eid")
      post.eid = *number;
    else if (key == "line")
      post.line = static_cast<int>(*number);
    else if (key == "type")
      post.type = static_cast<int>(*number);
    else
      return std::nullopt;
  }
  return post;
}

// "127.0.0.1:8080" of "http://127.0.0.1:8080/folder/".
std::string hostOf(std::string_view url) {
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return {};
  const std::size_t hostEnd = url.find('/', schemeEnd + 3);
  return std::string(url.substr(schemeEnd + 3, hostEnd == std::string_view::npos ? url.npos : hostEnd - schemeEnd - 3));
}

// A local server that runs alone for a test (`harrowmere-server --clock-start`) takes its clock's moves by a post to
// the host the settings name. Another server's clock is its own, and it answers no such post.
Result<> moveServerClock(std::string_view login, double seconds) {
  const std::string host = hostOf(login);
  if (host.empty()) return Failure{"the settings name no server to move the clock of"};
  httplib::Client client("http://" + host);
  const auto moved = client.Post("/harrowmere/clock", std::to_string(static_cast<std::int64_t>(seconds)), "text/plain");
  if (!moved) return Failure{"the server the settings name did not answer the clock's move"};
  // A server started without a standing clock takes the post for one of its scripts and answers "error" with the
  // status of an answer: only the time it now stands at says the clock moved.
  if (moved->status != 200 || !toInt64(moved->body)) {
    return Failure{"the game plays against another server, whose clock is its own"};
  }
  return {};
}

}  // namespace

Driver::Driver(App& app, Relaunch relaunch) : app_(&app), platform_(&app.platform()), relaunch_(std::move(relaunch)) {
  app.http().recording = true;
}
Driver::~Driver() { dropRenderer(); }

void Driver::dropRenderer() {
  // The monitor must not read a renderer that is gone.
  if (renderer_) app_->game().events.textureBytes = {};
  renderer_.reset();
  gl_.reset();
}

Json Driver::restart() {
  if (!relaunch_) return failed("this driver cannot start the game again");
  // As the window does when it is closed: the game hears that it ends, and then it is taken down.
  if (finger_.held()) touchUp({0, 0});
  platform_->system(SystemEvent::applicationExit);
  frame();
  dropRenderer();
  Result<App*> fresh = relaunch_();
  if (!fresh) return failed("the game did not start again: " + fresh.error());
  app_ = *fresh;
  platform_ = &app_->platform();
  app_->http().recording = true;
  if (app_->localServer()) app_->localServer()->advanceClock(clockMoved_);
  return ok();
}

void Driver::frame() {
  // Another server's replies take real time. The clock waits for them, so that a run plays the same however slow the
  // line is; one that never answers is given up after a minute and left to the game's own time-outs.
  if (!app_->localServer()) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (platform_->http->anyOut() && std::chrono::steady_clock::now() < giveUp) {
      platform_->http->poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  if (finger_.held()) platform_->touch(finger_.frame(platform_->clock.now()));
  app_->step();
}

void Driver::touchDown(Point at) { platform_->touch(finger_.press(at.x, at.y, platform_->clock.now())); }
void Driver::touchUp(Point at) { platform_->touch(finger_.release(at.x, at.y, platform_->clock.now())); }

Json Driver::tap(Point at) {
  touchDown(at);
  frame();
  touchUp(at);
  return ok();
}

Json Driver::until(const std::function<bool()>& holds, const std::string& what) {
  for (int frames = 0;; ++frames) {
    if (holds()) return ok();
    if (frames == kUntilFrames) return failed("after ten game minutes, still " + what);
    if (interrupt && interrupt()) return failed("interrupted while " + what);
    frame();
  }
}

bool Driver::idle() {
  Game& game = app_->game();
  return !platform_->http->anyOut() && !game.scenes.loading().shown() && !game.scenes.changing() &&
         !game.scenes.pending();
}

Result<> Driver::reachHome() {
  Game& game = app_->game();
  // A tap is given only once the screen has stood idle a while, so that it lands on what is shown.
  constexpr int kSettle = 30;
  int idleFrames = 0;
  for (int frames = 0; frames < 2 * kUntilFrames; ++frames) {
    const std::optional<Route> route = game.scenes.currentRoute();
    if (const std::optional<AlertTexts> alert = platform_->alerts.topmost()) {
      // The title offers the sounds before it fetches them: every download is taken.
      if (route != routes::mode_title || alert->buttons.size() != 2) {
        return Failure{"the road home stopped at the alert \"" + alert->message + "\""};
      }
      platform_->alerts.answer(2);
      idleFrames = 0;
    }
    idleFrames = idle() ? idleFrames + 1 : 0;
    if (idleFrames >= kSettle) {
      if (route == routes::mode_home) return closeGreetings();
      if (route == routes::mode_logo || route == routes::mode_title_message || route == routes::mode_title) {
        tap({160, 300});
        idleFrames = 0;
        continue;
      }
      return Failure{"the road home stopped on " + std::string(route ? routeName(*route) : "no scene")};
    }
    frame();
  }
  return Failure{"after twenty game minutes, still not home"};
}

bool Driver::settle(int frames) {
  int idleFrames = 0;
  for (int step = 0; step < kUntilFrames; ++step) {
    idleFrames = idle() ? idleFrames + 1 : 0;
    if (idleFrames >= frames) return true;
    frame();
  }
  return false;
}

Result<> Driver::closeGreetings() {
  // A box's buttons show once its cover has faded in, and a closed window takes a moment to leave; a second
  // of quiet between taps covers both.
  constexpr int kQuiet = 60;
  // The review prompt's "not now" and its second box's, and the news's close button; the review box stands over the
  // news, so its buttons are looked for first. The Chinese languages draw "not now" in their own letters: missed, a
  // tap on the news's close button only dismissed the prompt unanswered, and it came back on every later visit home.
  constexpr std::array<std::string_view, 5> kCloses{"image/ui/button_no.png", "image/ui/button_no_tw.png",
                                                    "image/ui/button_no_zHs.png", "image/ui/button_no_zHt.png",
                                                    "image/ui/general/close_button.png"};
  for (int taps = 0; taps < 8; ++taps) {
    if (!settle(kQuiet)) return Failure{"the home screen never stood idle"};
    std::optional<VisibleNode> found;
    for (std::string_view image : kCloses) {
      found = findVisible(platform_->display, VisibleNode::Kind::image, std::string(image));
      if (found) break;
    }
    if (!found) return {};
    tap(found->bounds.centre());
  }
  return Failure{"the home screen's greetings did not close"};
}

Json Driver::shot(const std::string& path) {
  if (!renderer_) {
    Result<std::unique_ptr<OffscreenGl>> gl = OffscreenGl::create();
    if (!gl) return failed(gl.error());
    gl_ = std::move(*gl);
    Result<std::unique_ptr<Renderer>> renderer = Renderer::create(platform_->resources);
    if (!renderer) return failed(renderer.error());
    renderer_ = std::move(*renderer);
    app_->game().events.textureBytes = [this] { return renderer_->lastFrame().textures.bytes; };
  }
  gl_->makeCurrent();
  if (Result<> written = captureToPng(*renderer_, platform_->display.model(), {}, path); !written) {
    return failed(written.error());
  }
  return ok();
}

Json Driver::run(const Command& command) {
  switch (command.verb) {
    case Verb::step:
      for (int i = 0; i < command.number && !(interrupt && interrupt()); ++i) frame();
      return ok();
    case Verb::tap: return tap(command.at);
    case Verb::tapText:
    case Verb::tapImage: {
      const bool text = command.verb == Verb::tapText;
      const auto found =
          findVisible(platform_->display, text ? VisibleNode::Kind::text : VisibleNode::Kind::image, command.text);
      if (!found)
        return failed(std::string(text ? "no visible text \"" : "no visible picture ending \"") + command.text + "\"");
      return tap(found->bounds.centre());
    }
    case Verb::drag:
    case Verb::hold: {
      const Point to = command.verb == Verb::drag ? command.to : command.at;
      touchDown(command.at);
      for (int i = 1; i <= command.number; ++i) {
        const double share = static_cast<double>(i) / command.number;
        finger_.moveTo(command.at.x + (to.x - command.at.x) * share, command.at.y + (to.y - command.at.y) * share);
        frame();
      }
      touchUp(to);
      return ok();
    }
    case Verb::type:
      if (!platform_->textInput(command.text)) return failed("no text field has the keyboard");
      return ok();
    case Verb::back:
      platform_->key({.keyName = "back", .phase = KeyPhase::down});
      platform_->key({.keyName = "back", .phase = KeyPhase::up});
      return ok();
    case Verb::key:
      platform_->key({.keyName = command.text, .phase = KeyPhase::down});
      platform_->key({.keyName = command.text, .phase = KeyPhase::up});
      return ok();
    case Verb::answer:
      if (!platform_->alerts.topmost()) return failed("no alert is open");
      if (!platform_->alerts.answer(command.number)) {
        return failed("the alert has no button " + std::to_string(command.number));
      }
      return ok();
    case Verb::suspend: platform_->system(SystemEvent::applicationSuspend); return ok();
    case Verb::resume: platform_->system(SystemEvent::applicationResume); return ok();
    case Verb::untilText:
      return until([&] { return findVisible(platform_->display, VisibleNode::Kind::text, command.text).has_value(); },
                   "no text \"" + command.text + "\"");
    case Verb::untilImage:
      return until([&] { return findVisible(platform_->display, VisibleNode::Kind::image, command.text).has_value(); },
                   "no picture \"" + command.text + "\"");
    case Verb::untilAlert: return until([&] { return platform_->alerts.topmost().has_value(); }, "no alert");
    case Verb::untilIdle:
      return until([&] { return idle(); }, "a request, the loading cover or a scene change is under way");
    case Verb::untilSteps:
      return until(
          [&] {
            const auto* scene = dynamic_cast<const BattleScene*>(app_->game().scenes.current());
            const Battle* fight = scene ? scene->battle() : nullptr;
            return fight && fight->steps() >= command.number;
          },
          fmt::format("the battle has not run {} steps", command.number));
    case Verb::untilScene: {
      const std::optional<Route> route = routeNamed(command.text);
      if (!route) return failed("no scene is named \"" + command.text + "\"");
      Game& game = app_->game();
      return until(
          [&] { return game.scenes.currentRoute() == route && !game.scenes.changing() && !game.scenes.pending(); },
          "not on " + command.text);
    }
    case Verb::enter: {
      const std::optional<Route> route = routeNamed(command.text);
      if (!route) return failed("no scene is named \"" + command.text + "\"");
      std::optional<Post> post;
      if (!command.script.empty()) {
        const std::vector<std::string> words = split(command.script, " ");
        if (*route == routes::mode_battle_prepare) {
          PrepareRequest prepare{.kind = words[0]};
          if (words.size() > 1) prepare.stage = words[1];
          prepare.mini = words.size() > 2 && words[2] == "mini";
          post = prepare;
        } else if (*route == routes::mode_shop) {
          post = ShopPost{.counter = words[0]};
        } else if (*route == routes::mode_guild) {
          post = GuildPost{.def = words[0]};
        } else if (*route == routes::mode_set_party) {
          const std::optional<PartyRequest> party = partyPostOf(words);
          if (!party) return failed("mode_set_party takes KIND [STAGE] [ng=N,N] [force=N,N] [rules=N]");
          post = *party;
        } else if (*route == routes::mode_battle) {
          const std::optional<BattleRequest> battle = battlePostOf(words);
          if (!battle) {
            return failed(
                "mode_battle takes KIND [CID] [end=SCENE] [pt=COLUMN] [hire=MID,NO] and whole numbers for "
                "wave, replay, look, gid, did, eid, line and type");
          }
          post = *battle;
          // Every screen that starts a battle takes the top bar and footer down first.
          if (Scene* scene = app_->game().scenes.current()) makeMenu(app_->game().menu, *scene, MenuMode::del);
        } else {
          return failed(command.text + " takes no post from the driver");
        }
      }
      if (!app_->game().scenes.setView(*route, post)) return failed("the game refused to enter " + command.text);
      return ok();
    }
    case Verb::fight: {
      const Result<std::string> setup = readFile(command.text);
      if (!setup) return failed(setup.error());
      const Result<Json> json = Json::parse(*setup);
      if (!json) return failed(command.text + ": " + json.error());
      if (const Result<BattleSetup> read = readSetup(*json); !read) return failed(command.text + ": " + read.error());
      // As every screen that starts a battle does, the top bar and footer go first.
      if (Scene* scene = app_->game().scenes.current()) makeMenu(app_->game().menu, *scene, MenuMode::del);
      if (!app_->game().scenes.setView(routes::mode_battle, FightPost{*setup}))
        return failed("the game refused to enter mode_battle");
      return ok();
    }
    case Verb::clock:
      if (!app_->localServer()) {
        if (Result<> moved = moveServerClock(app_->settings().urlLogin, command.number); !moved) {
          return failed(moved.error());
        }
        return ok();
      }
      app_->localServer()->advanceClock(command.number);
      clockMoved_ += command.number;
      return ok();
    case Verb::reply: {
      // "{server}" stands for the host the game speaks to, so a scripted server list leads where the run's server is,
      // over HTTP as in-process.
      const std::string host = app_->localServer() ? std::string("127.0.0.1") : hostOf(app_->settings().urlLogin);
      app_->http().scriptReply(command.script, replaceAll(command.text, "{server}", host));
      return ok();
    }
    case Verb::fail: app_->http().scriptFailure(command.script, command.number); return ok();
    case Verb::state: {
      Json answer = stateOf(*platform_, app_->game());
      Json reply = ok();
      reply.merge(answer);
      return reply;
    }
    case Verb::shot: return shot(command.text);
    case Verb::sheet: {
      std::vector<std::string> shots;
      for (std::size_t at = 0; at < command.script.size();) {
        const std::size_t end = std::min(command.script.find(' ', at), command.script.size());
        if (end > at) shots.push_back(command.script.substr(at, end - at));
        at = end + 1;
      }
      if (Result<> joined = joinShots(command.text, command.number, shots); !joined) return failed(joined.error());
      return ok();
    }
    case Verb::requests: {
      Json list = Json::arrayOf(app_->http().takeRecord(), [](const WatchedRequest& request) {
        return Json::object({{"script", request.script},
                             {"payload", request.payload},
                             {"reply", request.reply ? Json(*request.reply) : Json(nullptr)}});
      });
      return Json::object({{"ok", true}, {"requests", std::move(list)}});
    }
    case Verb::restart: return restart();
    case Verb::monkey: return Monkey(*this, command.seed).run(command.number);
    case Verb::nothingMissing: {
      const std::vector<std::string> missing = missingOf(*platform_, app_->game());
      if (missing.empty()) return ok();
      return failed("needed and not found: " + join(missing, ", "));
    }
    case Verb::beside: {
      const std::vector<Beside> found = besideOf(platform_->display, command.label);
      if (found.empty()) return failed("no visible \"" + command.label + "\"");
      std::vector<std::string> seen;
      for (const Beside& each : found) {
        if (each.text && each.text->name == command.text) return ok();
        seen.push_back(each.text ? "\"" + each.text->name + "\"" : "nothing");
      }
      return failed("beside \"" + command.label + "\" stands " + join(seen, ", ") + ", not \"" + command.text + "\"");
    }
  }
  return failed("unknown command");
}

}  // namespace hm::drive
