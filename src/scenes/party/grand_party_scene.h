// `mode_set_grandparty`: forms the grand arena's three teams. The owned heroes stand in a grid with line filters;
// arrows beside the team's badge move between the three teams; a hero of another team lies dark and is refused. The
// defence road stores the teams on the server; the attack road keeps them here and on the server and starts the
// first of the match's three battles.
#pragma once

#include <map>
#include <optional>

#include "core/scene.h"
#include "core/ui/scroll_view.h"
#include "core/ui/spotlight.h"
#include "scenes/party/grand_party_rules.h"
#include "scenes/party/party_context.h"
#include "scenes/party/soul_slots.h"

namespace hm {

class GrandPartyScene : public Scene {
 public:
  explicit GrandPartyScene(Game& game);
  ~GrandPartyScene() override;

  void init(const Post& post) override;
  void final() override;

  // For tests and the driver.
  const ThreeTeams& teams() const { return teams_; }
  int current() const { return current_; }
  void tapHero(int no);
  void moveTeam(int step);
  void pressStart();

 private:
  void buildTable();
  void drawFrame();
  void drawFilters();
  void drawHeroGrid();
  void drawTeamStrip();
  void drawPower();
  Node makeSlotThumb(int no);
  void moveSlots(std::optional<int> removed);
  void notice(TextId text);
  void playDecide(int no);
  void saveDefence();
  void saveAttack();
  // The soul slots serve the current team: its souls in, the other teams' souls refused; and back again.
  void lendSouls();
  void keepSouls();

  PartyContext context_;
  TutorialSpot spot_;
  SoulSlots soulSlots_;
  Node root_, grid_, filters_, strip_;
  Node members_;  // the current team's thumbnails in the strip
  Node powerLine_;
  std::map<int, Node> gridThumbs_, slotThumbs_;
  ScrollView scroll_;
  std::vector<Candidate> table_;
  ThreeTeams teams_;
  ThreeTeams souls_;
  int current_ = 0;
  std::optional<PartyLine> filter_;
  bool attack_ = false;
  std::int64_t opponent_ = 0;
  bool tapLocked_ = false;
  std::map<int, int> voiceChannels_;
};

}  // namespace hm
