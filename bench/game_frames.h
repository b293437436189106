// What the benchmarks that play the real game share: the veteran account grown to the whole cast and every item,
// the game on the offscreen software driver drawing into a 640 x 960 framebuffer, frames timed in the game's work,
// the drawing and the whole process's processor time, the floor program run beside them, and the process's memory
// as the kernel counts it.
#pragma once

#include <GLES2/gl2.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "app/app.h"
#include "base/file_io.h"
#include "base/json.h"
#include "core/game.h"
#include "core/loading_indicator.h"
#include "core/route.h"
#include "core/scene_calls.h"
#include "platform/gl_offscreen.h"
#include "platform/renderer.h"
#include "server/local_server.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"

namespace bench {

using Clock = std::chrono::steady_clock;

// The kernel's count of this process's resident memory, now ("VmRSS") or at its peak ("VmHWM"), in KiB.
inline long memoryKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  }
  return 0;
}

// The processor time of the whole process so far, every thread of it (the software rasteriser's included), in ms.
inline double processCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The machine's load as `uptime` gives its first figure, for the line printed beside a figure.
inline double loadAverage() {
  std::ifstream file("/proc/loadavg");
  double load = 0;
  file >> load;
  return load;
}

// One round of the floor (frame_floor.cpp): a bare window drawing two backdrops and 400 sprites at 640 x 960, in a
// process of its own, so that what it costs is read in the same minute as what the game costs.
struct FloorRound {
  double cpuMs = 0;   // the floor process's processor time a frame
  double wallMs = 0;  // its wall time a frame
  long peakKiB = 0;
};

inline hm::Result<FloorRound> floorRound(int frames, bool window = false) {
  const std::string command = fmt::format("{} {}{}", HM_FLOOR_PROGRAM, window ? "--window " : "", frames);
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return hm::Failure{"cannot start " + command};
  FloorRound round;
  const int read =
      std::fscanf(pipe, "cpu_ms %lf wall_ms %lf peak_kib %ld", &round.cpuMs, &round.wallMs, &round.peakKiB);
  const int status = pclose(pipe);
  if (read != 3 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return hm::Failure{command + " failed"};
  return round;
}

inline double mean(const std::vector<double>& values) {
  return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

inline double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

// A fighter's unit record for the driver's `fight`: level 30 with three skills that fire.
inline std::string fighter(int no, int index, int maxhp, int energy) {
  return fmt::format(
      R"({{"no": {}, "dataIndex": "{}", "lv": 30, "STR": 100, "AGI": 200, "INT": 100, "maxhp": {}, "hpRecover": 10,
          "ac": 3, "def": 40, "mr": 40, "atk": 150, "matk": 150, "range": 80, "hit": 100, "eva": 5,
          "skill1type": "m", "skill2type": "m", "skill3type": "p", "attackType": "p",
          "skill1power": "[100, 50, 50, 50]", "skill2power": "[100, 50, 50, 50]", "skill3power": "[100, 50, 50, 50]",
          "skill1lvColor": 3, "skill2lvColor": 3, "skill3lvColor": 3,
          "startCycle": "[0, 2]", "loopCycle": "[0, 3, 0]", "energy": {}}})",
      no, index, maxhp, energy);
}

// The pixels a frame drew anew and the boxes where it differed from the last.
inline std::string drawnAnew(const hm::FrameStats& drawn) {
  std::string boxes;
  for (const hm::PixelBox& b : drawn.boxes) {
    boxes += fmt::format(" {}x{} at {},{}", b.right - b.left, b.bottom - b.top, b.left, b.top);
  }
  return fmt::format("{} pixels drawn anew, changed in{}", drawn.redrawnPixels, boxes.empty() ? " nothing" : boxes);
}

// HM_BENCH_CHECK=1: each frame is read back and set against the same frame drawn again whole, every layer on black
// with nothing kept, by the same renderer with the same textures, so that what draws less is seen to leave every
// pixel as it was. Two renderers would not do: pictures read behind the others land on their atlas pages in another
// order, and filtering at another place on a page can differ in the last bit.
class WholeCheck {
 public:
  static std::unique_ptr<WholeCheck> fromEnvironment() {
    return std::getenv("HM_BENCH_CHECK") ? std::make_unique<WholeCheck>() : nullptr;
  }

