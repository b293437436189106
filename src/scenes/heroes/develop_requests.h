// What developing a hero asks the server: a craft, a skill level-up, the skill-point stock and its purchase, a hero
// summoned from its stones, where its stones drop, and whether a campaign stage is open to jump to. Each reply is
// read once; numbers may come as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/grant_records.h"
#include "rules/item_master.h"

namespace hm {

struct Crafted {
  std::int64_t money = 0;  // the gold after the craft
  ItemId item;
  std::int64_t qty = 0;
  std::vector<Material> used;  // in reply order
};

struct CraftAsk {
  using Reply = Crafted;
  static constexpr std::string_view script = "item.php";
  int aid = 0;
  ItemId item;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

struct SkillPointState {
  int points = 0;
  std::int64_t nextAt = -1;  // the server's moment of the next point; -1: none comes
  int openLevel = 7;
  bool canBuy = false;
  std::optional<int> vipLevel;         // the VIP level that opens buying,
  std::optional<std::string> vipText;  // with its offer, both or neither
};

struct SkillPointCheckAsk {
  using Reply = SkillPointState;
  static constexpr std::string_view script = "skillpoint.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

struct SkillPointOffer {
  std::int64_t gems = 0;
  std::int64_t points = 0;
  std::string third;  // shown as it came
};

struct SkillPointOfferAsk {
  using Reply = SkillPointOffer;
  static constexpr std::string_view script = "skillpoint.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

struct SkillPointsBought {
  bool gemsShort = false;  // nothing changed
  std::int64_t gem = 0;
  int points = 0;
};

struct SkillPointBuyAsk {
  using Reply = SkillPointsBought;
  static constexpr std::string_view script = "skillpoint.php";
  int aid = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

struct SkillRaised {
  bool playerLevelShort = false;  // nothing changed
  int level = 0;                  // the skill's new level
  std::int64_t money = 0;
  std::optional<std::int64_t> power;
};

struct SkillUpAsk {
  using Reply = SkillRaised;
  static constexpr std::string_view script = "heropage.php";
  int aid = 0;
  int hero = 0;
  int skill = 1;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

struct Summoned {
  std::vector<HeroGrant> heroes;  // empty: the reply changes nothing
  std::optional<int> story;       // the unlock story
  std::optional<int> laterStory;  // played after the presentation
};

struct SummonAsk {
  using Reply = Summoned;
  static constexpr std::string_view script = "hero_encount.php";
  int aid = 0;
  int hero = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

// A campaign stage by its chapter and, as the request says, its number within the chapter or its campaign number.
struct StageRef {
  int chapter = 0;
  int stage = 0;
  bool operator==(const StageRef&) const = default;
};

struct StoneSourcesAsk {
  using Reply = std::vector<StageRef>;  // the campaign's stages, by campaign number
  static constexpr std::string_view script = "evolution.php";
  int aid = 0;
  int hero = 0;
  std::string payload() const;
  static std::optional<Reply> parse(std::string_view reply);
};

// An item master's drop list: stages by chapter and number within the chapter, in display order.
std::vector<StageRef> readDropList(std::string_view drop);

}  // namespace hm
