/*
 * Builds, reads, changes and writes JSON values. The kind says which of the fields counts: numbers
 * and booleans share number_, while texts, arrays and objects have a field each. Readers convert
 * where they can and otherwise give an empty optional or a shared null, whereas set and push turn
 * a value of the wrong kind into an object or array. dump walks the tree and appends everything to
 * one string.
 */
#include "base/json.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/strings.h"

namespace hm {
namespace {

// Lookups return references, so a miss needs a null that outlives the call. It also lets lookups
// be chained through keys that are not there.
const Json& nothing() {
  static const Json null;
  return null;
}

void dumpText(std::string_view text, std::string& out) {
  out += '"';
  for (const char c : validUtf8(text)) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// The shortest text that reads back as the same double.
std::string exactText(double number) {
  // A whole number is written without a fraction, so 3.0 gives 3. JSON has no form for infinity or
  // NaN, which become null.
  if (const auto whole = wholeNumber(number)) return std::to_string(*whole);
  return std::isfinite(number) ? fmt::format("{}", number) : "null";
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
// For a boolean the number is 1 or 0; for an array or object it is 0, which keeps operator== from
// seeing a difference there.
Json::Json(Kind kind, double number) : kind_(kind), number_(number) {}
Json::Json(std::string text) : kind_(Kind::text), text_(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Copies first, since `other` may be a part of this value.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

Json Json::array(std::vector<Json> items) {
  Json list(Kind::array, 0);
  list.items_ = std::move(items);
  return list;
}

Json Json::object(std::initializer_list<Member> members) {
  Json map(Kind::object, 0);
  map.members_ = members;
  return map;
}

std::string Json::dump() const {
  std::string out;
  dumpTo(out);
  return out;
}

void Json::dumpTo(std::string& out) const {
  switch (kind_) {
    case Kind::null: out += "null"; return;
    case Kind::boolean: out += number_ != 0 ? "true" : "false"; return;
    case Kind::number: out += exactText(number_); return;
    case Kind::text: return dumpText(text_, out);
    case Kind::array:
      out += '[';
      for (const Json& item : items_) {
        // The address tells the first element from the rest, so the comma goes before every item
        // but that one.
        if (&item != items_.data()) out += ',';
        item.dumpTo(out);
      }
      out += ']';
      return;
    case Kind::object:
      out += '{';
      for (const Member& member : members_) {
        if (&member != members_.data()) out += ',';
        dumpText(member.key, out);
        out += ':';
        member.value.dumpTo(out);
      }
      out += '}';
      return;
  }
}

std::optional<double> Json::number() const {
  if (isNumber()) return number_;
  // A boolean is no number here: it gives nothing, and the caller's fallback applies.
  return isText() ? toNumber(text_) : std::nullopt;
}

std::optional<std::int64_t> Json::int64() const {
  const auto value = number();
  return value ? wholeNumber(*value) : std::nullopt;
}

std::optional<int> Json::integer() const {
  const auto value = int64();
  // With a 32-bit int, 3000000000 passes int64 but is refused here, not cut short.
  if (!value || !std::in_range<int>(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<std::string> Json::text() const {
  if (isText()) return text_;
  if (isNumber()) return numberText(number_);
  return std::nullopt;
}

std::string Json::text(std::string_view fallback) const { return text().value_or(std::string(fallback)); }

// The text "1" counts as true by way of number, and "0" as false. Null, arrays and objects are
// false.
bool Json::flag() const { return kind_ == Kind::boolean ? number_ != 0 : text_ == "true" || number(0) != 0; }

const Json& Json::operator[](std::string_view key) const {
  // From the back: of a key that a parsed text repeats, the last one counts.
  const auto found = std::find_if(members_.rbegin(), members_.rend(), [&](const Member& m) { return m.key == key; });
  return found == members_.rend() ? nothing() : found->value;
}

const Json& Json::at(std::size_t index) const { return index < items_.size() ? items_[index] : nothing(); }

// Arrays fill only items_ and objects only members_, so the sum is the count of either; a text or
// a number gives 0.
std::size_t Json::size() const { return items_.size() + members_.size(); }

Json Json::decoded() const {
  if (!isText()) return *this;
  // Takes off one layer only: the text "[1]" becomes an array, but texts inside the result stay
  // texts. A text that does not parse becomes null.
  auto inner = parse(text_);
  return inner ? *std::move(inner) : Json();
}

Json& Json::set(std::string_view key, Json value) {
  if (!isObject()) *this = object();
  // Searches from the back as operator[] does, so that of repeated keys it changes the one that is
  // read. A replaced value keeps its place in the order.
  const auto found = std::find_if(members_.rbegin(), members_.rend(), [&](const Member& m) { return m.key == key; });
  if (found == members_.rend()) {
    members_.push_back({std::string(key), std::move(value)});
  } else {
    found->value = std::move(value);
  }
  return *this;
}

Json& Json::push(Json value) {
  if (!isArray()) *this = array();
  items_.push_back(std::move(value));
  return *this;
}

Json& Json::merge(const Json& other) {
  // Not a deep merge: {"a":{"x":1}} merged with {"a":{"y":2}} gives {"a":{"y":2}}.
  for (const Member& member : other.members_) set(member.key, member.value);
  return *this;
}

void Json::erase(std::string_view key) {
  // Removes every member with the key, since taking only the last would bring an earlier duplicate
  // back into view.
  std::erase_if(members_, [&](const Member& member) { return member.key == key; });
}

bool Json::operator==(const Json& other) const {
  // Stricter than the readers: the number 3 differs from the text "3", and objects with the same
  // members in another order are unequal.
  return kind_ == other.kind_ && number_ == other.number_ && text_ == other.text_ && items_ == other.items_ &&
         members_ == other.members_;
}

}  // namespace hm
