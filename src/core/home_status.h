// What the server last told the home screen about itself: which facilities are open, locked or hidden and why, which
// carry a badge, and the news, survey, moon and version that come with it. The home screen reads it from the reply
// and keeps it for a minute; the screens that clear a badge (the mailbox, the arena's log, the summons, the login
// bonus) clear its flag here too, so that the next visit within that minute shows it gone.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hm {

// One facility's entry. A lock reason is the first of level, VIP level and campaign progress that is given.
struct FacilityState {
  bool flag = false;  // open
  std::optional<int> lv;
  std::optional<int> vip;
  int prvip = 0;  // with a VIP reason: the VIP level from which the locked facility shows at all
  bool campState = false;
  bool ng = false;  // locked even when open, while a reason is given
  std::optional<std::string> ngtxt;
  std::optional<double> ngscale;
  std::optional<std::string> img;
  std::optional<std::string> name;
};

struct HomeMoon {
  double xScale = 1;
  double yScale = 1;
  double rotation = 0;
};

// A slide of the banner strip: its picture, and what a tap opens (a screen's name, "dia", "invite" or nothing).
struct HomeBanner {
  std::string img;
  std::string link;
  std::string post;
};

// The store-review prompt.
struct HomeReview {
  std::string id;
  std::string text;
  std::string url;
};

// An extra button of the player menu: a page in the game ("view") or in the browser ("open").
struct HomeLink {
  std::string type;
  std::string url;
  std::string name;
  double size = 12;
};

struct HomeStatus {
  std::map<std::string, FacilityState, std::less<>> list;
  std::optional<int> newsId;
  bool mail = false;
  bool arena = false;
  bool gacha = false;
  bool grandArena = false;
  bool login = false;
  std::optional<int> chatGuild;
  std::optional<std::int64_t> chatId;
  std::optional<int> enqueteId;
  std::string enqueteTitle;
  std::optional<HomeMoon> moon;
  std::optional<double> latestVer;
  std::vector<HomeBanner> banners;
  std::vector<std::string> tips;
  std::optional<HomeReview> review;
  std::vector<HomeLink> links;
};

// The cached status and the server time before which it is shown again without asking.
struct HomeCache {
  std::int64_t until = 0;
  HomeStatus status;
};

}  // namespace hm
