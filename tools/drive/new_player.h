// The driver's lines that take a new device from the first screen, through the title and the question about
// downloading the game's files, to the start of the opening demo; `then` follows them.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace hm::drive {

inline std::vector<std::string> newPlayerOpening(std::initializer_list<const char*> then = {}) {
  std::vector<std::string> lines = {"until scene mode_title_message",
                                    "tap 160 240",
                                    "until scene mode_title",
                                    "until idle",
                                    "step 300",
                                    "tap 160 300",
                                    "until alert",
                                    "answer 2",
                                    "until idle",
                                    "step 120"};
  lines.insert(lines.end(), then.begin(), then.end());
  return lines;
}

}  // namespace hm::drive
