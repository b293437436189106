// The real game played headless through the driver's commands, and started afresh on demand: what the walkthrough
// tests share.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "app/app.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"

namespace hm::drive {

class GameRun {
 protected:
  // A fresh start of the game; a device's data folder, and the local server inside it, outlive it.
  void launch(const GameOptions& options) {
    driver_.reset();
    app_.reset();
    Result<std::unique_ptr<App>> app = App::create(options, Screen::headless);
    ASSERT_TRUE(app) << app.error();
    app_ = std::move(*app);
    driver_ = std::make_unique<Driver>(*app_);
  }

  Json run(const Command& command) { return driver_->run(command); }
  Json run(const std::string& line) {
    Result<std::optional<Command>> command = parseCommand(line);
    EXPECT_TRUE(command && *command) << line;
    return command && *command ? run(**command) : Json();
  }
  // Plays the lines in turn, up to the first the driver refuses, which the failure names.
  ::testing::AssertionResult play(std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
      const Json answer = run(std::string(line));
      if (!answer["ok"].flag()) return ::testing::AssertionFailure() << line << ": " << answer["error"].text("refused");
    }
    return ::testing::AssertionSuccess();
  }

  std::unique_ptr<App> app_;
  std::unique_ptr<Driver> driver_;
};

}  // namespace hm::drive
