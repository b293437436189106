// The requests of the home screen's greeting, news and player menu, each with the reply struct it reads. Ids that
// come from the server and text the player types travel as encoded values, so that no "&" or "@" in them can split
// the payload. The news is asked for in the game's language.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/language.h"
#include "scenes/home/news_rules.h"
#include "scenes/home/player_menu_rules.h"

namespace hm {

// The news list; `entries` is none when the reply decodes to nothing.
struct NewsList {
  std::optional<std::vector<NewsEntry>> entries;
};
struct NewsListAsk {
  using Reply = NewsList;
  static constexpr std::string_view script = "news.php";
  int aid = 0;
  Language language = Language::ja;
  std::string payload() const;
  static std::optional<NewsList> parse(std::string_view reply) { return NewsList{readNewsList(reply)}; }
};

struct NewsBodyAsk {
  using Reply = std::vector<NewsBlock>;
  static constexpr std::string_view script = "news.php";
  int aid = 0;
  std::string id;
  Language language = Language::ja;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply) { return readNewsBody(reply); }
};

// The answer to the review prompt: yes (t@get) or never (t@not). The reply says whether it was taken.
struct ReviewAsk {
  using Reply = bool;
  static constexpr std::string_view script = "review.php";
  int aid = 0;
  std::string id;
  bool yes = true;
  std::string payload() const;
  static std::optional<bool> parse(std::string_view reply);
};

struct AvatarSaveAsk {
  using Reply = bool;
  static constexpr std::string_view script = "getPlayerData.php";
  int aid = 0;
  int avatar = 0;
  std::string payload() const;
  static std::optional<bool> parse(std::string_view) { return true; }
};

struct RenameAsk {
  using Reply = RenameOutcome;
  static constexpr std::string_view script = "getPlayerData.php";
  int aid = 0;
  std::string name;
  std::string payload() const;
  static std::optional<RenameOutcome> parse(std::string_view reply) { return renameOutcome(reply); }
};

struct GiftCodeAsk {
  using Reply = GiftCodeNotice;
  static constexpr std::string_view script = "serial.php";
  int aid = 0;
  std::string code;
  std::string payload() const;
  static std::optional<GiftCodeNotice> parse(std::string_view reply) { return giftCodeNotice(reply); }
};

}  // namespace hm
