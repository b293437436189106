/*
 * Settles the device id for a server and turns loaded rows into checked values. Only deviceIdFor
 * writes to the key files; the others return what they work out or fill the player they are given.
 */
#include "startup/title_account.h"

#include <algorithm>
#include <cctype>

#include "base/numbers.h"
#include "core/store/key_files.h"

namespace hm {

std::string makeDeviceId(std::string_view uuid, std::int64_t unixSeconds) {
  std::string id(uuid);
  // The unsigned char matters, because toupper is undefined for negative values other than EOF.
  std::ranges::transform(id, id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return id + "-" + std::to_string(unixSeconds);
}

std::string deviceKey(int serverNo) { return "uuid_" + std::to_string(serverNo); }
std::string pendingDeviceKey(int serverNo) { return "uuidMoving_" + std::to_string(serverNo); }

std::optional<std::string> deviceIdFor(KeyFiles& keys, int serverNo, const std::string& fresh) {
  const std::string key = deviceKey(serverNo);
  // An empty key file counts as having no id, here and for the old key.
  if (std::optional<std::string> own = keys.dataLoadSys(key); own && !own->empty()) return own;
  std::optional<std::string> old = keys.dataLoadSys(kOldDeviceKey);
  const std::string id = old && !old->empty() ? *old : fresh;
  if (!keys.dataSaveSys(key, id)) return std::nullopt;
  return id;
}

std::optional<int> accountIdOf(const Json& row) {
  std::optional<int> id = row["id"].integer();
  if (!id || *id <= 0) return std::nullopt;
  return id;
}

Json settingsRow(Json row) {
  for (std::string_view field : {"server", "langLDB"}) {
    if (row[field].isText()) row.set(field, row[field].decoded());
  }
  return row;
}

bool fillPlayer(Player& player, const PlayerData& data) {
  takePlayerData(data, player);
  return data.name.empty();
}

std::optional<int> raisedSoulSlots(std::optional<std::string_view> stored, int fromServer) {
  if (fromServer <= 0) return std::nullopt;
  const std::optional<int> held = stored ? toInt(*stored) : std::nullopt;
  // Stored 8 against 5 from the server gives none, and stored 5 against 8 gives 8. Stored text
  // that is not a number counts as nothing held.
  if (held && *held >= fromServer) return std::nullopt;
  return fromServer;
}

}  // namespace hm
