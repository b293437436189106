/*
 * Checks what the game learns from its host: language and country, platform facts, memory in use,
 * fresh ids and copied text. Locale handling goes in steps: the environment yields a locale name,
 * the name is parsed into language and country, and the language picks one of the game's own. The
 * tests feed these steps with tables of names and made-up environments, so the results do not hang
 * on the machine they run on.
 */
#include "platform/device.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "platform/pasteboard.h"
#include "platform/uuid.h"

namespace hm {
namespace {

using testing::MatchesRegex;

// For Chinese a script written in the name wins, as in zh_Hans_HK; otherwise the region decides,
// with TW, HK and MO giving zh-Hant, and CN, SG or no region zh-Hans. The encoding after "." and
// the modifier after "@" are dropped. C, POSIX and an empty name become English with no country.
TEST(Device, LocaleNamesBecomeTheGamesLanguages) {
  struct Case {
    const char* name;
    const char* language;
    const char* country;
  };
  for (const Case& c :
       {Case{"ja_JP.UTF-8", "ja", "JP"}, Case{"ja", "ja", ""}, Case{"zh_CN.UTF-8", "zh-Hans", "CN"},
        Case{"zh_SG", "zh-Hans", "SG"}, Case{"zh_TW.Big5", "zh-Hant", "TW"}, Case{"zh_HK.UTF-8", "zh-Hant", "HK"},
        Case{"zh_MO", "zh-Hant", "MO"}, Case{"zh", "zh-Hans", ""}, Case{"zh-Hant", "zh-Hant", ""},
        Case{"zh_Hans_HK", "zh-Hans", "HK"}, Case{"en_GB.UTF-8@euro", "en", "GB"}, Case{"fr_CA", "fr", "CA"},
        Case{"C.UTF-8", "en", ""}, Case{"POSIX", "en", ""}, Case{"", "en", ""}}) {
    const HostLocale locale = parseLocaleName(c.name);
    EXPECT_EQ(locale.language, c.language) << c.name;
    EXPECT_EQ(locale.country, c.country) << c.name;
  }
}

// Runs the parser first, so "C" arrives as English and, like English itself, ends up as Japanese.
TEST(Device, TheGamesLanguageFollowsTheChineseScriptAndIsJapaneseOtherwise) {
  struct Case {
    const char* name;
    Language language;
  };
  for (const Case& c :
       {Case{"zh_TW.UTF-8", Language::zHt}, Case{"zh_HK", Language::zHt}, Case{"zh-Hant", Language::zHt},
        Case{"zh_CN.UTF-8", Language::zHs}, Case{"zh_SG", Language::zHs}, Case{"zh", Language::zHs},
        Case{"ja_JP.UTF-8", Language::ja}, Case{"en_US.UTF-8", Language::ja}, Case{"C", Language::ja}}) {
    EXPECT_EQ(gameLanguage(parseLocaleName(c.name).language), c.language) << c.name;
  }
}

// LC_ALL beats LC_MESSAGES, which beats LANG. LANGUAGE replaces the language alone, by the first
// entry of its list, and the country stays that of the locale: en_US with "ja:en" gives ja and US.
TEST(Device, TheHostLocaleIsReadInTheCLibrarysOrder) {
  using Environment = std::map<std::string, std::string>;
  struct Case {
    Environment environment;
    const char* language;
    const char* country;
  };
  for (const Case& c : {
           Case{{{"LANG", "ja_JP.UTF-8"}}, "ja", "JP"},
           Case{{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "zh_TW.UTF-8"}}, "zh-Hant", "TW"},
           Case{{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "zh_TW"}, {"LC_ALL", "en_US"}}, "en", "US"},
           // LANGUAGE picks the language, and a bare "zh" its script from the locale's region.
           Case{{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ja:en"}}, "ja", "US"},
           Case{{{"LANG", "zh_HK.UTF-8"}, {"LANGUAGE", "zh:en"}}, "zh-Hant", "HK"},
           Case{{{"LANG", "zh_HK.UTF-8"}, {"LANGUAGE", "zh_CN"}}, "zh-Hans", "HK"},
           // ...but not under the C locale, where messages are never translated.
           Case{{{"LANG", "C"}, {"LANGUAGE", "ja"}}, "en", ""},
           Case{{}, "en", ""},
       }) {
    // The lookup is passed in, so the process's real environment is left untouched; an unset
    // variable reads as an empty string.
    const HostLocale locale = hostLocale([&](const char* name) {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? std::string() : found->second;
    });
    EXPECT_EQ(locale.language, c.language) << testing::PrintToString(c.environment);
    EXPECT_EQ(locale.country, c.country) << testing::PrintToString(c.environment);
  }
}

TEST(Device, ReportsTheDesktopAndItsOwnMemory) {
  Device device({.simulator = true}, {.language = "ja", .country = "JP"});
  EXPECT_EQ(device.platformName(), "desktop");
  EXPECT_TRUE(device.isSimulator());
  EXPECT_FALSE(Device({}, {}).isSimulator());
  EXPECT_EQ(device.maxTextureSize(), 4096);
  device.setIdleTimer(false);  // no window: only remembered
  EXPECT_FALSE(device.idleTimer());

  // Touching a fresh 64 MiB must show in the resident set.
  const std::int64_t before = Device::memoryInUse();
  std::vector<char> block(64 << 20);
  // One write in each 4096 bytes touches every page of that size, so the whole block becomes
  // resident. The check below asks for 60 of the 64 MiB, leaving room for other memory to shrink
  // meanwhile.
  for (std::size_t i = 0; i < block.size(); i += 4096) block[i] = 1;
  EXPECT_GT(before, 0);
  EXPECT_GE(Device::memoryInUse() - before, 60 << 20);
}

// Bytes of all zeros and all ones show which bits are forced: the version digit is 4 in both, and
// the top two bits of the ninth byte are 10, turning 00 into 80 and ff into bf. The other bits
// pass through unchanged.
TEST(Uuid, HasTheStandardFormWithTheRandomVersionBits) {
  EXPECT_EQ(uuidFromBytes({}), "00000000-0000-4000-8000-000000000000");
  std::array<std::uint8_t, 16> ones;
  ones.fill(0xff);
  EXPECT_EQ(uuidFromBytes(ones), "ffffffff-ffff-4fff-bfff-ffffffffffff");

  SecureRandom random;
  std::set<std::string> made;
  for (int i = 0; i < 100; ++i) {
    const std::string id = newUuid(random);
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    made.insert(id);
  }
  // The set drops duplicates, so a full hundred means that no id came twice.
  EXPECT_EQ(made.size(), 100u);
}

// With no window the object holds the text itself: empty at first, then the copied text unchanged,
// Japanese characters included.
TEST(Pasteboard, WithoutAWindowKeepsTheCopiedText) {
  Pasteboard pasteboard;
  EXPECT_EQ(pasteboard.text(), "");
  pasteboard.copy("招待コード AB12");
  EXPECT_EQ(pasteboard.text(), "招待コード AB12");
}

}  // namespace
}  // namespace hm
