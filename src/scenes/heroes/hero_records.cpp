/*
 * Decides what the hero screen shows from plain values, without drawing or reading storage.
 * sortList filters, splits and orders the records, then numbers them from 1; searchIndex and
 * stepIndex work on those numbers, with 0 meaning not found. The remaining functions turn counts,
 * grades and craft checks into looks, and the stone gauges of owned and unowned heroes share
 * stonePercent.
 */
#include "scenes/heroes/hero_records.h"

#include <algorithm>
#include <cmath>

#include "rules/costs.h"

namespace hm {

bool HeroRecord::slotFilled(int i) const {
  if (!owned || i < 0 || i >= kSlotCount) return false;
  const ItemId wanted = slotItems[static_cast<std::size_t>(i)];
  // An empty slot has number 0, so without the second test a slot that asks for no item would
  // count as filled.
  return owned->slots[static_cast<std::size_t>(i)].no == wanted && wanted.value != 0;
}

TextId sortTabLabel(SortTab tab) {
  switch (tab) {
    case SortTab::all: return text::soulFilterAll;
    case SortTab::front: return text::partyFilterFront;
    case SortTab::middle: return text::partyFilterMiddle;
    case SortTab::back: return text::partyFilterBack;
  }
  return text::soulFilterAll;
}

std::optional<std::string> sortTabLine(SortTab tab) {
  switch (tab) {
    case SortTab::all: return std::nullopt;
    case SortTab::front: return "front";
    case SortTab::middle: return "middle";
    case SortTab::back: return "back";
  }
  return std::nullopt;
}

HeroLists sortList(const std::vector<HeroRecord>& heroes, SortTab tab) {
  HeroLists lists;
  const std::optional<std::string> line = sortTabLine(tab);
  for (const HeroRecord& hero : heroes) {
    // The tab for all has no line, so this test lets every hero through.
    if (line && hero.master.line != *line) continue;
    (hero.isOwned() ? lists.listData : lists.noHeroData).push_back(hero);
  }
  // Reading `owned` without a test holds here because only owned heroes went into this list.
  // std::sort does not keep equal elements in order, so the hero number settles ties.
  std::sort(lists.listData.begin(), lists.listData.end(), [](const HeroRecord& a, const HeroRecord& b) {
    const OwnedHeroInfo &x = *a.owned, &y = *b.owned;
    if (x.lv != y.lv) return x.lv > y.lv;
    if (x.color != y.color) return x.color > y.color;
    if (x.rank != y.rank) return x.rank > y.rank;
    return a.master.no < b.master.no;
  });
  // The share held, unrounded, compared without dividing: held_a / soul_a > held_b / soul_b.
  const auto share = [](const HeroRecord& hero) {
    // 30 stones of 80 give 0.375. A hero that needs 0 stones counts as 0, which keeps the division
    // from meeting a zero.
    return hero.soul > 0 ? static_cast<double>(hero.infoNum) / hero.soul : 0.0;
  };
  std::sort(lists.noHeroData.begin(), lists.noHeroData.end(), [&](const HeroRecord& a, const HeroRecord& b) {
    const double x = share(a), y = share(b);
    if (x != y) return x > y;
    return a.master.no < b.master.no;
  });
  // Numbering comes after both sorts, so `index` - 1 is the hero's position in its vector;
  // HeroContext::owned depends on that.
  for (std::vector<HeroRecord>* list : {&lists.listData, &lists.noHeroData}) {
    int index = 0;
    for (HeroRecord& hero : *list) hero.index = ++index;
  }
  return lists;
}

int searchIndex(const std::vector<HeroRecord>& owned, int heroNo) {
  for (const HeroRecord& hero : owned) {
    if (hero.master.no == heroNo) return hero.index;
  }
  return 0;
}

int stepIndex(int index, int count, int step) {
  if (count <= 0) return index;
  // The remainder keeps the sign of a negative number, hence the correction below. Among 5, a step
  // of -1 from 1 gives -1, then 4, then place 5; a step of 1 from 5 gives 0, then place 1.
  const int next = (index - 1 + step) % count;
  return (next < 0 ? next + count : next) + 1;
}

HeroListLayout heroListLayout(std::size_t owned, std::size_t notOwned) {
  HeroListLayout layout;
  if (owned > 0) layout.lastCentre = layout.ownedY(owned - 1);
  if (notOwned > 0) {
    // The header must be set before notOwnedY is called, which measures from it. With 3 owned
    // heroes the last owned cell is at 199.5, the header at 271 and the first cell below it at
    // 321.
    layout.header = owned > 0 ? layout.lastCentre + 71.5 : 71.5;
    layout.lastCentre = layout.notOwnedY(notOwned - 1);
  }
  return layout;
}

int stonePercent(std::int64_t held, std::int64_t needed) {
  if (needed <= 0) return 0;
  // Rounding down keeps an incomplete count below 100: 79 of 80 is 98.75 and gives 98.
  return static_cast<int>(std::floor(static_cast<double>(held) / static_cast<double>(needed) * 100));
}

UnownedLook unownedLook(std::int64_t held, std::int64_t needed) {
  const int percent = stonePercent(held, needed);
  // Every flag follows the rounded percentage, so 1 stone of 200 gives 0 and looks like none. 120
  // of 80 gives 150, which is summonable while the gauge stops at 100. A need of 0 gives 0 and is
  // never summonable.
  return {.darkened = percent <= 0,
          .showNickname = percent >= 50,
          .showName = percent > 0,
          .summonable = percent >= 100,
          .gauge = std::min(percent, 100)};
}

QualityGrade qualityTable(int color) {
  constexpr Color white{255, 255, 255, 255}, green{0, 128, 0, 255}, blue{0, 0, 255, 255}, purple{128, 0, 128, 255},
      orange{160, 80, 0, 255};
  const auto plus = [](int n) { return n > 0 ? " +" + std::to_string(n) : std::string(); };
  // The tests run from the highest grade down, so each needs only its lower bound. Grade 9 is
  // purple with +2, and grade 4 is blue with no suffix.
  if (color >= 12) return {text::qualityOrange, "", orange};
  if (color >= 7) return {text::qualityPurple, plus(color - 7), purple};
  if (color >= 4) return {text::qualityBlue, plus(color - 4), blue};
  if (color >= 2) return {text::qualityGreen, plus(color - 2), green};
  return {text::qualityWhite, "", white};
}

QualityFrame qualityFrame(int color) {
  // These bounds must stay equal to those in qualityTable, or the frame and the name would
  // disagree about a grade.
  if (color >= 12) return {"orange", 0, {}};
  if (color >= 7) return {"purple", color - 7, {128, 0, 128, 255}};
  if (color >= 4) return {"blue", color - 4, {0, 0, 255, 255}};
  if (color >= 2) return {"green", color - 2, {0, 128, 0, 255}};
  return {"1", 0, {}};
}

SlotPlus slotPlus(CraftCheck check) {
  switch (check) {
    case CraftCheck::equip:
    case CraftCheck::craft: return SlotPlus::green;
    case CraftCheck::equipLevelShort:
    case CraftCheck::craftLevelShort: return SlotPlus::yellow;
    case CraftCheck::none: break;
  }
  return SlotPlus::none;
}

SlotLabel slotLabel(CraftCheck check) {
  switch (check) {
    case CraftCheck::equip: return {"image/ui/hero/equip/equip.png", false};
    case CraftCheck::craft: return {"image/ui/hero/equip/craft.png", true};
    case CraftCheck::equipLevelShort:
    case CraftCheck::craftLevelShort: return {"image/ui/hero/equip/lvshort.png", false};
    case CraftCheck::none: break;
  }
  return {"image/ui/hero/equip/none.png", true};
}

bool qualityUpReady(const std::array<SlotState, kSlotCount>& slots, int color) {
  // The top grade is refused even with all six slots filled, since there is no grade above it.
  if (color >= kTopQuality) return false;
  return std::all_of(slots.begin(), slots.end(), [](const SlotState& slot) { return slot.filled; });
}

StarGauge starGauge(int rank, std::int64_t stones) {
  // The top rank returns before the cost is looked up. Its gauge is full, yet rankUpReady stays
  // false because `top` is set.
  if (rank >= kTopRank) return {.top = true, .held = stones, .needed = kNoRankUp, .percent = 100};
  const int needed = _heroRankUpSoul(rank);
  // Only the percentage is capped; `held` keeps the true count, so 150 stones against 100 still
  // report 150.
  return {.held = stones, .needed = needed, .percent = std::min(stonePercent(stones, needed), 100)};
}

std::string qualityGainKind(int newColor, bool taughtSkill2, bool taughtSkill3) {
  std::string kind;
  if (newColor == 2) kind = "skillLvup";
  if (taughtSkill2) kind = "skill2";
  if (taughtSkill3) kind = "skill3";
  return kind;
}

}  // namespace hm
