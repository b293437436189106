// A story's text as the master table keeps it, decoded into steps, and each step's line in every language typed out
// one character a tick as the message window shows it. Every shown part must be the start of the whole line, so a
// character is never cut in half.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "story/story_steps.h"
#include "story/story_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace hm;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto steps = decodeStory(text);
  if (!steps) return 0;
  for (const AdvStep& step : *steps) {
    for (const Language language : {Language::ja, Language::zHs, Language::zHt}) {
      const std::string line = storyLine(step, language, "mastersname Ida");
      for (std::size_t count = 0; count <= line.size() + 1; ++count) {
        if (!line.starts_with(firstCharacters(line, count))) {
          std::fprintf(stderr, "the first %zu characters are no start of the line\n", count);
          std::abort();
        }
      }
    }
  }
  return 0;
}
