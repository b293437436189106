// What the game asks about the machine it runs on: which platform, the player's language and country, how large a
// texture may be, and how much memory it holds. Also keeps the screen awake while the game wants it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "base/language.h"

namespace hm {

struct HostLocale {
  // "ja", "zh-Hans", "zh-Hant", or the host's own code for any other language, such as "en".
  std::string language;
  // Upper case, such as "JP"; empty when the host names none.
  std::string country;
};

// The locale of one locale name as the host writes it: "ja_JP.UTF-8", "zh_TW", "en_GB@euro", "zh-Hant".
HostLocale parseLocaleName(std::string_view name);

// The game's language for the host's: Chinese in the script the host names (parseLocaleName has already settled it from
// the region), Japanese for every other language.
Language gameLanguage(std::string_view hostLanguage);

using EnvironmentLookup = std::function<std::string(const char* name)>;
// From LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in the order the C library reads them for messages. "C", "POSIX" and
// nothing at all count as English.
HostLocale hostLocale(const EnvironmentLookup& environment);
HostLocale hostLocale();

struct DeviceOptions {
  bool simulator = false;  // --simulator
};

class Device {
 public:
  explicit Device(DeviceOptions options = {}) : Device(options, hostLocale()) {}
  Device(DeviceOptions options, HostLocale locale) : simulator_(options.simulator), locale_(std::move(locale)) {}

  std::string_view platformName() const { return "desktop"; }
  bool isSimulator() const { return simulator_; }
  const std::string& language() const { return locale_.language; }
  const std::string& country() const { return locale_.country; }

  // The renderer sets what its driver allows once it is up.
  int maxTextureSize() const { return maxTextureSize_; }
  void setMaxTextureSize(int pixels) { maxTextureSize_ = pixels; }

  // Whether the screen may dim and lock while nobody touches it. Takes effect only while a window is open; without
  // one there is no screen to keep awake.
  void setIdleTimer(bool enabled);
  bool idleTimer() const { return idleTimer_; }

  // The resident memory of this process in bytes, for the simulator's monitor; 0 when the system does not say.
  static std::int64_t memoryInUse();

 private:
  bool simulator_;
  HostLocale locale_;
  int maxTextureSize_ = 4096;
  bool idleTimer_ = true;
};

}  // namespace hm
