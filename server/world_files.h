// The files of server/world/, as the build found them.
#pragma once

#include <string_view>
#include <vector>

namespace hm::server {

struct WorldFile {
  std::string_view name;
  std::string_view text;
};

const std::vector<WorldFile>& worldFiles();

}  // namespace hm::server
