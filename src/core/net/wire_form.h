// How a request's text travels: the payload's percent-encoding, the one-field form body that carries it with the
// device id, and the plain form of the statement endpoint. The servers decode exactly this, byte for byte.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hm {

// Every line feed becomes CR LF; every byte but 0-9, A-Z, a-z and the space becomes "%" and two upper-case
// hexadecimal digits; then every space becomes "+". Callers also use it on outside text (typed names, receipts, JSON)
// before they join it into a payload, so that no "@", "&" or "=" of the player's can split a pair.
std::string escape(std::string_view text);

// The body of a game request: the encoded payload as the name of one form field whose value is the device id, or the
// encoded payload alone while the game has no device id yet.
std::string gameBody(std::string_view payload, std::string_view udid);

// An ordinary form body, fields in the order given, each value percent-encoded as `escape` does but with its line
// ends kept as they are.
std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace hm
