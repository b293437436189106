/*
 * Serves names for the unit stats and the attributes. The stat functions walk kStats, so a stat
 * added there appears in all of them; the attribute functions share kAttributes, whose numbers
 * start at 1.
 */
#include "rules/stats.h"

#include "core/store/text_table.h"

namespace hm {

namespace {

// The position is the attribute's number minus one, so reordering this renames attributes.
constexpr std::array<TextId, 6> kAttributes{text::attributeFire,  text::attributeWater, text::attributeWind,
                                            text::attributeEarth, text::attributeLight, text::attributeDark};

}  // namespace

std::vector<StatName> descriptionTable(const TextTable& texts) {
  std::vector<StatName> names;
  names.reserve(kStats.size());
  for (const StatKey& stat : kStats) names.push_back({std::string(stat.key), texts.getTextData(stat.name)});
  return names;
}

std::map<std::string, std::string, std::less<>> statNamesByKey(const TextTable& texts) {
  // Sorted by key, so the screen order is lost here; std::less<> allows lookups by string_view
  // without building a string.
  std::map<std::string, std::string, std::less<>> names;
  for (const StatKey& stat : kStats) names.emplace(stat.key, texts.getTextData(stat.name));
  return names;
}

std::optional<TextId> statText(std::string_view key) {
  for (const StatKey& stat : kStats) {
    // Case counts: "STR" is found, "str" is not.
    if (stat.key == key) return stat.name;
  }
  return std::nullopt;
}

std::optional<TextId> attributeText(int attribute) {
  // Keeps the index in range: 1 reads entry 0, 6 reads entry 5, and 0 or 7 gives nothing.
  if (attribute < 1 || attribute > static_cast<int>(kAttributes.size())) return std::nullopt;
  return kAttributes[static_cast<std::size_t>(attribute - 1)];
}

std::map<int, std::string> getAttributionTable(const TextTable& texts) {
  std::map<int, std::string> names;
  // These bounds match attributeText's own check, so its result can be dereferenced.
  for (int attribute = 1; attribute <= static_cast<int>(kAttributes.size()); ++attribute)
    names.emplace(attribute, texts.getTextData(*attributeText(attribute)));
  return names;
}

}  // namespace hm
