/*
 * Keeps a set of single-line fields, each an editing state plus the nodes that draw it, and routes
 * the window's input to the one holding the keyboard. Input changes the editing state first, then
 * redraw brings the nodes into line, the caret's blink starts afresh, and the owner's listener is
 * told last. Listeners may remove fields, so code that runs after an event looks the field up
 * again by id. An id of 0 stands for no field.
 */
#include "platform/text_field.h"

#include <algorithm>
#include <vector>

#include "base/strings.h"
#include "platform/native_ui_look.h"

namespace hm {
namespace {

// Left free at both ends of the box: a field 200 wide has 188 points for its text.
constexpr double kInset = 6;
// The time between toggles, so a full blink takes twice this.
constexpr double kBlinkMs = 530;
constexpr std::string_view kDot = "\u2022";

std::string joined(const std::vector<std::string_view>& characters, std::size_t from, std::size_t to) {
  std::string text;
  for (std::size_t index = from; index < to && index < characters.size(); ++index) text.append(characters[index]);
  return text;
}

std::string dots(std::size_t count) {
  std::string text;
  for (std::size_t index = 0; index < count; ++index) text.append(kDot);
  return text;
}

}  // namespace

TextFields::TextFields(Display& display, DisplayResources& resources, Tweens& tweens, Node layer, PasteSource paste)
    : display_(display), resources_(resources), tweens_(tweens), layer_(layer), paste_(std::move(paste)) {}

// The nodes hang in a layer handed in from outside, so they are taken out here. No field is told
// that it ended.
TextFields::~TextFields() {
  tweens_.cancel(blink_);
  for (auto& [id, field] : fields_) field.root.remove();
}

// Ids start at 1, so looking up focused_ gives null when nothing has the keyboard. The pointer
// survives the adding of other fields, but not the removal of its own.
TextFields::Field* TextFields::find(std::uint64_t id) {
  const auto found = fields_.find(id);
  return found == fields_.end() ? nullptr : &found->second;
}

const TextFields::Field* TextFields::find(std::uint64_t id) const {
  const auto found = fields_.find(id);
  return found == fields_.end() ? nullptr : &found->second;
}

TextFieldId TextFields::add(TextFieldOptions options) {
  const std::uint64_t id = ++last_;
  Field field{.options = std::move(options), .editing = TextEditing(0)};
  const TextFieldOptions& o = field.options;
  field.editing = TextEditing(o.maxLength);
  field.editing.setText(o.text);

  field.root = display_.group();
  layer_.insert(field.root);
  // Options give the centre: x 160 and width 200 put the left edge at 60.
  const double left = o.x - o.width / 2;
  const double top = o.y - o.height / 2;
  Node box = display_.roundedRect(left, top, o.width, o.height, 5);
  box.color(o.background).stroke(native_look::kBrass, 1.5);
  box.onTouch([](const TouchEvent&) { return true; });
  // Keeps the id and not a pointer, because the field is still a local here and moves into the map
  // below.
  box.onTap([this, id](const TapEvent&) {
    focus(TextFieldId{id});
    return true;
  });
  field.root.insert(box);

  field.text = display_.text("", {.font = o.font, .size = o.fontSize});
  field.text.anchor(0, 0.5).at(left + kInset, o.y);
  field.root.insert(field.text);
  field.underline = display_.rect(left, o.y + o.fontSize * 0.62, 1, 1);
  field.underline.color(o.textColor).visible(false);
  field.root.insert(field.underline);
  field.caret = display_.rect(left + kInset, top + 4, 1.5, std::max(4.0, o.height - 8));
  field.caret.color(o.textColor).visible(false);
  field.root.insert(field.caret);

  // From here on only the stored field counts: field and o refer to what has been moved from.
  Field& placed = fields_.emplace(id, std::move(field)).first->second;
  redraw(placed);
  return TextFieldId{id};
}

void TextFields::remove(TextFieldId id) {
  Field* field = find(id.value);
  if (field == nullptr) return;
  if (focused_ == id.value) {
    // A field taken away gives the keyboard up quietly: its owner is the one taking it away.
    focused_ = 0;
    tweens_.cancel(blink_);
  }
  field->root.remove();
  fields_.erase(id.value);
}

std::string TextFields::text(TextFieldId id) const {
  const Field* field = find(id.value);
  return field == nullptr ? std::string() : field->editing.text();
}

// Leaves the focus as it is; redraw fits the old scroll position to the new text.
void TextFields::setText(TextFieldId id, std::string_view text) {
  Field* field = find(id.value);
  if (field == nullptr) return;
  field->editing.setText(text);
  redraw(*field);
}

const TextEditing* TextFields::editing(TextFieldId id) const {
  const Field* field = find(id.value);
  return field == nullptr ? nullptr : &field->editing;
}

Bounds TextFields::bounds(TextFieldId id) const {
  const Field* field = find(id.value);
  if (field == nullptr) return {};
  const TextFieldOptions& o = field->options;
  // Both corners are converted, so the layer's own offset and scale are taken into account.
  const Point topLeft = layer_.toCanvas({o.x - o.width / 2, o.y - o.height / 2});
  const Point bottomRight = layer_.toCanvas({o.x + o.width / 2, o.y + o.height / 2});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

std::optional<TextFieldId> TextFields::focused() const {
  if (focused_ == 0) return std::nullopt;
  return TextFieldId{focused_};
}

void TextFields::focus(TextFieldId id) {
  // Focusing the field that already has the keyboard does nothing, so a second tap sends no new
  // events.
  if (id.value == focused_ || find(id.value) == nullptr) return;
  blur();
  // The old field's owner may have removed this one when it heard that the old one ended.
  Field* field = find(id.value);
  if (field == nullptr) return;
  focused_ = id.value;
  redraw(*field);
  restartBlink();
  emit(id.value, TextFieldPhase::began);
}

// Clears focused_ before redrawing, so the caret is hidden, and before the event, so a listener
// asking for the focus finds none. An unfinished composition is dropped, not committed.
void TextFields::blur() {
  Field* field = find(focused_);
  const std::uint64_t id = focused_;
  focused_ = 0;
  tweens_.cancel(blink_);
  blink_ = {};
  if (field == nullptr) return;
  field->editing.compose("", 0);
  redraw(*field);
  emit(id, TextFieldPhase::ended);
}

// Called after each edit or caret move, so the caret stays solid while the player types and first
// goes dark one interval later. The old timer is cancelled first, or two would toggle the same
// caret.
void TextFields::restartBlink() {
  tweens_.cancel(blink_);
  Field* field = find(focused_);
  if (field == nullptr) return;
  field->caret.visible(true);
  blink_ = tweens_.every(kBlinkMs, [caret = field->caret]() mutable { caret.visible(!caret.visible()); });
}

// Does nothing when the field is gone, so a second event after a listener removed the field is
// harmless.
void TextFields::emit(std::uint64_t id, TextFieldPhase phase) {
  Field* field = find(id);
  if (field == nullptr || !field->options.onEvent) return;
  // Copies, since the listener may remove the field.
  const auto listener = field->options.onEvent;
  const std::string text = field->editing.text();
  listener(phase, text);
}

bool TextFields::textInput(std::string_view committed) {
  Field* field = find(focused_);
  if (field == nullptr) return false;
  const bool changed = field->editing.insert(committed);
  const bool refused = field->editing.refusedSome();
  redraw(*field);
  restartBlink();
  // Remembered because the listener of the first event may move the focus; the second must still
  // go to the field that was typed in.
  const std::uint64_t id = focused_;
  if (changed) emit(id, TextFieldPhase::editing);
  if (refused) emit(id, TextFieldPhase::refused);
  return true;
}

bool TextFields::textEditing(std::string_view composition, int cursor) {
  Field* field = find(focused_);
  if (field == nullptr) return false;
  // A negative cursor counts as 0; converted directly, it would become a huge position. No event
  // follows, since nothing is committed yet.
  field->editing.compose(composition, static_cast<std::size_t>(std::max(cursor, 0)));
  redraw(*field);
  restartBlink();
  return true;
}

bool TextFields::paste() {
  if (find(focused_) == nullptr) return false;
  // With no paste source the key still counts as taken.
  return paste_ ? textInput(paste_()) : true;
}

bool TextFields::keyDown(const KeyEvent& key) {
  Field* field = find(focused_);
  if (field == nullptr || key.phase != KeyPhase::down) return false;
  const std::string& name = key.keyName;
  // Comes before the composition check, so these keys give up the keyboard even in the middle of a
  // composition.
  if (name == "back" || name == "escape") {
    blur();
    return true;
  }
  // While an input method composes, the keys are its own: backspace shortens the composition, not the text.
  if (field->editing.composing()) return true;
  // Only reports: the field keeps both its text and the keyboard until the owner acts.
  if (name == "return" || name == "enter" || name == "keypad enter") {
    emit(focused_, TextFieldPhase::submitted);
    return true;
  }
  if (name == "paste") return paste();

  TextEditing& editing = field->editing;
  // Tells a deletion from a mere caret move. Both need a redraw, but only a change of length is
  // reported as editing.
  const std::size_t before = editing.length();
  bool moved = false;
  if (name == "backspace")
    moved = editing.backspace();
  else if (name == "delete")
    moved = editing.deleteForward();
  else if (name == "left")
    moved = editing.left();
  else if (name == "right")
    moved = editing.right();
  else if (name == "home")
    moved = editing.home();
  else if (name == "end")
    moved = editing.end();
  if (moved) {
    redraw(*field);
    restartBlink();
    if (editing.length() != before) emit(focused_, TextFieldPhase::editing);
  }
  // Every other key is typing too: it arrives as text input, and must not reach the game's shortcuts.
  return true;
}

// Rebuilds what the field shows from its editing state. Positions count characters of the shown
// text, composition included; a secure field has one dot for each, so the same positions serve
// both.
void TextFields::redraw(Field& field) {
  const TextFieldOptions& o = field.options;
  const TextEditing& editing = field.editing;
  const TextStyle style{.font = o.font, .size = o.fontSize};
  const double left = o.x - o.width / 2 + kInset;
  const double room = std::max(1.0, o.width - 2 * kInset);
  const bool focused = focused_ != 0 && find(focused_) == &field;

  const std::string shown = o.secure ? dots(utf8Length(editing.shown())) : editing.shown();
  if (shown.empty()) {
    field.scrollStart = 0;
    field.text.text(o.placeholder);
    // The placeholder is the text colour at 45 percent opacity: an alpha of 255 becomes 114.
    field.text.color({o.textColor.r, o.textColor.g, o.textColor.b, static_cast<std::uint8_t>(o.textColor.a * 0.45)});
    field.caret.x(left);
    field.caret.visible(focused);
    field.underline.visible(false);
    return;
  }

  const std::vector<std::string_view> characters = utf8Characters(shown);
  const std::size_t count = characters.size();
  const std::size_t caret = std::min(editing.shownCaret(), count);
  // Measures the stretch as one piece, as it will be drawn, because single widths need not add up
  // to it.
  auto widthOf = [&](std::size_t from, std::size_t to) {
    return from >= to ? 0.0 : resources_.measureText(joined(characters, from, to), style).width;
  };
  std::size_t& start = field.scrollStart;
  // The visible part runs from start to end and always holds the caret. With room for 5 equal
  // characters, 12 shown and the caret at 9, start moves from 0 to 4, then end from 12 to 9. A
  // caret left of start pulls start back to it.
  start = std::min(start, caret);
  while (start < caret && widthOf(start, caret) > room) ++start;
  // After a deletion, bring back what now fits on the left.
  while (start > 0 && widthOf(start - 1, count) <= room) --start;
  std::size_t end = count;
  while (end > caret && widthOf(start, end) > room) --end;

  field.text.text(joined(characters, start, end));
  field.text.color(o.textColor);
  // The position is the caret's middle, so half its 1.5 width puts its left edge where the text
  // before it ends.
  field.caret.x(left + widthOf(start, caret) + 0.75);
  if (!focused) field.caret.visible(false);

  if (editing.composing()) {
    // Only the visible part is underlined: a composition over characters 3 to 5 with start at 4
    // gets a line from 4 to 5, and one wholly out of view gets none.
    const std::size_t from = std::clamp(editing.caret(), start, end);
    const std::size_t to = std::clamp(editing.caret() + utf8Length(editing.composition()), start, end);
    const double x0 = left + widthOf(start, from);
    const double x1 = left + widthOf(start, to);
    field.underline.size(std::max(1.0, x1 - x0), 1).x((x0 + x1) / 2).visible(to > from);
  } else {
    field.underline.visible(false);
  }
}

}  // namespace hm
