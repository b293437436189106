// The guild's heroes for hire: the list asked at entry, the one chosen, flown to the place beside the slots, and the
// hire window the start opens while one is chosen.
#pragma once

#include <functional>

#include "scenes/party/party_context.h"

namespace hm {

class MercenaryPanel {
 public:
  explicit MercenaryPanel(PartyContext& context) : c_(context) {}

  // The offers join the heroes to choose from; what the screen shows changes at its next drawing.
  void ask(bool womenOnly);
  bool chosen(const MercenaryOffer& offer) const;
  // Chooses the offer, or drops the chosen one; `from` is the offer's place on the canvas.
  void toggleMercenary(const MercenaryOffer& offer, Point from);
  // The hire window; `start` runs once the server has made the hire.
  void openHire(std::function<void()> start);

 private:
  void closeHire();

  PartyContext& c_;
  Node flown_;
};

}  // namespace hm
