// The text of a single-line field while the player edits it: committed characters, the caret, and what an input
// method is composing at the caret before it is committed. Plain data, so every editing rule can be checked alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hm {

class TextEditing {
 public:
  // `maxLength` counts characters, not bytes; 0 is no limit.
  explicit TextEditing(std::size_t maxLength = 0) : maxLength_(maxLength) {}

  const std::string& text() const { return text_; }
  std::size_t length() const { return length_; }
  // In characters from the start of the committed text.
  std::size_t caret() const { return caret_; }
  std::size_t maxLength() const { return maxLength_; }

  // Replaces everything; the caret goes to the end. What passes the maximum length is dropped.
  void setText(std::string_view text);

  // Each returns whether the committed text or the caret changed. Inserting drops what the rule for player texts
  // never lets through (line breaks and other controls, format marks, what the faces cannot draw: a single line has
  // no use for them, a pasted code often ends in one, and a name holding one would be refused), and whatever does
  // not fit.
  // It also ends any composition: the committed text replaces it.
  bool insert(std::string_view typed);
  // Whether the last insert left out a letter the rule never lets through (an emoji, a sign no face draws); line
  // breaks and other controls are left out without a word, and so is what did not fit.
  bool refusedSome() const { return refused_; }
  bool backspace();
  bool deleteForward();
  bool left();
  bool right();
  bool home();
  bool end();

  // What an input method shows before it commits; `cursor` is in characters within it. An empty text ends it.
  void compose(std::string_view composition, std::size_t cursor);
  const std::string& composition() const { return composition_; }
  std::size_t compositionCursor() const { return compositionCursor_; }
  bool composing() const { return !composition_.empty(); }

  // The committed text with the composition at the caret: what the field shows.
  std::string shown() const;
  // The caret's place in `shown()`, in characters.
  std::size_t shownCaret() const { return caret_ + compositionCursor_; }

 private:
  std::size_t byteAt(std::size_t character) const;

  std::string text_;
  std::size_t length_ = 0;
  std::size_t caret_ = 0;
  std::size_t maxLength_;
  std::string composition_;
  std::size_t compositionCursor_ = 0;
  bool refused_ = false;
};

}  // namespace hm
