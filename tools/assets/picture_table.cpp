/*
 * Turns the JSON picture table into a flat list of pictures sorted by path. Each entry's size and
 * painter are checked first, then its path pattern is expanded into concrete paths with their
 * parameters, and a localised entry is multiplied once more by language variant. The first entry
 * that breaks a rule ends the read with a Failure naming the file and the entry or path, so a
 * caller gets the whole table or none of it.
 */
#include "assets/picture_table.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/strings.h"

namespace hm::assets {
namespace {

struct Value {
  std::string text;
  Json params;  // what this value brings with it, merged into the entry's parameters
};

// The values a placeholder takes: a list, {"from": 1, "to": 10}, or an object whose keys are the values and whose
// members give each value's own parameters ({"1": {"icon": "sword"}, "2": {"icon": "staff"}}).
std::vector<Value> valuesOf(const Json& spec) {
  std::vector<Value> values;
  if (spec.isArray()) {
    for (const Json& item : spec.items()) values.push_back({item.text(""), Json::object()});
  } else if (spec.has("from")) {
    // Both ends are included, so 1 to 3 gives "1", "2", "3". Without a "to" the fallback of -1
    // gives no values for a start of 0 or more.
    for (int value = spec["from"].integer(0); value <= spec["to"].integer(-1); ++value)
      values.push_back({std::to_string(value), Json::object()});
  } else {
    for (const Json::Member& member : spec.members()) values.push_back({member.key, member.value});
  }
  return values;
}

struct Binding {
  std::string path;
  Json params;
};

// Fills each placeholder of the path with each of its values, in every combination.
std::vector<Binding> expand(const std::string& path, const Json& entry) {
  // The single starting binding is what an entry without placeholders ends up with.
  std::vector<Binding> bindings{{path, entry["params"].isObject() ? entry["params"] : Json::object()}};
  for (const Json::Member& placeholder : entry["each"].members()) {
    // Each round multiplies the bindings so far by the placeholder's values: two values, then
    // three, make six. A placeholder with no values leaves none, and the entry then yields no
    // pictures.
    std::vector<Binding> next;
    for (const Binding& binding : bindings) {
      for (const Value& value : valuesOf(placeholder.value)) {
        Json params = binding.params;
        params.set(placeholder.key, value.text);
        params.merge(value.params);
        next.push_back({replaceAll(binding.path, "{" + placeholder.key + "}", value.text), std::move(params)});
      }
    }
    bindings = std::move(next);
  }
  return bindings;
}

std::string withVariant(const std::string& path, const std::string& suffix) {
  // The suffix goes before the last dot: "button_yes.png" with "_tw" becomes "button_yes_tw.png".
  // The path must contain a dot, since substr throws std::out_of_range when given npos.
  const std::size_t dot = path.rfind('.');
  return path.substr(0, dot) + suffix + path.substr(dot);
}

}  // namespace

Result<std::vector<Picture>> readPictureTable(const std::string& file) {
  Result<Json> table = Json::parseFile(file);
  if (!table) return table.failure();
  std::vector<Picture> pictures;
  for (const Json::Member& entry : (*table)["pictures"].members()) {
    const Json& size = entry.value["size"];
    const int width = size.at(0).integer(0);
    const int height = size.at(1).integer(0);
    if (width <= 0 || height <= 0) return Failure{fmt::format("{}: {} has no size", file, entry.key)};
    const std::string painter = entry.value["paint"].text("");
    if (painter.empty()) return Failure{fmt::format("{}: {} names no painter", file, entry.key)};
    const Shelf shelf = entry.value["shelf"].text("game") == "server" ? Shelf::server : Shelf::game;
    for (const Binding& binding : expand(entry.key, entry.value)) {
      // A brace survives expansion when the path uses a name that "each" doesn't list.
      if (contains(binding.path, "{")) return Failure{fmt::format("{}: {} leaves a placeholder open", file, entry.key)};
      if (!entry.value["localised"].flag()) {
        pictures.push_back({binding.path, width, height, painter, binding.params, "ja", shelf});
        continue;
      }
      for (const auto& [suffix, language] : kVariants)
        pictures.push_back(
            {withVariant(binding.path, suffix), width, height, painter, binding.params, language, shelf});
    }
  }
  // Sorting puts equal paths side by side, which adjacent_find relies on to catch duplicates,
  // including a variant's path that another entry spells out.
  std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) { return a.path < b.path; });
  const auto twin = std::adjacent_find(pictures.begin(), pictures.end(),
                                       [](const Picture& a, const Picture& b) { return a.path == b.path; });
  if (twin != pictures.end()) return Failure{fmt::format("{}: {} is named twice", file, twin->path)};
  return pictures;
}

}  // namespace hm::assets
