/*
 * Reads the shipped settings, checks the overrides against them, merges the two and copies the
 * result into a Settings. The first problem ends the work with a Failure, so a caller never gets
 * half-merged settings.
 */
#include "app/settings.h"

#include <algorithm>

#include "base/json.h"

namespace hm {

Result<Settings> loadSettings(const std::string& shippedPath, const std::string& overridesPath) {
  Result<Json> shipped = Json::parseFile(shippedPath);
  if (!shipped) return Failure{"the shipped settings: " + shipped.error()};
  if (!shipped->isObject()) return Failure{shippedPath + " holds no JSON object"};
  if (!overridesPath.empty()) {
    Result<Json> overrides = Json::parseFile(overridesPath);
    if (!overrides) return Failure{"--settings: " + overrides.error()};
    if (!overrides->isObject()) return Failure{"--settings: " + overridesPath + " holds no JSON object"};
    for (const Json::Member& member : overrides->members()) {
      const auto& known = shipped->members();
      // This must come before the merge, which would simply append an unknown key.
      if (std::none_of(known.begin(), known.end(),
                       [&](const Json::Member& field) { return field.key == member.key; })) {
        return Failure{"--settings: " + overridesPath + " sets \"" + member.key + "\", which is no setting"};
      }
    }
    // Replaces whole top-level values: an override that holds an object drops the shipped object's
    // other fields.
    shipped->merge(*overrides);
  }
  Settings settings;
  const Json& urlLogin = (*shipped)["url_login"];
  // Null passes and becomes the empty text below.
  if (!urlLogin.isNull() && !urlLogin.isText()) return Failure{"the setting url_login must be a text"};
  settings.urlLogin = urlLogin.text("");
  settings.values = *shipped;
  return settings;
}

}  // namespace hm
