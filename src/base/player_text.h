// The one rule for what a player writes for other players to read: names, guild names, the guild's words and chat.
// The game's fields hold to it as the player types, and the server holds every such text to it again.
#pragma once

#include <string>
#include <string_view>

namespace hm {

// The compatibility form of the text (full-width letters become plain ones, half-width kana whole ones, a letter
// and its marks one character where one exists). Broken UTF-8 is dropped byte by byte.
std::string foldedText(std::string_view text);

enum class TextVerdict {
  ok,
  empty,    // nothing but blanks
  refused,  // broken UTF-8, or a character that is no text or that the faces cannot draw
};

struct CheckedText {
  TextVerdict verdict = TextVerdict::refused;
  // Without the blanks of every kind around it: as the player wrote it, and folded. Names are kept folded, so that
  // one name has one look; a guild's words and chat as written, so that a line keeps its full-width marks. Both empty
  // unless ok.
  std::string written;
  std::string text;
};

// Trims, folds, and refuses what holds a control, format or bidirectional mark, a non-character, a line or
// paragraph separator, or a character the faces do not draw, whether as written or once folded.
CheckedText checkPlayerText(std::string_view text);

// Whether a field keeps this typed character: one that the rule above would refuse anywhere in a text never
// enters it, so the player sees at once what cannot be sent.
// `character` is one character of UTF-8.
bool typeable(std::string_view character);

}  // namespace hm
