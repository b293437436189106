#include "platform/device.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "base/file_io.h"
#include "base/numbers.h"
#include "base/strings.h"

namespace hm {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

std::string upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
  return out;
}

bool isPlainC(std::string_view name) {
  return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.");
}

}  // namespace

HostLocale parseLocaleName(std::string_view name) {
  // The encoding and the modifier say nothing of language or country.
  name = name.substr(0, name.find_first_of(".@"));
  if (isPlainC(name)) return {.language = "en"};
  const std::vector<std::string> parts = split(name, name.find('_') != std::string_view::npos ? "_" : "-");
  const std::string language = lower(parts[0]);
  std::string script;
  std::string country;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (parts[i].size() == 4) {
      script = lower(parts[i]);
    } else if (country.empty()) {
      country = upper(parts[i]);
    }
  }
  if (language == "ja") return {.language = "ja", .country = country};
  if (language == "zh") {
    // The script decides when it is named; otherwise the region does, and mainland script is the default.
    const bool traditional =
        script.empty() ? (country == "TW" || country == "HK" || country == "MO") : script == "hant";
    return {.language = traditional ? "zh-Hant" : "zh-Hans", .country = country};
  }
  return {.language = language, .country = country};
}

Language gameLanguage(std::string_view hostLanguage) {
  if (hostLanguage == "zh-Hans") return Language::zHs;
  if (hostLanguage == "zh-Hant") return Language::zHt;
  return Language::ja;
}

HostLocale hostLocale(const EnvironmentLookup& environment) {
  std::string messages;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    messages = environment(variable);
    if (!messages.empty()) break;
  }
  HostLocale locale = parseLocaleName(messages);
  // LANGUAGE lists preferences, best first, and counts only when a real locale is set, as in the C library.
  if (const std::string preferences = environment("LANGUAGE"); !preferences.empty() && !isPlainC(messages)) {
    for (const std::string& each : split(preferences, ":")) {
      if (each.empty()) continue;
      // A bare "zh" takes its script from the locale's region, as the locale itself would.
      const bool bare = each.find_first_of("_-") == std::string::npos;
      locale.language = parseLocaleName(bare && !locale.country.empty() ? each + "_" + locale.country : each).language;
      break;
    }
  }
  return locale;
}

HostLocale hostLocale() {
  return hostLocale([](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  });
}

void Device::setIdleTimer(bool enabled) {
  idleTimer_ = enabled;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (enabled) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

std::int64_t Device::memoryInUse() {
  // Its second field is the resident set, in pages.
  const auto statm = readFile("/proc/self/statm");
  if (!statm) return 0;
  const std::vector<std::string> fields = words(*statm);
  if (fields.size() < 2) return 0;
  const auto pages = toInt64(fields[1]);
  return pages ? *pages * ::sysconf(_SC_PAGESIZE) : 0;
}

}  // namespace hm
