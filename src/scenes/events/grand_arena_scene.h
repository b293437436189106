// `mode_grandArena`: the grand arena's front. It shows the player's place, his three defence teams and their power,
// the matches left and the pause between them with their gem purchases, and the coins the place brings; it opens the
// rule help, the ranking, the match log, the coin shop, the team editor and the three opponents, and greets a won
// match with the victory flourish.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/scene.h"
#include "core/ui/countdown.h"
#include "core/ui/popup.h"
#include "scenes/events/grand_rules.h"

namespace hm {

class RuleHelp;

struct GrandLayers {
  Node gameGroup;
  Node bgGroup;        // the front, rebuilt with each status
  Node opponentGroup;  // the opponent list
  Node popupGroup;     // a profile, the coin result, the log, the victory flourish
  Node cooldownGroup;  // the two purchases' confirmations
};

class GrandArenaScene : public Scene {
 public:
  explicit GrandArenaScene(Game& game);
  ~GrandArenaScene() override;

  void init(const Post& post) override;
  void final() override;

 private:
  void emptyLayers();
  void loadGrandStatus();
  void buildGrandFront();
  void drawRank();
  void drawLinks();
  void drawTeams();
  void drawMatches(const FrontButtons& buttons);
  void drawCool(const FrontButtons& buttons);
  void drawCoins();
  void tap(FrontTap what, std::string_view kind);
  void checkOffer(std::string_view kind);
  void openOffer(std::string_view kind, const GrandOffer& offer);
  void buy(std::string_view kind, std::int64_t gems);
  void collect();
  void offerVip(const std::string& text, int level);
  void notice(const std::string& text);
  void playVictory();

  // The opponents.
  void opponentListView();
  void drawOpponentRows(const std::vector<GrandOpponent>& list);
  void opponentProfileView(const GrandOpponent& rival);

  // The log and the coin result.
  void openReplayLog();
  void replayLogView(const std::vector<GrandReplayRow>& rows);
  void coinResultView(const std::string& coins);
  void watch(std::int64_t replay);

  GrandLayers layers_;
  Node rows_;  // the opponent rows, above their panel
  Node coinNum_;
  Node logBadge_;
  Ticker countDownTimer_;
  std::unique_ptr<RuleHelp> help_;
  std::optional<GrandArenaStatus> status_;
  // Entered after a won match: the flourish waits for the first front.
  bool victoryPending_ = false;
};

}  // namespace hm
