// How a request's text travels: the payload's percent-encoding, the one-field form body that carries it with the
// device id, and the plain form of the statement endpoint. The servers decode exactly this, byte for byte.
#pragma once

#include <concepts>
#include <optional>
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

// The value of one payload pair: a text that is already safe (an id, a fixed word, or escaped), a whole number in
// decimal, or, for a pair that travels only sometimes, an optional that leaves its pair out when empty. A yes or no
// has no single spelling on the wire, so each request writes its own.
class PayloadValue {
 public:
  PayloadValue(std::string_view text) : text_(text) {}
  PayloadValue(const std::string& text) : text_(text) {}
  PayloadValue(const char* text) : text_(text) {}
  template <std::integral Number>
  requires(!std::same_as<Number, bool> && !std::same_as<Number, char>) PayloadValue(Number number)
      : text_(std::to_string(number)) {}
  template <class Value>
  PayloadValue(const std::optional<Value>& value) {
    if (value) text_ = PayloadValue(*value).text_;
  }
  PayloadValue(bool) = delete;

  const std::optional<std::string>& text() const { return text_; }

 private:
  std::optional<std::string> text_;
};

// "key@value" pairs joined by "&", in order, leaving out the pairs whose value is an empty optional.
std::string payload(std::initializer_list<std::pair<std::string_view, PayloadValue>> pairs);

}  // namespace hm
