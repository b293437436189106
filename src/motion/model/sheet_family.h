// Monsters come in families that share one sheet pattern (data/chara/families/<name>.json): a member's own sheet
// names its family and gives only what differs, such as its art folder, a motion's timing or an extra effect.
#pragma once

#include <string>

#include "base/json.h"
#include "base/result.h"

namespace hm {

// The sheet with its family's pattern beneath it. A sheet without "family" comes back as it is. The sheet's members
// stand over the pattern's; where both are objects ("motions", "effects", "voices") they are laid over member by
// member, so that one motion can be retimed without restating the rest, and a member given as null drops the
// pattern's (a family member without a second skill, say).
Result<Json> withFamily(const Json& sheet, const std::string& charaFolder);

}  // namespace hm
