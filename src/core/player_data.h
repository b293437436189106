// The player's own data as the server keeps it: asked for at the title, and again whenever the player menu opens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/language.h"
#include "core/net/request.h"

namespace hm {

struct Player;

// Shown for an avatar number of 0, which is what a player who never chose one has: the player's own hero.
inline constexpr int kDefaultAvatar = 10031;

struct PlayerData {
  std::string name;
  int lv = 0;
  int avatar = 0;  // 0 when none was ever chosen
  std::int64_t exp = 0;
  std::int64_t nextExp = 0;
  int unitLv = 0;
  int limitLv = 0;
  int guildId = 0;
  std::string guildName;
  int vipLevel = 0;
  std::int64_t mid = 0;
  int campState = 0;
  int dsNum = 0;
  bool hideFlag = false;
  std::optional<int> invite;  // 0: invites open; another value: the level from which they open
};

std::optional<PlayerData> readPlayerData(std::string_view reply);
// getPlayerData.php proc@pdata; numbers may come as text. A reply that is no object is no player data.
struct PlayerDataAsk : Request<"getPlayerData.php", readPlayerData> {
  int aid = 0;
  std::string device;
  bool japan = true;
  std::string version;
  // Named from the first request on, so that the server words every later text in the game's language.
  Language language = Language::ja;
  std::string payload() const;
};

// The player's account fields that the data names, both where the title and where the player menu take it.
void takePlayerData(const PlayerData& data, Player& player);

// What the player's requests send as `device`: the store the build belongs to, from its flavour and the system.
std::string deviceWord(std::string_view flavour, std::string_view system);

}  // namespace hm
