// What the inventory, the equipment improvement and the soul compounding ask the server, each reply read once.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/request.h"
#include "scenes/heroes/gauge_rules.h"

namespace hm {

// A sale or an exchange: how many items the server took, and the gold after when it says.
struct Traded {
  std::int64_t qty = 0;
  std::optional<std::int64_t> money;
};

std::optional<Traded> readTraded(std::string_view reply);

struct SellAsk : Request<"shop.php", readTraded> {
  int aid = 0;
  int no = 0;
  std::int64_t count = 1;
  std::string payload() const { return hm::payload({{"t", "sell"}, {"mid", aid}, {"no", no}, {"q", count}}); }
};

struct ExchangeAsk : Request<"exchange.php", readTraded> {
  int aid = 0;
  int no = 0;
  std::int64_t count = 1;
  std::string payload() const { return hm::payload({{"t", "exchange"}, {"mid", aid}, {"no", no}, {"qty", count}}); }
};

struct HeroLevelChange {
  int no = 0;
  int bLv = 0;
  int aLv = 0;
  std::int64_t aexp = 0;
  std::optional<std::int64_t> power;
};

struct PotionUsed {
  std::vector<HeroLevelChange> heroes;
  int item = 0;
  std::int64_t qty = 0;  // potions the server took
};

std::optional<PotionUsed> readPotion(std::string_view reply);
struct PotionAsk : Request<"item.php", readPotion> {
  int aid = 0;
  int hero = 0;
  int item = 0;
  std::int64_t count = 1;
  std::string payload() const {
    return hm::payload({{"proc", "potion"}, {"mid", aid}, {"cno", hero}, {"ino", item}, {"qty", count}});
  }
};

struct SlotEntry {
  std::optional<int> no;  // none for an empty slot
  int lv = 0;
  double exp = 0;
  int color = 0;
  std::int64_t gem = 0;
};

// The tables the hero's slots follow, by colour.
struct ExpTables {
  std::map<int, std::vector<double>> table;  // slot colour: the exp of each level
  std::map<int, double> gold;                // slot colour: gold per unit of a material's colour exp
  std::map<int, double> up;                  // slot colour: stats per level
  std::map<int, double> color;               // material colour: exp of one unit
  std::map<int, double> type10;              // material colour: exp of one unit of type 10
};

struct ChoiceReply {
  int no = 0, lv = 1, rank = 1, color = 1;
  std::array<SlotEntry, 6> slots{};
  ExpTables exp;
};

std::optional<ChoiceReply> readImproveChoice(std::string_view reply);
struct ImproveChoiceAsk : Request<"equipimprove.php", readImproveChoice> {
  int aid = 0;
  int hero = 0;
  std::string payload() const { return hm::payload({{"t", "choice"}, {"mid", aid}, {"hid", hero}}); }
};

struct Improved {
  std::optional<std::int64_t> amoney, agem;
  int alv = 0;
  double aexp = 0;
  std::optional<std::int64_t> power;
};

std::optional<Improved> readImprove(std::string_view reply);
// With materials, or with the slot's gem price when there are none.
struct ImproveAsk : Request<"equipimprove.php", readImprove> {
  int aid = 0;
  int hero = 0;
  int slot = 1;
  UseList use;
  std::int64_t gem = 0;
  std::string payload() const;
};

// The points one unit gives; 0 when the reply names none.
std::optional<double> readCompoundCheck(std::string_view reply);
struct CompoundCheckAsk : Request<"compound.php", readCompoundCheck> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "check"}, {"mid", aid}}); }
};

struct Compounded {
  std::optional<std::int64_t> money;
};

std::optional<Compounded> readCompound(std::string_view reply);
struct CompoundAsk : Request<"compound.php", readCompound> {
  int aid = 0;
  int base = 0;
  std::int64_t gold = 0;
  UseList use;
  std::string payload() const;
};

}  // namespace hm
