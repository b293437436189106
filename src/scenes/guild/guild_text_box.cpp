/*
 * Draws a text box as plain shapes and words, and puts a platform text field over it only while
 * the player types. The value lives in a shared state: field events write to it, and redraw shows
 * it again once the field is closed. At most one field is open per box, whether it ends by Enter
 * or by a call to close.
 */
#include "scenes/guild/guild_text_box.h"

#include "core/audio/se_player.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "platform/platform.h"
#include "platform/text_field.h"

namespace hm {
namespace {

constexpr double kInset = 6;
constexpr Color kParchment{242, 228, 194, 255};
constexpr Color kRim{201, 164, 86, 255};
constexpr Color kHollow{96, 66, 34, 70};
constexpr Color kPlaceholderInk{58, 38, 22, 115};

}  // namespace

// Copies of a GuildTextBox share one State, so closing or reading any copy acts on the same box.
// An empty `field` means that no field is open.
struct GuildTextBox::State {
  Game& game;
  TextBoxOptions options;
  Node box;
  Node shown;
  std::string value;
  TextFieldId field;

  // Replaces the drawn words, and does nothing once the box has left the display. With x 160 and
  // width 200 the words start at 160 - 100 + 6 = 66, and a wrapping box gives them 200 - 12 = 188
  // to fill.
  void redraw() {
    if (!box.live()) return;
    if (shown) shown.remove();
    const bool empty = value.empty();
    // Left aligned, where the open field puts its first letter, so a tap does not make the words jump.
    const double left = options.x - options.width / 2 + kInset;
    shown = drawText(game.kit, box, empty ? options.placeholder : value,
                     {.size = options.fontSize,
                      .color = empty ? kPlaceholderInk : color::ink,
                      .outline = Outline::none,
                      .boxWidth = options.wraps ? options.width - 2 * kInset : 0});
    if (shown) shown.anchor(0, 0.5).at(left, options.y);
  }
  // Resetting the id lets the next tap open a new field and makes a second call harmless.
  void closeField() {
    if (field) game.platform.textFields.remove(field);
    field = {};
  }
};

GuildTextBox GuildTextBox::make(Game& game, Node parent, TextBoxOptions options) {
  GuildTextBox made;
  made.state_ = std::make_shared<State>(State{.game = game, .options = options, .value = options.text});
  State& s = *made.state_;
  s.box = game.kit.display.group();
  parent.insert(s.box);
  // A dark lip around the slot and a shade along its top edge sink it into the window like an inlaid panel.
  const double left = options.x - options.width / 2;
  // The options give the centre, while the shapes are placed by their top left corner: the default
  // box, 200 by 24 at 160, 240, starts at 60, 228. The lip reaches 1.5 beyond it on each side,
  // hence the 3 added to its size.
  const double top = options.y - options.height / 2;
  Node lip = game.kit.display.roundedRect(left - 1.5, top - 1.5, options.width + 3, options.height + 3, 6);
  lip.color({40, 24, 10, 200});
  s.box.insert(lip);
  Node slot = game.kit.display.roundedRect(left, top, options.width, options.height, 5);
  slot.color(kParchment).stroke(kRim, 1.5);
  slot.onTouch([](const TouchEvent&) { return true; });
  s.box.insert(slot);
  Node hollow = game.kit.display.rect(left + 3, top + 2, options.width - 6, 3);
  hollow.color(kHollow);
  s.box.insert(hollow);
  s.redraw();
  // The handlers hold the state weakly, so they do not keep it alive; a tap or a field event that
  // comes after the last copy is gone finds nothing and stops.
  std::weak_ptr<State> weak = made.state_;
  slot.onTap([weak](const TapEvent&) {
    const auto state = weak.lock();
    // A tap while a field is already open must not add a second one, since the first one's id
    // would be overwritten and it could no longer be removed.
    if (!state || state->field || !state->box.live()) return true;
    state->game.sound.play(kClickSound);
    const TextBoxOptions& o = state->options;
    state->field = state->game.platform.textFields.add(
        {.x = o.x,
         .y = o.y,
         .width = o.width,
         .height = o.height,
         .fontSize = o.fontSize,
         .text = state->value,
         .placeholder = o.placeholder,
         .onEvent = [weak](TextFieldPhase phase, const std::string& text) {
           // Both editing and submitting store the text, but only submitting closes the field.
           // redraw comes last because the drawn words were hidden when the field opened and must
           // be made again from the new value.
           const auto state = weak.lock();
           if (!state) return;
           if (phase == TextFieldPhase::editing || phase == TextFieldPhase::submitted) state->value = text;
           if (phase == TextFieldPhase::submitted) {
             state->game.platform.textFields.blur();
             state->closeField();
             state->redraw();
           }
         }});
    // The open field shows the words itself; the box's own copy under it would read through as the field scrolls.
    if (state->shown) state->shown.visible(false);
    state->game.platform.textFields.focus(state->field);
    return true;
  });
  return made;
}

// A default-made box has no state, so it returns a static empty string, which keeps the reference
// valid.
const std::string& GuildTextBox::value() const {
  static const std::string none;
  return state_ ? state_->value : none;
}

// The text has to be read before closeField removes the field. Without an open field the value
// stays and is just drawn again; a default-made box is left alone.
void GuildTextBox::close() {
  if (!state_) return;
  if (state_->field) state_->value = state_->game.platform.textFields.text(state_->field);
  state_->closeField();
  state_->redraw();
}

}  // namespace hm
