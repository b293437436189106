// harrowmere-text-names: writes the header of text names ("text/ids.h") from assets/texts/*.json. A program of its own,
// so that the generator may link the game's libraries that include the header.
#include <fmt/core.h>

#include "assets/texts/text_table.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: {} TEXTS_FOLDER HEADER\n", argc > 0 ? argv[0] : "harrowmere-text-names");
    return 2;
  }
  const hm::Result<> written = hm::assets::writeTextHeader(argv[1], argv[2]);
  if (!written) fmt::print(stderr, "{}\n", written.error());
  return written ? 0 : 1;
}