  // The frame `renderer` drew last into the framebuffer bound now, against the same frame drawn whole into it (which
  // it then holds).
  void check(hm::Renderer& renderer, const hm::Viewport& viewport) {
    const hm::FrameStats& stats = renderer.lastFrame();
    read(viewport, drawn_);
    renderer.drawLastWhole(viewport);
    read(viewport, expected_);
    ++checked_;
    if (drawn_ == expected_) return;
    ++differing_;
    int count = 0, left = viewport.framebufferWidth, right = -1, top = viewport.framebufferHeight, bottom = -1;
    for (std::size_t i = 0; i < drawn_.size(); i += 4) {
      if (std::equal(&drawn_[i], &drawn_[i] + 4, &expected_[i])) continue;
      ++count;
      const int x = static_cast<int>(i / 4) % viewport.framebufferWidth;
      const int y = viewport.framebufferHeight - 1 - static_cast<int>(i / 4) / viewport.framebufferWidth;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
    fmt::print(stderr, "frame {} differs in {} pixels, from {},{} to {},{}; {}\n", checked_, count, left, top, right,
               bottom, drawnAnew(stats));
  }
  std::string told() const {
    return fmt::format("{} frames checked against drawing them whole, {} differ", checked_, differing_);
  }

 private:
  static void read(const hm::Viewport& viewport, std::vector<unsigned char>& out) {
    out.resize(static_cast<std::size_t>(viewport.framebufferWidth) * viewport.framebufferHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, viewport.framebufferWidth, viewport.framebufferHeight, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  }
  std::vector<unsigned char> drawn_, expected_;
  int checked_ = 0, differing_ = 0;
};

struct Frame {
  double game = 0;     // the game's own work, ms
  double drawing = 0;  // the renderer's draw and the GL finish, ms
  double cpu = 0;      // the whole process's processor time over the frame, every thread, ms
  double total() const { return game + drawing; }
};

// A frame's times and what it drew: the pixels drawn anew (the whole canvas, or the boxes where it differed from the
// last frame), the draw calls, the vertices beside those of the still layer, and the textures held.
inline std::string told(const Frame& f, const hm::FrameStats& drawn) {
  return fmt::format(
      "game {:.2f} ms, drawing {:.2f} ms, process CPU {:.2f} ms; {}, {} calls, {} vertices over {} "
      "still, {} textures of {} KiB, {} pictures waited for",
      f.game, f.drawing, f.cpu, drawnAnew(drawn), drawn.drawCalls, drawn.vertices, drawn.stillVertices,
      drawn.textures.textures, drawn.textures.bytes >> 10, drawn.picturesWaited);
}

// The veteran grown to every hero of the cast (the ones it lacks at level 50, three stars) and 99 of every item of
// the world, written into the local server's own state before the game first logs in.
inline hm::Result<> growVeteran(hm::App& app) {
  const std::string state = app.platform().files.folder(hm::Folder::documents) + "/local_server/state.sqlite";
  const hm::Result<std::string> items = hm::readFile(std::string(HM_SOURCE_DIR) + "/server/world/items.json");
  if (!items) return hm::Failure{items.error()};
  const hm::Result<hm::Json> world = hm::Json::parse(*items);
  if (!world) return hm::Failure{world.error()};
  try {
    SQLite::Database db(state, SQLite::OPEN_READWRITE);
    SQLite::Statement who(db, "SELECT id FROM ids WHERE oudid = ?");
    who.bind(1, app.localServer()->veteranDevice());
    if (!who.executeStep()) return hm::Failure{"no veteran account in " + state};
    const int mid = who.getColumn(0).getInt();
    SQLite::Transaction transaction(db);
    SQLite::Statement hero(db, "INSERT OR IGNORE INTO heroes (mid, no, lv, rank, color) VALUES (?, ?, 50, 3, 5)");
    for (int no = 10001; no <= 10056; ++no) {
      hero.bind(1, mid);
      hero.bind(2, no);
      hero.exec();
      hero.reset();
    }
    SQLite::Statement item(db, "INSERT OR REPLACE INTO items (mid, no, qty) VALUES (?, ?, 99)");
    for (const hm::Json& row : (*world)["items"].items()) {
      item.bind(1, mid);
      item.bind(2, row["no"].integer(0));
      item.exec();
      item.reset();
    }
    transaction.commit();
  } catch (const std::exception& e) {
    return hm::Failure{std::string("growing the veteran: ") + e.what()};
  }
  return {};
}

// The game headless with a renderer of its own on an offscreen GL context, stepped and drawn a frame at a time into a
// 640 x 960 framebuffer, as many pixels as the window shows.
class Game {
 public:
  static hm::Result<std::unique_ptr<Game>> open(const std::string& dataDir) {
    hm::Result<std::unique_ptr<hm::App>> app =
        hm::App::create({.dataDir = dataDir, .veteran = true}, hm::Screen::headless);
    if (!app) return hm::Failure{app.error()};
    auto game = std::unique_ptr<Game>(new Game(std::move(*app)));
    if (hm::Result<> grown = growVeteran(*game->app_); !grown) return grown.failure();
    if (hm::Result<> home = game->driver_->reachHome(); !home) return home.failure();
    hm::Result<std::unique_ptr<hm::OffscreenGl>> gl = hm::OffscreenGl::create();
    if (!gl) return hm::Failure{gl.error()};
    game->gl_ = std::move(*gl);
    game->gl_->makeCurrent();
    hm::Result<std::unique_ptr<hm::Renderer>> renderer = hm::Renderer::create(game->app_->platform().resources);
    if (!renderer) return hm::Failure{renderer.error()};
    game->renderer_ = std::move(*renderer);
    game->target_ =
        std::make_unique<hm::GlFramebuffer>(hm::Viewport{}.framebufferWidth, hm::Viewport{}.framebufferHeight);
    if (!game->target_->complete()) return hm::Failure{"no 640 x 960 framebuffer"};
    game->check_ = WholeCheck::fromEnvironment();
    return game;
  }
  ~Game() {
    check_.reset();
    target_.reset();
    renderer_.reset();
    driver_.reset();
    app_.reset();
  }

  // One driver command; the answer's error, or nothing when it went well.
  std::string run(std::string_view line) {
    const auto command = hm::drive::parseCommand(line);
    if (!command) return command.error();
    if (!*command) return {};
    hm::Json answer = driver_->run(**command);
    return answer["ok"].flag() ? std::string() : answer["error"].dump();
  }

  Frame frame() {
    const double cpu = processCpuMs();
    const auto begin = Clock::now();
    app_->step();
    const auto stepped = Clock::now();
    renderer_->draw(app_->platform().display.model(), hm::Viewport{});
    glFinish();
    const auto drawn = Clock::now();
    const Frame timed{std::chrono::duration<double, std::milli>(stepped - begin).count(),
                      std::chrono::duration<double, std::milli>(drawn - stepped).count(), processCpuMs() - cpu};
    if (check_) check_->check(*renderer_, hm::Viewport{});
    return timed;
  }
  // What the check found, when HM_BENCH_CHECK asked for it.
  std::string checked() const { return check_ ? check_->told() : std::string(); }

  // No request, loading cover or scene change under way.
  bool idle() {
    hm::Game& game = app_->game();
    return !app_->platform().http->anyOut() && !game.scenes.loading().shown() && !game.scenes.changing() &&
           !game.scenes.pending();
  }

  // Frames until the screen has stood idle for `settle` frames in a row (or `limit` frames): the scene change.
  // `seen`, when given, hears of each frame as it is drawn, while what it drew can still be asked (`drawn`).
  std::vector<Frame> change(const std::function<void(const Frame&)>& seen = {}, int settle = 30, int limit = 1200) {
    std::vector<Frame> frames;
    for (int still = 0; still < settle && static_cast<int>(frames.size()) < limit;) {
      frames.push_back(frame());
      if (seen) seen(frames.back());
      still = idle() ? still + 1 : 0;
    }
    return frames;
  }

  std::string scene() {
    const auto route = app_->game().scenes.currentRoute();
    return route ? std::string(hm::routeName(*route)) : "none";
  }
  bool alertShown() { return app_->platform().alerts.topmost().has_value(); }
  hm::App& app() { return *app_; }
  // The textures the renderer holds after the last frame, the idle ones it keeps included: pictures and bytes.
  hm::TextureStats textures() const { return renderer_->lastFrame().textures; }
  const hm::FrameStats& drawn() const { return renderer_->lastFrame(); }

 private:
  explicit Game(std::unique_ptr<hm::App> app)
      : app_(std::move(app)), driver_(std::make_unique<hm::drive::Driver>(*app_)) {}
  std::unique_ptr<hm::App> app_;
  std::unique_ptr<hm::drive::Driver> driver_;
  std::unique_ptr<hm::OffscreenGl> gl_;
  std::unique_ptr<hm::Renderer> renderer_;
  std::unique_ptr<hm::GlFramebuffer> target_;
  std::unique_ptr<WholeCheck> check_;
};

}  // namespace bench
