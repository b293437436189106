// What the hero screen knows of every hero it lists, and the plain decisions over it: the two lists and their order,
// the stones a hero not owned has gathered, the quality grades with their names and frames, and the state of each
// equipment slot.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ids.h"
#include "platform/display_model.h"
#include "rules/crafting.h"
#include "text/ids.h"

namespace hm {

inline constexpr int kSlotCount = 6;
inline constexpr int kTopQuality = 12;

// The hero master's columns the screen reads.
struct HeroMasterInfo {
  int no = 0;
  std::string name;
  std::string nickname;  // the title line above the name
  std::string line;      // "front", "middle" or "back"
  int atb = 0;           // the thumbnail's type badge
  std::string illust, cv;
  std::string intro, talent;
  int voice = 0;
};

struct HeroSlot {
  ItemId no;  // 0: empty
  int lv = 0;
  std::int64_t exp = 0;
};

// The player's row of an owned hero.
struct OwnedHeroInfo {
  int lv = 1;
  std::int64_t exp = 0;
  int rank = 1;   // stars
  int color = 1;  // quality grade
  std::int64_t power = 0;
  std::array<HeroSlot, kSlotCount> slots{};
  std::array<int, 5> skills{};  // skill1lv to skill5lv
};

struct HeroRecord {
  HeroMasterInfo master;
  std::int64_t infoNum = 0;  // the hero's soul stones held
  int soul = 0;              // the stones that summon it
  std::optional<OwnedHeroInfo> owned;
  // The items the six slots take at the hero's current quality; owned heroes only.
  std::array<ItemId, kSlotCount> slotItems{};
  int index = 0;  // its place, from 1, in the owned list or the list of those not owned

  bool isOwned() const { return owned.has_value(); }
  // Whether slot i (from 0) holds the item its grade asks for.
  bool slotFilled(int i) const;
};

// The sort tabs, in their order.
enum class SortTab { all, front, middle, back };
inline constexpr std::array kSortTabs{SortTab::all, SortTab::front, SortTab::middle, SortTab::back};
TextId sortTabLabel(SortTab tab);
// A tab's battle line; none for "all".
std::optional<std::string> sortTabLine(SortTab tab);

struct HeroLists {
  std::vector<HeroRecord> listData;    // the heroes owned
  std::vector<HeroRecord> noHeroData;  // those not owned yet
};

// Owned heroes by level, quality and stars, each from the highest; heroes not owned by the share of their stones
// held. Ties go by hero number. Each list is numbered from 1 into `index`.
HeroLists sortList(const std::vector<HeroRecord>& heroes, SortTab tab);
// The place of the hero in the owned list, or 0 when it is not there.
int searchIndex(const std::vector<HeroRecord>& owned, int heroNo);
// The next or previous place among `count`, wrapping at both ends.
int stepIndex(int index, int count, int step);

// Where the list's cells stand in its content, 64 points apart: the owned heroes from 71.5, the header of those not
// owned 71.5 below the last owned cell (or at 71.5), their cells from 50 below it.
struct HeroListLayout {
  std::optional<double> header;  // none when every hero is owned
  double lastCentre = 0;         // the last cell's centre, 0 without cells
  double ownedY(std::size_t k) const { return 71.5 + 64.0 * static_cast<double>(k); }
  double notOwnedY(std::size_t k) const { return header.value_or(0) + 50 + 64.0 * static_cast<double>(k); }
};
HeroListLayout heroListLayout(std::size_t owned, std::size_t notOwned);

// floor(held / needed x 100); 0 when nothing is needed.
int stonePercent(std::int64_t held, std::int64_t needed);

// A hero not owned, as its cell shows it.
struct UnownedLook {
  bool darkened = false;      // nothing gathered yet
  bool showNickname = false;  // from half the stones
  bool showName = false;      // from the first stone
  bool summonable = false;    // all the stones: the bar pulses and a tap summons
  int gauge = 0;              // the gauge's percentage, at most 100
};
UnownedLook unownedLook(std::int64_t held, std::int64_t needed);

// A quality grade's name (its word and a suffix such as " +1") and colour.
struct QualityGrade {
  TextId word;
  std::string suffix;
  Color color;
};
// Grades 1 to 12; a grade outside them is the first.
QualityGrade qualityTable(int color);

// The hero window's card frame and the plus after the name.
struct QualityFrame {
  std::string style;  // the window style: "1", "green", "blue", "purple", "orange"
  int plus = 0;       // 0: none
  Color plusColor;
};
QualityFrame qualityFrame(int color);

// An empty slot's state, or filled.
struct SlotState {
  bool filled = false;
  CraftCheck check = CraftCheck::none;
};
// The marks an empty slot shows: a green plus for what is at hand or can be made, a yellow one when the hero's level
// is short, none when it cannot be made.
enum class SlotPlus { none, green, yellow };
SlotPlus slotPlus(CraftCheck check);
// The label under an empty slot of the hero window.
struct SlotLabel {
  std::string picture;
  bool localised = false;
};
SlotLabel slotLabel(CraftCheck check);

// All six slots filled below the top grade.
bool qualityUpReady(const std::array<SlotState, kSlotCount>& slots, int color);

// The star gauge under the hero: at five stars full with the word for the top, else stones held against the next
// star's need.
struct StarGauge {
  bool top = false;
  std::int64_t held = 0;
  int needed = 0;
  int percent = 0;  // at most 100
  bool rankUpReady() const { return percent >= 100 && !top; }
};
StarGauge starGauge(int rank, std::int64_t stones);

// What a quality up taught, for the result: "skillLvup" into grade 2, "skill2" or "skill3" when it taught that skill
// (the later one wins), else empty.
std::string qualityGainKind(int newColor, bool taughtSkill2, bool taughtSkill3);

}  // namespace hm
