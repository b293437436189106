// The requests of the home screen's greeting, news and player menu, each with the reply struct it reads. Ids that
// come from the server and text the player types travel as encoded values, so that no "&" or "@" in them can split
// the payload. The news is asked for in the game's language.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/language.h"
#include "core/net/request.h"
#include "scenes/home/news_rules.h"
#include "scenes/home/player_menu_rules.h"

namespace hm {

// The news list; `entries` is none when the reply decodes to nothing.
struct NewsList {
  std::optional<std::vector<NewsEntry>> entries;
};
std::optional<NewsList> readNews(std::string_view reply);
struct NewsListAsk : Request<"news.php", readNews> {
  int aid = 0;
  Language language = Language::ja;
  std::string payload() const { return hm::payload({{"t", "check"}, {"mid", aid}, {"lang", languageCode(language)}}); }
};

struct NewsBodyAsk : Request<"news.php", readNewsBody> {
  int aid = 0;
  std::string id;
  Language language = Language::ja;
  std::string payload() const;
};

std::optional<bool> readReview(std::string_view reply);
// The answer to the review prompt: yes (t@get) or never (t@not). The reply says whether it was taken.
struct ReviewAsk : Request<"review.php", readReview> {
  int aid = 0;
  std::string id;
  bool yes = true;
  std::string payload() const;
};

struct AvatarSaveAsk : Request<"getPlayerData.php", readAnyReply> {
  int aid = 0;
  int avatar = 0;
  std::string payload() const { return hm::payload({{"proc", "avatarSave"}, {"mid", aid}, {"ano", avatar}}); }
};

struct RenameAsk : Request<"getPlayerData.php", renameOutcome> {
  int aid = 0;
  std::string name;
  std::string payload() const;
};

struct GiftCodeAsk : Request<"serial.php", giftCodeNotice> {
  int aid = 0;
  std::string code;
  std::string payload() const;
};

}  // namespace hm
