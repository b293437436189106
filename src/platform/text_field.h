// Single-line text fields drawn in the game window, fed by the window's keyboard and input-method events.
//
// One field at a time has the keyboard. The window layer hands it what the player types through textInput,
// textEditing and keyDown, and each says whether a field took it; a field never waits for anything.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/display.h"
#include "platform/events.h"
#include "platform/text_editing.h"
#include "platform/tween.h"

namespace hm {

enum class TextFieldPhase {
  began,      // the field took the keyboard
  editing,    // its committed text changed
  submitted,  // the player pressed Enter
  ended,      // the field gave the keyboard up
  refused,    // something typed cannot stand in a player's text and was left out
};

struct TextFieldOptions {
  // The field's centre and size, in canvas points, in the layer's space.
  double x = 160;
  double y = 240;
  double width = 200;
  double height = 30;
  double fontSize = 14;
  std::string font = "mgenplus-1c-medium";
  std::string text;
  std::string placeholder;
  Color textColor{58, 38, 22};
  Color background{242, 228, 194};
  std::size_t maxLength = 0;  // characters; 0 is no limit
  bool secure = false;        // shows a dot for each character
  std::function<void(TextFieldPhase phase, const std::string& text)> onEvent;
};

struct TextFieldId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const TextFieldId&) const = default;
};

class TextFields {
 public:
  using PasteSource = std::function<std::string()>;

  // `resources` measures the shown text, so the caret and the scrolled part match what the tree draws.
  TextFields(Display& display, DisplayResources& resources, Tweens& tweens, Node layer, PasteSource paste = {});
  ~TextFields();
  TextFields(const TextFields&) = delete;
  TextFields& operator=(const TextFields&) = delete;

  TextFieldId add(TextFieldOptions options);
  void remove(TextFieldId id);
  bool exists(TextFieldId id) const { return fields_.contains(id.value); }

  std::string text(TextFieldId id) const;
  // Sets the text without an editing event, as a native field does.
  void setText(TextFieldId id, std::string_view text);
  const TextEditing* editing(TextFieldId id) const;
  // Where the field lies on the canvas: the window puts the input method's candidates below it.
  Bounds bounds(TextFieldId id) const;

  void focus(TextFieldId id);
  void blur();
  std::optional<TextFieldId> focused() const;

  // From the window. Each returns whether the focused field took it.
  bool textInput(std::string_view committed);
  bool textEditing(std::string_view composition, int cursor);
  // backspace, delete, left, right, home, end, return / enter, back (gives the keyboard up), paste.
  bool keyDown(const KeyEvent& key);
  // Inserts the paste source's text at the caret (the window calls it for Ctrl+V).
  bool paste();

 private:
  struct Field {
    TextFieldOptions options;
    TextEditing editing;
    Node root;
    Node text;
    Node caret;
    Node underline;
    // The first shown character that fits in the box, so the caret stays in view of a long text.
    std::size_t scrollStart = 0;
  };
  void redraw(Field& field);
  void restartBlink();
  void emit(std::uint64_t id, TextFieldPhase phase);
  Field* find(std::uint64_t id);
  const Field* find(std::uint64_t id) const;

  Display& display_;
  DisplayResources& resources_;
  Tweens& tweens_;
  Node layer_;
  PasteSource paste_;
  std::unordered_map<std::uint64_t, Field> fields_;
  std::uint64_t focused_ = 0;
  std::uint64_t last_ = 0;
  TweenId blink_;
};

}  // namespace hm
