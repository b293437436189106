/*
 * Reads the ranking replies into plain structs and works out the sizes the ranking list is drawn
 * with. Each reader gives no value when the reply is not a JSON object; fields that cannot be read
 * take defaults instead of failing the whole reply. One flag per reader chooses between two kinds
 * of reply that differ in their key names. The size functions depend on the place alone, and the
 * scroll adds up the same row heights that rowHeight gives for single rows.
 */
#include "scenes/home/ranking_rules.h"

#include <algorithm>

#include "base/json.h"
#include "base/json_lists.h"
#include "core/player_data.h"

namespace hm {
namespace {

GuildCard guildCard(const Json& row) {
  return {.id = row["id"].integer(0), .name = row["name"].text(""), .logo = row["logo"].text("")};
}

// Keeps a null apart from an empty text, so that a null field becomes no value instead of "".
std::optional<std::string> shownText(const Json& value) {
  if (value.isNull()) return std::nullopt;
  return value.text("");
}

std::vector<HeroFace> heroFaces(const Json& list) {
  std::vector<HeroFace> faces;
  for (const Json* hero : listEntries(list)) {
    // Entries that are not objects are skipped, so the result can be shorter than the list sent.
    if (!hero->isObject()) continue;
    faces.push_back({.no = (*hero)["no"].integer(0),
                     .lv = (*hero)["lv"].integer(0),
                     .rank = (*hero)["rank"].integer(0),
                     .color = (*hero)["color"].integer(1)});
  }
  return faces;
}

}  // namespace

const RankingTab& rankingTab(std::string_view key) {
  for (const RankingTab& tab : kRankingTabs) {
    if (tab.key == key) return tab;
  }
  // An unknown key gets the first tab, so the arena must stay first in kRankingTabs. The reference
  // stays valid, since the array lives as long as the program.
  return kRankingTabs.front();
}

std::optional<RankingList> readRankingList(std::string_view reply, bool guilds) {
  auto parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  const Json& json = *parsed;
  RankingList list;
  // Raised to at least 1 before the cast, because a negative number would turn into a huge
  // unsigned one: -3 gives 1, and 25 is used when none can be read.
  if (guilds) list.flexText = static_cast<std::size_t>(std::max(1, json["flexText"].integer(25)));
  for (const Json* row : listEntries(json["list"])) {
    if (!row->isObject()) continue;
    // Only the half that fits the kind of list is filled; the other keeps its defaults.
    list.rows.push_back(guilds ? RankingRow{.player = {}, .guild = guildCard(*row)}
                               : RankingRow{.player = playerCardFrom(*row), .guild = {}});
  }
  if (const Json& mine = json["mydata"]; mine.isObject()) {
    list.ownPlace = mine[guilds ? "rankGvG" : "myrank"].integer(0);
    // A place of 0 or less is still kept in ownPlace, but own stays empty.
    if (list.ownPlace > 0) {
      list.own = guilds ? RankingRow{.player = {}, .guild = guildCard(mine)}
                        : RankingRow{.player = playerCardFrom(mine), .guild = {}};
    }
  }
  return list;
}

std::optional<GuildInfo> readGuildProfile(std::string_view reply) {
  auto parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  const Json& json = *parsed;
  return GuildInfo{.logo = json["logo"].text(""),
                   .name = json["name"].text(""),
                   .gid = json["gid"].text(""),
                   .place = json["rankGvG"].integer(0),
                   .masterName = json["masterName"].text(""),
                   .members = json["member"].text(""),
                   .manifest = json["manifest"].text(""),
                   .flexText = static_cast<std::size_t>(std::max(1, json["flexText"].integer(27)))};
}

// grand switches the keys for place, wins and power, and decides whether one team or three are
// read.
std::optional<PlayerProfile> readPlayerProfile(std::string_view reply, bool grand) {
  auto parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  const Json& json = *parsed;
  PlayerProfile profile;
  profile.vip = json["vip"].integer(0) == 1;
  profile.avatar = json["avatar"].integer(0);
  // Covers both a stored 0 and an avatar that cannot be read.
  if (profile.avatar == 0) profile.avatar = kDefaultAvatar;
  profile.name = json["name"].text("");
  profile.lv = json["lv"].integer(0);
  profile.place = json[grand ? "gmyrank" : "myrank"].integer(0);
  profile.wins = shownText(json[grand ? "garenaWin" : "arenaWin"]);
  profile.power = shownText(json[grand ? "gpower" : "power"]);
  // Testing for the key keeps a missing team apart from one that is sent empty, which gives an
  // empty list.
  if (!grand && json.has("heros")) profile.heroes = heroFaces(json["heros"]);
  if (grand && json.has("list")) {
    std::array<std::vector<HeroFace>, 3> teams;
    // The keys count from 1, so index 0 reads "team1" and index 2 reads "team3".
    for (std::size_t n = 0; n < teams.size(); ++n) teams[n] = heroFaces(json["list"]["team" + std::to_string(n + 1)]);
    profile.teams = teams;
  }
  return profile;
}

PlaceDigits placeDigits(int place) {
  // The limits follow the number of digits: 99 is still drawn at full size, 100 takes the next
  // step down.
  if (place < 100) return {20, 0.7};
  if (place < 1000) return {16, 0.55};
  if (place < 10000) return {13, 0.45};
  return {11, 0.4};
}

std::optional<MedalRow> medalRow(int place) {
  switch (place) {
    case 1: return MedalRow{"1st", 72.5};
    case 2: return MedalRow{"2nd", 72.5};
    case 3: return MedalRow{"3rd", 67.5};
    default: return std::nullopt;
  }
}

double rowHeight(int place) {
  const std::optional<MedalRow> medal = medalRow(place);
  // Places without a medal are 60 high.
  return medal ? medal->height : 60;
}

double rankingScroll(std::size_t rows, bool ownShown) {
  double end = ownShown ? kRowsTopBelowOwn : kRowsTop;
  // Rows are counted from 0 and places from 1. Five rows without the own row end at 130 + 72.5 +
  // 72.5 + 67.5 + 60 + 60 = 462.5 and scroll 22.5; three end at 342.5 and do not scroll.
  for (std::size_t i = 0; i < rows; ++i) end += rowHeight(static_cast<int>(i) + 1);
  return std::max(0.0, end - 440);
}

}  // namespace hm
