// `mode_gvg`: the guild war the player's guild fights against one other guild. It shows the pairing with the war
// ranks and sides, the phase with its countdown, and the battle lines, on which members place, take back and kick
// heroes, read a line's detail, fight a line and watch its replay; the last war's view shows both guilds' teams, and
// once after a won war the victory production plays. The server moves the war on; the scene loads it again after
// every change and whenever the countdown runs out.
#pragma once

#include <optional>

#include "core/scene.h"
#include "platform/tween.h"
#include "scenes/guild/war_requests.h"

namespace hm {

class RuleHelp;

// Bottom to top, all inside `gameGroup`.
struct WarLayers {
  Node gameGroup;
  Node bgGroup;          // the backdrop, the frame and its buttons
  Node pairingGroup;     // the header
  Node teamGroup;        // the battle lines
  Node resultGroup;      // the last war's view
  Node heroGroup;        // the hero picker
  Node detailGroup;      // a line's detail
  Node productionGroup;  // the victory production
  Node popupGroup;       // confirmations and a member's card
};

class GvgScene : public Scene {
 public:
  explicit GvgScene(Game& game);
  ~GvgScene() override;

  void init(const Post& post) override;
  void final() override;

 private:
  void reloadWar();
  void loadWarStatus();
  void drawWarFrame();
  void drawPairing();
  void drawGuildSide(bool left, const std::string& logo, const std::string& name, const std::string& rank,
                     bool defending);
  void startCountdown(std::int64_t limit);
  void keyFileStep();
  void notice(TextId text, const std::vector<std::string>& values = {});

  // The battle lines.
  void drawBattleLines();
  void drawLine(Node content, const WarLine& line, double y, int placed);
  void tapSlot(const WarLine& line, int placed);
  void openHeroPicker(const WarLine& line);
  void placeHero(int line, int no);
  void askLineInfo(const WarLine& line);
  void openLineDetail(const WarLine& line, const LineInfo& info);
  void confirmRemoval(const WarLine& line, const LineHero& hero, bool own);
  void battleCheck(const WarLine& line);
  void enterLineFight(const WarLine& line);
  void playReplay(const WarLine& line);

  // The last war.
  void askLastBattle();
  void showLastBattle(const LastWarResult& lastWar);
  void playVictoryProduction(const LastWarResult& lastWar);
  void drawWarSummary(Node parent, const LastWarResult& lastWar, double top, double visibleHeight, bool taps,
                      bool production);
  void drawTeamHalf(Node parent, TextId label, const TeamOfLine& team, const std::string& mark, double top, bool taps,
                    bool production);
  void drawTeamSlots(Node parent, const TeamOfLine& team, double y, bool taps, bool production);
  void askPlayerCard(std::int64_t mid);
  void showWarPlayerInfo(const WarMemberCard& card);

  WarLayers layers_;
  std::optional<GuildWarStatus> status_;
  int guildClass_ = 0;
  std::optional<TweenId> openTime_;
  std::int64_t openTimeCount_ = 0;
  Node openTimeText_;
  std::unique_ptr<RuleHelp> help_;
};

}  // namespace hm
