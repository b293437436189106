// Texts a player may try to write for others to read, with what the rule makes of each. The game's field and the
// server are both held to this one table.
#pragma once

#include <string_view>

#include "base/player_text.h"

namespace hm::player_text_cases {

struct Case {
  std::string_view why;
  std::string_view typed;
  TextVerdict verdict;
  std::string_view kept;     // the name the server stores and shows, when it passes: folded
  std::string_view written;  // a guild's words or a chat line as kept, when it passes
  std::string_view field;    // what the game's field holds after the player types it
};

inline constexpr Case kCases[] = {
    {"plain letters", "Lina", TextVerdict::ok, "Lina", "Lina", "Lina"},
    {"kana and kanji", "湖の旅人", TextVerdict::ok, "湖の旅人", "湖の旅人", "湖の旅人"},
    {"blanks of every kind around it", "\u3000 \u00a0Mira\u2003\t", TextVerdict::ok, "Mira", "Mira",
     "\u3000 \u00a0Mira"},
    {"a space inside stays", "Red Fox", TextVerdict::ok, "Red Fox", "Red Fox", "Red Fox"},
    {"full-width letters fold to plain ones", "\uff28\uff45\uff52\uff4f", TextVerdict::ok, "Hero",
     "\uff28\uff45\uff52\uff4f", "\uff28\uff45\uff52\uff4f"},
    {"half-width kana fold to whole ones", "\uff76\uff9e\uff9d\uff8f", TextVerdict::ok, "ガンマ",
     "\uff76\uff9e\uff9d\uff8f", "\uff76\uff9e\uff9d\uff8f"},
    {"a letter and its mark become one", "Jose\u0301", TextVerdict::ok, "Jos\u00e9", "Jose\u0301", "Jose\u0301"},
    {"an enclosed sign unfolds", "\u3231商会", TextVerdict::ok, "(株)商会", "\u3231商会", "\u3231商会"},
    {"hangul", "한글", TextVerdict::ok, "한글", "한글", "한글"},
    {"only a zero-width space", "\u200b", TextVerdict::empty, "", "", ""},
    {"only a byte-order mark", "\ufeff", TextVerdict::empty, "", "", ""},
    {"only an ideographic space", "\u3000", TextVerdict::empty, "", "", "\u3000"},
    {"only a no-break space", "\u00a0", TextVerdict::empty, "", "", "\u00a0"},
    {"only a line separator", "\u2028", TextVerdict::empty, "", "", ""},
    {"nothing at all", "", TextVerdict::empty, "", "", ""},
    {"a C1 control inside", "a\u0085b", TextVerdict::refused, "", "", "ab"},
    {"a tab inside", "Lina\tX", TextVerdict::refused, "", "", "LinaX"},
    {"a zero-width space inside", "湖光の旅人\u200b!", TextVerdict::refused, "", "", "湖光の旅人!"},
    {"a right-to-left override", "ab\u202ecd", TextVerdict::refused, "", "", "abcd"},
    {"a directional isolate", "\u2066x\u2069y", TextVerdict::refused, "", "", "xy"},
    {"a line separator inside", "a\u2028b", TextVerdict::refused, "", "", "ab"},
    {"a non-character", "a\ufffe", TextVerdict::refused, "", "", "a"},
    {"private use", "a\ue000", TextVerdict::refused, "", "", "a"},
    {"a ligature drawn only once unfolded", "\ufb01ne", TextVerdict::refused, "", "", "ne"},
    {"a ligature no face draws", "\ufdfd", TextVerdict::refused, "", "", ""},
    {"a script no face holds", "\u0c15\u0c4d\u0c37", TextVerdict::refused, "", "", ""},
    {"a colour emoji", "hi\U0001f600", TextVerdict::refused, "", "", "hi"},
    {"a flag", "\U0001f1ef\U0001f1f5", TextVerdict::refused, "", "", ""},
    {"an overlong encoding", "a\xc0\xafz", TextVerdict::refused, "", "", "az"},
    {"a lone surrogate", "a\xed\xa0\x80z", TextVerdict::refused, "", "", "az"},
};

}  // namespace hm::player_text_cases
