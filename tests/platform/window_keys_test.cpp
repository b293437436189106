/*
 * Checks how a window key name and its held modifiers become one game key name: back, paste, or
 * else the key's own name in lower case.
 */
#include "platform/window_keys.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

TEST(WindowKeys, EscapeIsBackAndEveryPasteShortcutIsPaste) {
  struct Case {
    const char* key;
    KeyModifiers modifiers;
    const char* name;
  };
  for (const Case& c : {
           Case{"Escape", {}, "back"},
           Case{"AC Back", {}, "back"},
           Case{"V", {.control = true}, "paste"},
           Case{"V", {.command = true}, "paste"},
           Case{"Insert", {.shift = true}, "paste"},
           Case{"Paste", {}, "paste"},
           // Without its modifier a shortcut's key is only itself, so typing a "v" never pastes.
           Case{"V", {}, "v"},
           Case{"V", {.shift = true}, "v"},
           Case{"Insert", {}, "insert"},
           Case{"Return", {}, "return"},
           Case{"Keypad Enter", {}, "keypad enter"},
           Case{"Backspace", {.control = true}, "backspace"},
       }) {
    // Modifiers matter only for the paste shortcuts here: Control with Backspace still gives
    // "backspace", and Shift with V gives "v".
    EXPECT_EQ(gameKeyName(c.key, c.modifiers), c.name) << c.key;
  }
}

}  // namespace
}  // namespace hm
