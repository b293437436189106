// Who the player is on the chosen server: the device id kept in its key file, the account the server binds to it, the
// app's settings row and the player's data, each turned into plain values once they arrive.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "core/net/request.h"
#include "core/player_data.h"

namespace hm {

class KeyFiles;
struct Player;

// "3F2A…-1700000000": the random id in upper case with the second it was made, so two devices never share one.
std::string makeDeviceId(std::string_view uuid, std::int64_t unixSeconds);

// The key file that holds the device id on server N, and the one that holds an account being moved here from another
// device until the server has confirmed the move.
std::string deviceKey(int serverNo);
std::string pendingDeviceKey(int serverNo);
// The app-wide device id of the layout that knew one server only.
inline constexpr std::string_view kOldDeviceKey = "uuid";

// The device id for this server: its own key file, else the old app-wide one (copied over), else `fresh` (written).
// None when the key file cannot be written, since an id that is not kept would make a new account at every start.
std::optional<std::string> deviceIdFor(KeyFiles& keys, int serverNo, const std::string& fresh);

// The account's row of `ids`: its number.
std::optional<int> accountIdOf(const Json& row);

// The settings row with the fields that travel as JSON text decoded.
Json settingsRow(Json row);

// init.php proc@init: the server makes the account's starting data once; whatever it answers, the road goes on.
struct AccountSetUp : Request<"init.php", readReplyText> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"proc", "init"}, {"mid", aid}}); }
};

// Fills the player from the data; gives whether the player is new (has no name yet).
bool fillPlayer(Player& player, const PlayerData& data);

// What the dragon-soul slot count becomes: the server's when it is more than the stored one. Never lower.
std::optional<int> raisedSoulSlots(std::optional<std::string_view> stored, int fromServer);

}  // namespace hm
