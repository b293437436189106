// How a request writes its payload: "key@value" pairs joined by "&". Every request header builds its payload with this,
// so it stays small and holds nothing of how the text is then encoded for the wire (that is core/net/wire_form.h).
#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace hm {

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
