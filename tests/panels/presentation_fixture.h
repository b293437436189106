// The real game, headless over the in-process local server, with what the download would have brought already in its
// documents folder: the sounds, the illustrations and the figures' parts. Hero names come from the server's world,
// figures from the shipped character sheets. Taps go through the same finger and dispatch as the window's.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "base/file_io.h"
#include "base/install.h"
#include "core/store/masters.h"
#include "core/ui/toolkit_base.h"
#include "motion/model/chara_library.h"
#include "panels/hero_presentation.h"
#include "platform/frame_loop.h"
#include "tools/drive/state.h"

namespace hm::test {

class PresentationTest : public ::testing::Test {
 protected:
  explicit PresentationTest(Language language = Language::ja) {
    namespace fs = std::filesystem;
    const fs::path downloads = install::downloadFolder();
    fs::create_directories(fs::path(data_.path()) / "image");
    fs::create_directory_symlink(downloads / "image/document", fs::path(data_.path()) / "image/document");
    fs::create_directory_symlink(downloads / "sound", fs::path(data_.path()) / "sound");
    Result<std::unique_ptr<App>> made = App::create({.language = language, .dataDir = data_.path()}, Screen::headless);
    EXPECT_TRUE(made) << made.error();
    if (!made) return;
    app = std::move(*made);
    Result<Json> world = Json::parseFile(install::sourceFolder() + "/server/world/heroes.json");
    EXPECT_TRUE(world) << world.error();
    const std::string code(languageCode(language));
    for (const Json& hero : (*world)["heroes"].items()) {
      heroRow(hero["no"].integer(0), hero["nickname"][code].text(""), hero["name"][code].text(""));
    }
    const SoundPlayer original = game().kit.playSound;
    game().kit.playSound = [this, original](std::string_view path) {
      played.emplace_back(path);
      if (original) original(path);
    };
    presentation = std::make_unique<HeroPresentation>(game(), cast);
  }

  Game& game() { return app->game(); }
  Platform& platform() { return app->platform(); }

  void heroRow(int no, std::string nickname, std::string name) {
    game().masters.setHero(no,
                           Json::object({{"no", no}, {"nickname", std::move(nickname)}, {"name", std::move(name)}}));
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      if (finger_.held()) platform().touch(finger_.frame(platform().clock.now()));
      app->step();
    }
  }
  void stepMs(double ms) { step(static_cast<int>(ms * 60 / 1000 + 0.999)); }

  void tap(double x = 160, double y = 240) {
    platform().touch(finger_.press(x, y, platform().clock.now()));
    step();
    platform().touch(finger_.release(x, y, platform().clock.now()));
    step();
  }

  // Steps until the page on screen takes taps, at most one page's length and a second.
  bool untilReady() {
    for (int i = 0; i < 270; ++i) {
      if (presentation->page() && presentation->page()->ready()) return true;
      step();
    }
    return false;
  }

  std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (const drive::VisibleNode& node : drive::visibleNodes(platform().display)) {
      if (node.kind == drive::VisibleNode::Kind::text) texts.push_back(node.name);
    }
    return texts;
  }
  bool shows(const std::string& text) {
    return drive::findVisible(platform().display, drive::VisibleNode::Kind::text, text).has_value();
  }

  TemporaryFolder data_;
  std::unique_ptr<App> app;
  CharaLibrary cast{install::sourceFolder() + "/data"};
  std::vector<std::string> played;
  std::unique_ptr<HeroPresentation> presentation;

 private:
  Finger finger_;
};

}  // namespace hm::test
