// The rankings as the server sends them, read once, and what the screen decides from them: its tabs, how a place's
// digits are drawn, how the first three stand out, and how far the list scrolls.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/avatar.h"
#include "text/ids.h"

namespace hm {

struct RankingSubTab {
  TextId label;
  std::string_view mode;
};

struct RankingTab {
  std::string_view key;  // also the list request's verb
  TextId label;
  std::array<RankingSubTab, 2> subTabs;
  bool guilds = false;
};

inline constexpr std::array kRankingTabs{
    RankingTab{"arena", text::homeArena, {RankingSubTab{text::rankingByPower, "2"}, {text::rankingByLevel, "1"}}},
    RankingTab{"garena", text::homeGrandArena, {RankingSubTab{text::rankingByPower, "2"}, {text::rankingByLevel, "1"}}},
    RankingTab{
        "gvg", text::guildWarTab, {RankingSubTab{text::rankingByPower, "11"}, {text::rankingByLevel, "10"}}, true},
};

// The tab a post names; the arena for any other name.
const RankingTab& rankingTab(std::string_view key);

struct GuildCard {
  int id = 0;
  std::string name;
  std::string logo;
};

// One row of a list: a player of the arenas or a guild of the guild war.
struct RankingRow {
  PlayerCard player;
  GuildCard guild;
};

struct RankingList {
  std::vector<RankingRow> rows;
  std::optional<RankingRow> own;  // shown only with a place above 0
  int ownPlace = 0;
  std::size_t flexText = 25;  // guild names are squeezed to this many bytes
};

std::optional<RankingList> readRankingList(std::string_view reply, bool guilds);

struct GuildInfo {
  std::string logo;
  std::string name;
  std::string gid;
  int place = 0;
  std::string masterName;
  std::string members;
  std::string manifest;
  std::size_t flexText = 27;
};
std::optional<GuildInfo> readGuildProfile(std::string_view reply);

struct HeroFace {
  int no = 0;
  int lv = 0;
  int rank = 0;
  int color = 1;
};

struct PlayerProfile {
  bool vip = false;
  int avatar = 0;
  std::string name;
  int lv = 0;
  int place = 0;
  std::optional<std::string> wins;
  std::optional<std::string> power;
  std::optional<std::vector<HeroFace>> heroes;                // the arena's team
  std::optional<std::array<std::vector<HeroFace>, 3>> teams;  // the grand arena's three
};
std::optional<PlayerProfile> readPlayerProfile(std::string_view reply, bool grand);

// Digits shrink as the place grows.
struct PlaceDigits {
  double spacing = 20;
  double scale = 0.7;
};
PlaceDigits placeDigits(int place);

// The first three places: their pictures' stem ("1st") and row height; none for the others.
struct MedalRow {
  std::string_view stem;
  double height = 60;
};
std::optional<MedalRow> medalRow(int place);
double rowHeight(int place);

// Where the rows start below the top, and how far they scroll past 440 points from the top of the screen.
inline constexpr double kRowsTop = 130;
inline constexpr double kRowsTopBelowOwn = 187.5;
double rankingScroll(std::size_t rows, bool ownShown);

}  // namespace hm
