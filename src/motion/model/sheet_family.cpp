/*
 * Lays a sheet over a copy of its family's pattern, so pattern members the sheet does not mention
 * come through unchanged.
 */
#include "motion/model/sheet_family.h"

#include "base/strings.h"

namespace hm {

Result<Json> withFamily(const Json& sheet, const std::string& charaFolder) {
  if (!sheet.has("family")) return sheet;
  const std::string name = sheet["family"].text("");
  // Checked before the name becomes part of a file path.
  if (!isIdentifier(name)) return Failure{"no family named \"" + name + "\""};
  auto pattern = Json::parseFile(charaFolder + "/families/" + name + ".json");
  if (!pattern) return pattern.failure();
  // A pattern is never a member of another family: one level keeps a sheet readable from two files.
  if (pattern->has("family")) return Failure{"the family \"" + name + "\" names a family of its own"};
  Json merged = *pattern;
  for (const Json::Member& member : sheet.members()) {
    if (member.key == "family") continue;
    // The merge goes one level deep: a motion given under "motions" replaces the pattern's motion
    // of that name whole, so its "keys" or "judge" must be given again, while the other motions
    // stay.
    if (member.value.isObject() && merged[member.key].isObject()) {
      Json inner = merged[member.key];
      for (const Json::Member& entry : member.value.members()) {
        if (entry.value.isNull()) {
          inner.erase(entry.key);
        } else {
          inner.set(entry.key, entry.value);
        }
      }
      merged.set(member.key, std::move(inner));
    } else if (member.value.isNull()) {
      merged.erase(member.key);
    } else {
      merged.set(member.key, member.value);
    }
  }
  return merged;
}

}  // namespace hm
