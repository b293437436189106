/*
 * Builds the bodies of the arena's and cave's requests, each a verb under t and the account under
 * mid.
 */
#include "scenes/events/event_requests.h"

#include "core/net/payload.h"

namespace hm {
namespace {

std::string withAccount(std::string_view verb, int aid) { return payload({{"t", verb}, {"mid", std::to_string(aid)}}); }

}  // namespace

std::string ArenaCheck::payload() const { return withAccount("check", aid); }
std::string ArenaLog::payload() const { return withAccount("log", aid); }
std::string CaveCheck::payload() const { return withAccount("check", aid); }

std::string CaveCollect::payload() const { return withAccount("collect", aid); }
// The next key is sent only when another target is wanted; its absence means false.
std::string CaveRaid::payload() const {
  return next ? hm::payload({{"t", "raid"}, {"mid", aid}, {"next", "1"}}) : withAccount("raid", aid);
}

}  // namespace hm
