// The grid of heroes under the current filter, its marks and taps, and the party tutorial over it.
#include <algorithm>

#include "base/json.h"
#include "core/store/masters.h"
#include "core/store/table_calls.h"
#include "core/ui/gauges.h"
#include "core/ui/pictures.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "scenes/party/candidate_grid.h"
#include "scenes/party/party_scene.h"

namespace hm {
namespace {

constexpr std::string_view kHighlight = "image/ui/party/highlight.png";
constexpr int kTutorialMark = 10;
constexpr int kTutorialHero = 10022;
// A player with more heroes than this has found the party without help.
constexpr std::size_t kTutorialHeroLimit = 8;

constexpr Color kRed{230, 60, 50, 255};
constexpr Color kChosenTint{255, 215, 90, 255};
constexpr Color kForcedTint{255, 120, 60, 255};

}  // namespace

// Rebuilds the grid from nothing under the current filter. The two maps are cleared together with
// the nodes, so no handle to a deleted node stays behind.
void PartyScene::drawList() {
  Toolkit& kit = game().kit;
  Node grid = context_.layers.grid;
  grid.allDelete();
  gridThumbs_.clear();
  rings_.clear();
  std::vector<Candidate> view;
  for (const Candidate* entry : filtered(context_.heroTable, sort_type_)) view.push_back(*entry);
  const std::vector<int>& forced = context_.terms.heroForce;
  // Forced heroes are brought forward only in the unfiltered view; a line filter keeps its own
  // order.
  if (!sort_type_ && !forced.empty()) {
    std::vector<const Candidate*> shown;
    for (const Candidate& entry : view) shown.push_back(&entry);
    // The pointers in shown point into view. They hold for the call, because the result is a new
    // vector that replaces view only afterwards.
    view = forcedFirst(shown, forced, context_.heroTable);
  }
  // The list and the places below must use the same step, or the entries would not match the
  // height the list was built for.
  const double step = sort_type_ == PartyLine::mercenary ? kOfferRowStep : kHeroRowStep;
  ScrollList list = makeCandidateGrid(kit, grid, view.size(), step);
  scroll_ = list.view;
  for (std::size_t k = 0; k < view.size(); ++k) {
    const Point place = candidatePlace(k, step);
    drawGridEntry(list.content, view[k], place.x, place.y);
  }
  // Runs after the loop, because it looks for its hero among the thumbnails the loop has
  // registered.
  partyTutorial();
}

// Draws one of three things: an offer with its lender's name, a plain thumbnail for an entry
// without a line, or an owned hero. Only owned heroes enter the maps, so an offer with the same
// hero number can't overwrite the player's own.
void PartyScene::drawGridEntry(Node content, const Candidate& entry, double x, double y) {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node holder = kit.display.group();
  content.insert(holder);
  holder.at(x, y);
  const EntryVerdict verdict = entryVerdict(entry, context_.terms);
  Thumbnail thumb;
  if (entry.offer) {
    const MercenaryOffer& offer = *entry.offer;
    thumb = makeHeroThum(kit, holder, entry.no,
                         HeroThumbValues{.lv = offer.lv,
                                         .rank = offer.rank,
                                         .color = offer.color,
                                         .type = g.masters.getHEROMASTER(HeroId{entry.no})["atb"].integer()});
    flexibleLengthText(kit, holder, offer.name, 18, {.size = 9, .outline = Outline::full}).at(0, 33);
    if (mercenaries_.chosen(offer)) holder.insert(setImage(kit, kHighlight).scale(0.25).color(kChosenTint));
  } else if (entry.line == PartyLine::none) {
    thumb = makeHeroThum(kit, holder, entry.no, HeroThumbValues{});
  } else {
    thumb = makeHeroThum(kit, holder, entry.no);
    gridThumbs_[entry.no] = holder;
    Node ring = setImage(kit, kHighlight).scale(0.25).color(kChosenTint);
    holder.insert(ring);
    const auto& members = context_.team.nowMember;
    // Each owned hero gets a ring, hidden unless he is in the team, and its handle is kept. An
    // offer's highlight exists only while it is chosen, so toggling a mercenary needs a redraw.
    ring.visible(std::find(members.begin(), members.end(), entry.no) != members.end());
    rings_[entry.no] = ring;
  }
  if (!verdict.tappable || verdict.barred || verdict.fallen) thumb.changeEffect();
  if (verdict.forced) {
    holder.insert(setImage(kit, kHighlight).scale(0.27).color(kForcedTint));
    drawText(kit, holder, g.text(text::partyForcedLabel),
             {.size = 10, .color = color::yellow, .outline = Outline::full})
        .at(0, -14);
  }
  if (verdict.barred)
    drawText(kit, holder, g.text(text::partyBarredLabel), {.size = 10, .color = kRed, .outline = Outline::full});
  // A fallen hero shows the label in place of the gauge; the gauge itself is drawn only in the
  // crusade and only for owned heroes.
  if (verdict.fallen) {
    drawText(kit, holder, "DEAD!", {.size = 11, .color = kRed, .outline = Outline::full});
  } else if (context_.kind().kind == PartyKind::crusade && entry.own()) {
    drawHealth(holder, entry.no, 44, 28);
  }
  if (!verdict.tappable) return;
  // Entry and verdict are captured by value, since the list they come from is gone once the grid
  // is drawn. A refused hero keeps his handler, so that the tap can tell the reason.
  holder.onTap([this, entry, verdict, holder](const TapEvent&) {
    if (spot_.shown()) spot_.remove(0);
    if (verdict.refusal) {
      context_.notice(*verdict.refusal);
      return true;
    }
    tapEntry(entry, holder);
    return true;
  });
}

void PartyScene::tapEntry(const Candidate& entry, Node tapped) {
  if (entry.own()) return partyOrder(entry.no);
  if (!entry.offer) return;
  const std::optional<MercenaryOffer>& chosen = context_.mercenary;
  // While a mercenary is chosen, offers of other heroes are ignored: with hero 5 chosen, a tap on
  // hero 7 does nothing until 5 is dropped.
  if (chosen && chosen->no != entry.no) return;
  // The hired hero flies from the offer tapped, where the grid has scrolled it, and flies back there when dropped.
  mercenaries_.toggleMercenary(*entry.offer, tapped.toCanvas({0, 0}));
}

// Called at each drawing of the grid. A failed query, a missing row or a flag already set ends it
// at once.
void PartyScene::partyTutorial() {
  Game& g = game();
  const Result<std::optional<Json>> mark =
      g.db.selectOne({.table = "tutoChecks", .columns = {"id", "flag"}, .where = {{"no = ?", {Json(kTutorialMark)}}}});
  if (!mark || !*mark || (**mark)["flag"].integer(0) != 0) return;
  const auto hero = gridThumbs_.find(kTutorialHero);
  // The hero may be hidden by the filter. The mark is then left as it is, so a later drawing can
  // try again.
  if (hero == gridThumbs_.end()) return;
  // The result of the write is dropped: if it fails, the flag stays unset and the tutorial may
  // come again.
  const auto markDone = [this] {
    (void)game().db.execute("tutoChecks", "UPDATE tutoChecks SET flag = ? WHERE no = ?",
                            {Json(1), Json(kTutorialMark)});
  };
  // Counts the whole table, offers included once they have arrived: 8 entries still get the
  // tutorial, 9 set the mark without showing it.
  if (context_.heroTable.size() > kTutorialHeroLimit) return markDone();
  tutorialPending_ = true;
  Node target = hero->second;
  g.kit.tweens.after(
      100,
      [this, target, markDone] {
        // Within the 100 ms the grid may have been redrawn, which deletes the target, or the timer
        // of an earlier drawing may already have shown the spotlight.
        if (!target.live() || spot_.shown()) return;
        const Point at = target.toCanvas({0, 0});
        spot_.set(
            at, {0.6, 0.6},
            [this, at](Node group) {
              drawSpotMessage(game().kit, group, game().text(text::partyTutorial), {160, at.y + 80});
            },
            markDone);
      },
      visit());
}

}  // namespace hm
