#include "scenes/guild/guild_text_box.h"

#include "core/audio/se_player.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "platform/platform.h"
#include "platform/text_field.h"

namespace hm {

struct GuildTextBox::State {
  Game& game;
  TextBoxOptions options;
  Node box;
  Node shown;
  std::string value;
  TextFieldId field;

  void redraw() {
    if (!box.live()) return;
    if (shown) shown.remove();
    shown = drawText(
        game.kit, box, value,
        {.size = 11, .color = color::ink, .outline = Outline::none, .boxWidth = options.wraps ? options.width - 8 : 0});
    if (shown) shown.at(options.x, options.y);
  }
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
  Node grey = blocker(game.kit, s.box, options.x - options.width / 2, options.y - options.height / 2, options.width,
                      options.height, {200, 200, 200, 255});
  s.redraw();
  std::weak_ptr<State> weak = made.state_;
  grey.onTap([weak](const TapEvent&) {
    const auto state = weak.lock();
    if (!state || state->field || !state->box.live()) return true;
    state->game.sound.play(kClickSound);
    const TextBoxOptions& o = state->options;
    state->field = state->game.platform.textFields.add(
        {.x = o.x,
         .y = o.y,
         .width = o.width,
         .height = o.height,
         .fontSize = 11,
         .text = state->value,
         .onEvent = [weak](TextFieldPhase phase, const std::string& text) {
           const auto state = weak.lock();
           if (!state) return;
           if (phase == TextFieldPhase::editing || phase == TextFieldPhase::submitted) state->value = text;
           if (phase == TextFieldPhase::submitted) {
             state->game.platform.textFields.blur();
             state->closeField();
             state->redraw();
           }
         }});
    state->game.platform.textFields.focus(state->field);
    return true;
  });
  return made;
}

const std::string& GuildTextBox::value() const {
  static const std::string none;
  return state_ ? state_->value : none;
}

void GuildTextBox::close() {
  if (!state_) return;
  if (state_->field) state_->value = state_->game.platform.textFields.text(state_->field);
  state_->closeField();
  state_->redraw();
}

}  // namespace hm
