// What the home screen does each time it draws a status, to greet the player: the news once a day, the news and
// login-bonus buttons, the survey offer and the banner strip with its links, the tips line, one hint that points at
// a facility, and the store-review prompt. The steps run in the order the home screen calls them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/home_status.h"
#include "platform/lifetime.h"
#include "platform/tween.h"
#include "scenes/home/arrival_rules.h"
#include "scenes/home/home_layers.h"

namespace hm {

struct Game;
class Scene;

class HomeArrival {
 public:
  struct Hooks {
    // Opens the news view with the list the server sent.
    std::function<void(const std::optional<std::vector<struct NewsEntry>>& entries)> showNews;
    // Glides the map to an x and holds it there while a hint shows (false lets it go again).
    std::function<void(double x)> moveMap;
    std::function<void(bool frozen)> freezeMap;
  };

  HomeArrival(Scene& scene, HomeLayers& layers, Hooks hooks);

  // The login bonus, which its button and the greeting open; `next` runs once the player has closed it (at once
  // when there is nothing to claim). The home scene fills it.
  std::function<void(std::function<void()> next)> loginBonus;
  // The invite-code window that the invite hint ends with; none while that window is not there.
  std::function<void()> inviteCode;
  // The invite window that a banner's "invite" link opens.
  std::function<void()> invite;

  // Step 2: pops the news up once a day. Gives whether it did, which keeps the hints back this time.
  bool newsCheck(const HomeStatus& status);
  // Step 5: the news and login-bonus buttons with the login badge.
  void drawButtons(const HomeStatus& status);
  // Step 6: the banner strip, led by the survey's slide when a survey is offered.
  void drawBanners(const HomeStatus& status);
  // Step 9: the tips, one after another for as long as the screen lasts.
  void startTips(const HomeStatus& status);
  // Step 11: the first pending hint, pointing at a facility at its place on the map.
  void offerHint(const HomeStatus& status, const std::map<std::string, std::pair<double, double>, std::less<>>& places);
  // Step 12: the store-review prompt.
  void offerReview(const HomeStatus& status);

  void askNews();
  Node loginBadge() const { return loginBadge_; }

 private:
  void moveBanners(BannerMove move);
  void tapBanner(const HomeBanner& banner, int index);
  // Asks whether to answer the survey; yes opens its page.
  void offerSurvey(const std::string& title);
  void showTip(std::size_t index);
  void markDone(int mark);
  void insertMark(int mark, int flag);
  void showHint(const FacilityHint& hint);
  void showInviteHint();
  void answerReview(const HomeReview& review, bool yes);

  Scene& scene_;
  Game& game_;
  HomeLayers& layers_;
  Hooks hooks_;
  Node loginBadge_;
  Node strip_, banner_left_, banner_right_;
  int bannerIndex_ = 1;
  int bannerCount_ = 0;
  TweenId banner_trans_;
  std::vector<std::string> tips_;
  bool hintShown_ = false;
};

}  // namespace hm
