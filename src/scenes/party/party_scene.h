// `mode_set_party`: forms the party of one battle kind. The owned heroes stand in a grid with line filters; a tap
// sends a hero flying to its slot, the slots keep the heroes' range order, and the power line sums them. A campaign
// stage adds its guest, guild kinds their mercenaries, and players with dragon souls two soul slots. The start
// button checks the party, saves it here and on the server and enters the battle; the back button saves and leaves.
#pragma once

#include <map>
#include <optional>

#include "core/scene.h"
#include "core/ui/scroll_view.h"
#include "core/ui/spotlight.h"
#include "scenes/party/mercenary_panel.h"
#include "scenes/party/party_context.h"
#include "scenes/party/soul_slots.h"

namespace hm {

class PartyScene : public Scene {
 public:
  explicit PartyScene(Game& game);
  ~PartyScene() override;

  void init(const Post& post) override;
  void final() override;

  // For tests and the driver.
  const PartyContext& context() const { return context_; }
  // A tap on an own hero, as the grid and the slots give it.
  void partyOrder(int no);

 private:
  void makeLayers();
  void buildTable(bool womenOnly);
  void loadSaved(const PartyRequest& post);
  void showGuest();
  // The kind takes a guild's mercenary and no guest holds the sixth place.
  bool mercenariesOffered();
  void drawFilters();
  void drawSlotFrames();
  void drawButtons();
  void drawList();
  void drawGridEntry(Node content, const Candidate& entry, double x, double y);
  void tapEntry(const Candidate& entry, Node tapped);
  void placeMembers();
  // Slides the members to their slots, flies a newcomer in from the grid and the one taken out back to it.
  void moveSlots(std::optional<int> removed);
  Node makeSlotThumb(int no);
  // A crusader's hit points and energy, two thin bars under its thumbnail.
  void drawHealth(Node holder, int no, double width, double y);
  void writePower();
  void playDecide(int no);
  void partyTutorial();
  void pressStart();
  void pressBack();
  void startPartyBattle();

  PartyContext context_;
  TutorialSpot spot_;
  MercenaryPanel mercenaries_;
  SoulSlots souls_;
  std::optional<PartyLine> sort_type_;
  ScrollView scroll_;
  std::map<int, Node> gridThumbs_;  // own heroes drawn in the grid
  std::map<int, Node> rings_;
  std::map<int, Node> slotThumbs_;
  std::map<int, int> voiceChannels_;
  bool tutorialPending_ = false;
};

}  // namespace hm
