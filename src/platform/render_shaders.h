// The renderer's shader programs: one for each way of colouring a pixel (its source, fill effect and number of
// masks), compiled when first asked for.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/display_model.h"

namespace hm {

// Where a pixel's colour starts: the tint alone, a premultiplied picture times the tint, or a text's coverage times it.
enum class Source : std::uint8_t { solid, picture, coverage };

// Masks deeper than this inside one another: the innermost ones clip.
inline constexpr int kMaxMasks = 3;

struct ShaderKey {
  Source source = Source::solid;
  Effect effect = Effect::none;
  int masks = 0;

  bool operator==(const ShaderKey&) const = default;
  bool operator<(const ShaderKey& other) const {
    return std::tie(source, effect, masks) < std::tie(other.source, other.effect, other.masks);
  }
};

// Vertex attributes, bound to the same slots in every program.
enum Attribute : unsigned { kPosition = 0, kTexCoord = 1, kColor = 2, kFirstMaskCoord = 3 };

struct ShaderProgram {
  unsigned program = 0;
  int pixelToClip = -1;  // vec4: scale x, y then offset x, y
  int params = -1;       // vec4[4]: the fill effect's parameters
};

class ShaderCache {
 public:
  ShaderCache() = default;
  ~ShaderCache();
  ShaderCache(const ShaderCache&) = delete;
  ShaderCache& operator=(const ShaderCache&) = delete;

  // Nothing when the driver refuses it; `lastError` says why.
  const ShaderProgram* get(ShaderKey key);
  const std::string& lastError() const { return error_; }

 private:
  std::map<ShaderKey, ShaderProgram> programs_;
  std::string error_;
};

}  // namespace hm
