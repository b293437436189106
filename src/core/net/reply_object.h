// A server's reply read as one JSON object, for the requests whose reply is a record.
#pragma once

#include <optional>
#include <string_view>

#include "base/json.h"

namespace hm {

// The reply as an object, or none when it is not JSON or not an object.
std::optional<Json> replyObject(std::string_view reply);
// The same, where the server may also send the object as JSON text inside a JSON string.
std::optional<Json> replyObjectOrText(std::string_view reply);

}  // namespace hm
