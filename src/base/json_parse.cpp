// The one file that includes the JSON library, which is slow to compile.
#include <nlohmann/json.hpp>

#include "base/file_io.h"
#include "base/json.h"

namespace hm {

// Builds a Json from the parser's events.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  enum class Comments { refused, allowed };

  // Parsing stops at the first event that returns false; parse_error and open put the reason in
  // error_ before they do so. Strict parsing also fails on anything but blanks after the value.
  static Result<Json> build(std::string_view text, Comments comments) {
    JsonBuilder builder;
    const bool parsed = nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json,
                                                  /*strict=*/true, comments == Comments::allowed);
    if (!parsed) return Failure{builder.error_};
    return std::move(builder.root_);
  }

  bool null() override { return add(Json()); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(number_integer_t value) override { return add(value); }
  bool number_unsigned(number_unsigned_t value) override { return add(value); }
  bool number_float(number_float_t value, const string_t&) override { return add(value); }
  bool string(string_t& value) override { return add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(Json::object()); }
  bool start_array(std::size_t) override { return open(Json::array()); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  // The null holds the place until the value's own event comes and add() fills the last member. A
  // name sent twice makes two members.
  bool key(string_t& name) override {
    open_.back().members_.push_back({std::move(name), Json()});
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
    const std::string_view message = error.what();
    // The text is copied because it belongs to the exception. With no space in it, find gives
    // npos, npos + 1 wraps to 0, and the whole message is kept.
    error_ = message.substr(message.find(' ') + 1);  // Without the library's own error code.
    return false;
  }

 private:
  // Values are copied, written and destroyed by recursion, so hostile nesting must not reach them.
  static constexpr std::size_t kDeepest = 64;

  // A finished value goes into the innermost open container, or becomes the root when none is
  // open.
  bool add(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
    } else if (open_.back().isArray()) {
      open_.back().items_.push_back(std::move(value));
    } else {
      open_.back().members_.back().value = std::move(value);
    }
    return true;
  }

  bool open(Json container) {
    // Containers up to 64 deep can be open at once; the 65th ends the parse.
    if (open_.size() == kDeepest) {
      error_ = "nested too deeply";
      return false;
    }
    open_.push_back(std::move(container));
    return true;
  }

  // The container must leave the stack before add() runs, so that add() sees its parent. For
  // {"a":[1]} the array takes 1 and closes into member a, then the object closes into the root.
  bool close() {
    Json container = std::move(open_.back());
    open_.pop_back();
    return add(std::move(container));
  }

  Json root_;
  std::vector<Json> open_;
  std::string error_;
};

Result<Json> Json::parse(std::string_view text) { return JsonBuilder::build(text, JsonBuilder::Comments::refused); }

Result<Json> Json::parseFile(const std::string& path) {
  const auto text = readFile(path);
  if (!text) return text.failure();
  auto parsed = JsonBuilder::build(*text, JsonBuilder::Comments::allowed);
  if (!parsed) return Failure{path + ": " + parsed.error()};
  return parsed;
}

}  // namespace hm
