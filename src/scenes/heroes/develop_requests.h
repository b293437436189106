// What developing a hero asks the server: a craft, a skill level-up, the skill-point stock and its purchase, a hero
// summoned from its stones, where its stones drop, and whether a campaign stage is open to jump to. Each reply is
// read once; numbers may come as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/request.h"
#include "rules/grant_records.h"
#include "rules/item_master.h"

namespace hm {

struct Crafted {
  std::int64_t money = 0;  // the gold after the craft
  ItemId item;
  std::int64_t qty = 0;
  std::vector<Material> used;  // in reply order
};

std::optional<Crafted> readCraft(std::string_view reply);
struct CraftAsk : Request<"item.php", readCraft> {
  int aid = 0;
  ItemId item;
  std::string payload() const { return hm::payload({{"proc", "composition"}, {"mid", aid}, {"cno", item.value}}); }
};

struct SkillPointState {
  int skillPoint = 0;
  std::int64_t skillTime = -1;  // the server's moment of the next point; -1: none comes
  int skillOpen = 7;
  bool skillBuy = false;
  std::optional<int> skillVipLv;           // the VIP level that opens buying,
  std::optional<std::string> skillVipTxt;  // with its offer, both or neither
};

std::optional<SkillPointState> readSkillPointCheck(std::string_view reply);
struct SkillPointCheckAsk : Request<"skillpoint.php", readSkillPointCheck> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "check"}, {"mid", aid}}); }
};

struct SkillPointOffer {
  std::int64_t gems = 0;
  std::int64_t points = 0;
  std::string skillReset;  // the purchases left today, shown as it came
};

std::optional<SkillPointOffer> readSkillPointOffer(std::string_view reply);
struct SkillPointOfferAsk : Request<"skillpoint.php", readSkillPointOffer> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "buy"}, {"p", "check"}, {"mid", aid}}); }
};

struct SkillPointsBought {
  bool gemsShort = false;  // nothing changed
  std::int64_t gem = 0;
  int points = 0;
};

std::optional<SkillPointsBought> readSkillPointBuy(std::string_view reply);
struct SkillPointBuyAsk : Request<"skillpoint.php", readSkillPointBuy> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "buy"}, {"p", "buy"}, {"mid", aid}}); }
};

struct SkillRaised {
  bool playerLevelShort = false;  // nothing changed
  int level = 0;                  // the skill's new level
  std::int64_t money = 0;
  std::optional<std::int64_t> power;
};

std::optional<SkillRaised> readSkillUp(std::string_view reply);
struct SkillUpAsk : Request<"heropage.php", readSkillUp> {
  int aid = 0;
  int hero = 0;
  int skill = 1;
  std::string payload() const {
    return hm::payload({{"proc", "skillup"}, {"mid", aid}, {"cno", hero}, {"sno", skill}});
  }
};

struct Summoned {
  std::vector<HeroGrant> heroes;  // empty: the reply changes nothing
  std::optional<int> story;       // the unlock story
  std::optional<int> plusAdv;     // played after the presentation
};

std::optional<Summoned> readSummon(std::string_view reply);
struct SummonAsk : Request<"hero_encount.php", readSummon> {
  int aid = 0;
  int hero = 0;
  std::string payload() const { return hm::payload({{"t", "getHero"}, {"mid", aid}, {"no", hero}}); }
};

// A campaign stage by its chapter and, as the request says, its number within the chapter or its campaign number.
struct StageRef {
  int chapter = 0;
  int stage = 0;
  bool operator==(const StageRef&) const = default;
};

// The campaign's stages, by campaign number.
std::optional<std::vector<StageRef>> readStoneSources(std::string_view reply);
struct StoneSourcesAsk : Request<"evolution.php", readStoneSources> {
  int aid = 0;
  int hero = 0;
  std::string payload() const { return hm::payload({{"t", "info"}, {"mid", aid}, {"hid", hero}}); }
};

// An item master's drop list: stages by chapter and number within the chapter, in display order.
std::vector<StageRef> readDropList(std::string_view drop);

}  // namespace hm
