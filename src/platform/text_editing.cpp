/*
 * Edits UTF-8 text by whole characters: caret_ and length_ count characters, text_ holds bytes,
 * and byteAt() turns a caret position into a byte offset for each change. The caret stays between
 * 0 and length_, so an edit must keep both in step with text_. Text being composed stays apart in
 * composition_ until insert() drops it, and shown() only merges it into a copy.
 */
#include "platform/text_editing.h"

#include <algorithm>

#include "base/player_text.h"
#include "base/strings.h"

namespace hm {

// In "aéb" character 2 starts at byte 3, since é takes two bytes. A position at or past the end
// gives the size of the text.
std::size_t TextEditing::byteAt(std::size_t character) const {
  std::size_t byte = 0;
  for (const std::string_view piece : utf8Characters(text_)) {
    if (character-- == 0) break;
    byte += piece.size();
  }
  return byte;
}

void TextEditing::setText(std::string_view text) {
  text_.clear();
  length_ = 0;
  caret_ = 0;
  composition_.clear();
  compositionCursor_ = 0;
  // The limit and the filter apply here too, and length_ must be 0 by now, as insert() counts from
  // it.
  insert(text);
}

bool TextEditing::insert(std::string_view typed) {
  composition_.clear();
  compositionCursor_ = 0;
  const std::string valid = validUtf8(typed);
  std::string accepted;
  std::size_t added = 0;
  refused_ = false;
  for (const std::string_view character : utf8Characters(valid)) {
    if (!typeable(character)) {
      // A line break or tab pasted along with a code is no letter the player meant; say nothing of it.
      const auto first = static_cast<unsigned char>(character.front());
      // The two bytes are U+0085, a control character that its first byte alone does not show.
      const bool control = first < 0x20 || first == 0x7f || character == "\xc2\x85";
      refused_ = refused_ || !control;
      continue;
    }
    // A limit of 0 means none. With a limit of 10 and 8 characters present, a paste of five keeps
    // its first two.
    if (maxLength_ > 0 && length_ + added >= maxLength_) break;
    accepted.append(character);
    ++added;
  }
  if (added == 0) return false;
  text_.insert(byteAt(caret_), accepted);
  length_ += added;
  caret_ += added;
  return true;
}

bool TextEditing::backspace() {
  if (caret_ == 0) return false;
  const std::size_t from = byteAt(caret_ - 1);
  text_.erase(from, byteAt(caret_) - from);
  --caret_;
  --length_;
  return true;
}

bool TextEditing::deleteForward() {
  if (caret_ >= length_) return false;
  const std::size_t from = byteAt(caret_);
  text_.erase(from, byteAt(caret_ + 1) - from);
  --length_;
  return true;
}

bool TextEditing::left() {
  if (caret_ == 0) return false;
  --caret_;
  return true;
}

bool TextEditing::right() {
  if (caret_ >= length_) return false;
  ++caret_;
  return true;
}

bool TextEditing::home() {
  if (caret_ == 0) return false;
  caret_ = 0;
  return true;
}

bool TextEditing::end() {
  if (caret_ == length_) return false;
  caret_ = length_;
  return true;
}

void TextEditing::compose(std::string_view composition, std::size_t cursor) {
  composition_ = validUtf8(composition);
  // The cursor counts characters and is held to the length left after validation.
  compositionCursor_ = std::min(cursor, utf8Length(composition_));
}

std::string TextEditing::shown() const {
  if (composition_.empty()) return text_;
  std::string shown = text_;
  shown.insert(byteAt(caret_), composition_);
  return shown;
}

}  // namespace hm
