// A JSON value that is read leniently: numbers may come as text, an empty map as `[]`, and asking for what is not there
// gives null and not an error. Objects keep the order of their keys.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ids.h"
#include "base/result.h"

namespace hm {

class Json {
 public:
  enum class Kind { null, boolean, number, text, array, object };
  struct Member;

  Json();
  Json(std::nullptr_t);
  template <std::same_as<bool> Bool>
  Json(Bool value) : Json(Kind::boolean, value ? 1 : 0) {}
  template <class Number>
  requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Json(Number value)
      : Json(Kind::number, static_cast<double>(value)) {}
  template <class Tag>
  Json(Id<Tag> id) : Json(id.value) {}
  Json(std::string text);
  Json(std::string_view text);
  Json(const char* text);

  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json array(std::vector<Json> items = {});
  // Json::object({{"id", 3}, {"name", name}})
  static Json object(std::initializer_list<Member> members = {});
  // An array of `convert(item)` for each item.
  template <class Items, class Convert>
  static Json arrayOf(const Items& items, Convert convert) {
    Json list = array();
    for (const auto& item : items) list.push(convert(item));
    return list;
  }
  template <class Items>
  static Json arrayOf(const Items& items) {
    return arrayOf(items, [](const auto& item) { return Json(item); });
  }

  // Strict JSON, nested at most 64 deep.
  static Result<Json> parse(std::string_view text);
  // A hand-written file, which may hold comments. A failure names the file and the place.
  static Result<Json> parseFile(const std::string& path);
  std::string dump() const;

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::null; }
  bool isNumber() const { return kind_ == Kind::number; }
  bool isText() const { return kind_ == Kind::text; }
  bool isArray() const { return kind_ == Kind::array; }
  bool isObject() const { return kind_ == Kind::object; }

  // A number, or a text that holds one.
  std::optional<double> number() const;
  // The same, when it is whole and fits.
  std::optional<int> integer() const;
  std::optional<std::int64_t> int64() const;
  // A text, or a number written as one.
  std::optional<std::string> text() const;

  double number(double fallback) const { return number().value_or(fallback); }
  int integer(int fallback) const { return integer().value_or(fallback); }
  std::int64_t int64(std::int64_t fallback) const { return int64().value_or(fallback); }
  std::string text(std::string_view fallback) const;
  // True for `true`, "true" and any number but 0.
  bool flag() const;

  // Null when this is no object or lacks the key; when this is no array or is too short.
  const Json& operator[](std::string_view key) const;
  const Json& at(std::size_t index) const;
  // Whether the key is there and not null.
  bool has(std::string_view key) const { return !(*this)[key].isNull(); }
  // Empty unless this is an array; an object.
  const std::vector<Json>& items() const { return items_; }
  const std::vector<Member>& members() const { return members_; }
  std::size_t size() const;
  // For JSON that travels as text inside JSON: what a text decodes to (null if nothing), and any other value as it is.
  Json decoded() const;

  // `convert(item)` for each item of an array.
  template <class Convert>
  auto map(Convert convert) const {
    std::vector<std::decay_t<decltype(convert(*this))>> converted;
    converted.reserve(items_.size());
    for (const Json& item : items_) converted.push_back(convert(item));
    return converted;
  }

  // These make a value of another kind an empty object or array first.
  Json& set(std::string_view key, Json value);
  Json& push(Json value);
  // Sets every member of `other`.
  Json& merge(const Json& other);
  void erase(std::string_view key);

  bool operator==(const Json& other) const;

 private:
  friend class JsonBuilder;
  Json(Kind kind, double number);
  void dumpTo(std::string& out) const;

  Kind kind_ = Kind::null;
  double number_ = 0;
  std::string text_;
  std::vector<Json> items_;
  std::vector<Member> members_;
};

struct Json::Member {
  std::string key;
  Json value;

  bool operator==(const Member&) const = default;
};

}  // namespace hm
