// The dragon souls a team takes into battle: the slot row under the party, the picker that fills and empties it
// with a filter by use, and the detail of one soul. It changes only the team's souls, which the party's save writes.
// A screen with several teams sets one up for each.
#pragma once

#include <map>

#include "core/ui/popup.h"
#include "scenes/party/party_context.h"
#include "scenes/party/soul_rules.h"

namespace hm {

class TutorialSpot;

class SoulSlots {
 public:
  SoulSlots(PartyContext& context, TutorialSpot& spot) : c_(context), spot_(spot) {}

  // At the end of the screen's entry: reads the souls and the unlocked count, shows the slots and, once, their
  // tutorial, unless another prompt already shows.
  void setUp(bool otherPromptShown);
  void drawSoulSlots();
  void soulPickerView();

 private:
  void drawSlotRow(Node parent, bool inPicker);
  void drawListing(Node parent);
  void toggleSoul(const SoulListing& entry, Node picture);
  void takeOut(int no);
  void soulDetailView(const SoulListing& entry);
  void soulTutorial();

  PartyContext& c_;
  TutorialSpot& spot_;
  std::vector<OwnedSoul> owned_;
  std::vector<SoulMasterRow> masters_;
  int soulFilter_ = 0;
  std::map<int, Node> slotPictures_;  // in the picker, by soul
  std::map<int, Node> rings_;         // on the picker's grid, by soul
  Popup picker_;
  Popup detail_;
};

}  // namespace hm
