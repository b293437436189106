// The requests and records a new player's first steps make: the name, the first campaign party on the device and on
// the server, and the campaign map's first scripted event marked as seen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "story/story_marks.h"

namespace hm {

class TableCalls;

// The player's own hero and the first companion.
inline constexpr std::string_view kFirstCampaignParty = "10031,10032";
// The map's event that the naming counts as seen.
inline constexpr int kFirstMapEvent = 1;

// What the server made of a name.
enum class NameAnswer {
  accepted,
  failed,   // refused as a whole, or a reply that holds no stored name
  empty,    // "none"
  refused,  // "name": taken or not allowed
  tooLong,  // "long"
};

struct NameVerdict {
  NameAnswer answer = NameAnswer::failed;
  std::string stored;  // the name as the server keeps it, when accepted
};

// Words count only where the server puts them, never inside the stored name, so "Belong" is a name like any other.
NameVerdict judgeName(std::string_view reply);

// The payloads, with the name carried as one escaped value whatever it holds.
std::string changeNamePayload(int aid, std::string_view name);
std::string saveCampaignPartyPayload(int aid);
std::string firstEventSeenPayload(int aid);

// The party row's campaign column, whatever it held.
Result<> storeFirstParty(TableCalls& db);

}  // namespace hm
