// The small values the game keeps between runs (volumes, download stamps, the device id), as the code that only reads
// and writes them sees them. The key files implement it on the documents folder; tests keep them in a map.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace hm {

class KeyValues {
 public:
  virtual ~KeyValues() = default;
  // The whole text of the key; nothing when it was never written or cannot be read.
  virtual std::optional<std::string> load(std::string_view key) const = 0;
  // Replaces the whole text at once: a reader sees the old text or the new, never a part.
  virtual Result<> save(std::string_view key, std::string_view text) = 0;
};

// Keys held in memory, for tests and for a run that must leave nothing behind.
class MemoryKeyValues final : public KeyValues {
 public:
  std::optional<std::string> load(std::string_view key) const override {
    const auto found = values_.find(std::string(key));
    if (found == values_.end()) return std::nullopt;
    return found->second;
  }
  Result<> save(std::string_view key, std::string_view text) override {
    values_[std::string(key)] = std::string(text);
    return {};
  }
  void erase(std::string_view key) { values_.erase(std::string(key)); }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace hm
