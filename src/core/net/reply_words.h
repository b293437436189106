// Whether a server's reply says one of its words ("error", "maintenanceMode", "BAN", "NoData" ...). Every screen asks
// through here, so that a player named "URBAN", a guild called "terror" or a file "MISSION.png" says nothing.
#pragma once

#include <string_view>

namespace hm {

// In a reply that is a JSON object or list, the word counts only inside a top-level key, inside the top-level
// `result`, or as the whole of a top-level value; whatever lies further in is never read. Any other
// reply (a bare word, a number, broken JSON) says the word when it holds it anywhere. Fields of free text (`name`,
// `guildName`, `announce` ...) are never read, not even when they hold just the word.
bool replySays(std::string_view reply, std::string_view word);

}  // namespace hm
