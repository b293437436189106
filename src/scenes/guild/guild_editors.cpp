/*
 * Runs two kinds of management window: an editor for the manifest or the announcement, and the
 * settings with logo, join type and required level. Both open through `openAdminWindow`, so one
 * replaces the other, and both end a successful save with a notice and a reload of the guild. The
 * editor checks its text with `textRefusal` before sending. The settings keep the choices in
 * `logo_`, `joinIndex_` and `requestlv_`; the arrows and the logo picker change only these and the
 * drawing, and nothing is sent until the save button reads them.
 */
#include "scenes/guild/guild_editors.h"

#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "scenes/guild/guild_admin_rules.h"
#include "scenes/guild/guild_admin_views.h"
#include "scenes/guild/guild_founding.h"
#include "scenes/guild/guild_front.h"

namespace hm {
namespace {

struct EditorLook {
  TextId title;
  TextId saved;
};

// Whatever is not the manifest gets the announcement's words, so a further kind of text would need
// a branch of its own.
EditorLook editorLook(GuildText which) {
  if (which == GuildText::manifest) return {text::adminManifestTitle, text::adminManifestSaved};
  return {text::adminAnnounceTitle, text::adminAnnounceSaved};
}

constexpr double kSectionX = 40;

}  // namespace

void GuildEditors::setManifestView(const std::string& manifest) { openEditor(GuildText::manifest, manifest); }

void GuildEditors::setAnnounceView(const std::string& announce) { openEditor(GuildText::announcement, announce); }

void GuildEditors::openEditor(GuildText which, const std::string& text) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  if (!context_.layers.adminGroup.live()) return;
  // Must come before the window opens, since opening empties the layer that may hold an earlier
  // editor and its field.
  context_.dropKeyboard();
  const EditorLook look = editorLook(which);
  Popup editor = openAdminWindow(
      context_, {.size = {290, 200}, .picture = "image/ui/guild/manifest_frame.png", .holdsTextField = true});
  Node w = editor.window();
  adminTitle(context_, w, g.text(look.title), 158);
  box_ = GuildTextBox::make(
      g, w,
      {.x = 160, .y = 212, .width = 240, .height = 52, .wraps = true, .lifetime = context_.visit(), .text = text});
  // Replaces the list instead of adding to it: the earlier fields were closed above, and this box
  // is the only one left on screen.
  context_.boxes = {box_};
  GeneralButton confirm =
      guildButton(kit, w, "image/ui/general/button_123x55.png", 160, 286, g.text(text::changeChoice), 11, 0.6);
  // `which` and `look` are captured by value because the tap comes after this function has
  // returned.
  push(kit, confirm.group,
       [this, which, look] {
         Game& g = context_.game;
         context_.dropKeyboard();
         const std::string typed = box_.value();
         // A refused text leaves the editor open with its words in place, and nothing is sent.
         if (const std::optional<TextId> refusal = textRefusal(which, typed)) return context_.notice(*refusal, 240, 60);
         g.asker.ask(GuildTextAsk{.aid = playerAid(g), .which = which, .text = typed}, context_.visit(),
                     [this, look](Done) {
                       context_.notice(look.saved);
                       context_.reloadGuild();
                     });
       },
       {.lifetime = context_.visit()});
}

void GuildEditors::setSettingView(int viewflag) {
  Game& g = context_.game;
  // Only the logo and the required level are taken from this answer. The join type comes from the
  // caller's `viewflag`, carried by value through the wait.
  g.asker.ask(SettingsLoadAsk{.aid = playerAid(g)}, context_.visit(),
              [this, viewflag](GuildSettings settings) { drawSettings(settings, viewflag); });
}

void GuildEditors::drawSettings(const GuildSettings& settings, int viewflag) {
  Game& g = context_.game;
  Toolkit& kit = g.kit;
  if (!context_.layers.adminGroup.live()) return;
  Popup view = openAdminWindow(
      context_,
      {.size = {290, 300}, .closeOnDim = false, .closeButton = true, .picture = "image/ui/guild/setting_frame.png"});
  // Set before anything else is drawn, because `placeLogo` and the two redraw functions put their
  // nodes into `settings_`.
  settings_ = view.window();
  adminTitle(context_, settings_, g.text(text::adminSettings), 108);
  const auto heading = [&](TextId id, double y) {
    drawText(kit, settings_, g.text(id), {.size = 11, .color = color::white, .outline = Outline::full})
        .anchor(0, 0.5)
        .at(kSectionX, y);
  };
  // Draws a left and a right arrow at one height that call `step` with -1 or 1. The push handler
  // copies `step` and `dir`, as both are gone by the time of a tap; the lambdas' own reference
  // captures serve only during this call.
  const auto arrows = [&](double y, std::function<void(int)> step) {
    for (int dir : {-1, 1}) {
      Node arrow = placeImage(kit, settings_, "image/ui/guild/arrow.png", dir < 0 ? 110 : 270, y, 0.45);
      // One picture serves both directions, turned half round for the left.
      if (dir < 0) arrow.rotation(180);
      push(kit, arrow, [step, dir] { step(dir); }, {.lifetime = context_.visit()});
    }
  };

  heading(text::logoLabel, 150);
  // Also fills `logo_`, so saving without a visit to the picker sends the logo the guild already
  // has.
  placeLogo(settings.logo);
  GeneralButton change =
      guildButton(kit, settings_, "image/ui/general/button_102x60.png", 230, 150, g.text(text::changeChoice), 11, 0.5);
  push(kit, change.group, [this] { founding_.setLogoSelectView([this](const std::string& stem) { placeLogo(stem); }); },
       {.lifetime = context_.visit()});

  heading(text::adminJoinTypeHeading, 200);
  // The index is set before the label is drawn from it. A `viewflag` of 10 gives index 1, the
  // approval entry.
  joinIndex_ = joinTypeIndex(viewflag);
  redrawJoinType();
  arrows(222, [this](int dir) {
    joinIndex_ = stepJoinType(joinIndex_, dir);
    redrawJoinType();
  });

  heading(text::stageLevel, 252);
  requestlv_ = settings.requestlv;
  redrawLevel();
  arrows(274, [this](int dir) {
    // The player's level is read at each tap, so the upper end of the round follows it while the
    // window is open.
    requestlv_ = stepRequiredLevel(requestlv_, dir, playerLevel(context_.game));
    redrawLevel();
  });

  GeneralButton save =
      guildButton(kit, settings_, "image/ui/general/button_123x55.png", 160, 340, g.text(text::adminSave), 12, 0.6);
  push(kit, save.group,
       [this] {
         Game& g = context_.game;
         // All three choices go in one request, changed or not. The join type is sent as its table
         // value and not as its index: index 2 sends 0.
         g.asker.ask(
             SettingsSaveAsk{
                 .aid = playerAid(g), .logo = logo_, .viewflag = joinTypeAt(joinIndex_).value, .requestlv = requestlv_},
             context_.visit(), [this](Done) {
               context_.notice(text::adminSettingsSaved);
               context_.reloadGuild();
             });
       },
       {.lifetime = context_.visit()});
}

// The whole stem names the picture and is saved, however many parts it has.
void GuildEditors::placeLogo(const std::string& stem) {
  // The picker's answer can come after the settings window has closed.
  if (!settings_.live()) return;
  const SettingsLogo logo = settingsLogo(stem);
  // The icon before this one is taken out first, or the two would lie on top of each other.
  if (est_icon_) est_icon_.remove();
  est_icon_ = setImage(context_.game.kit, logo.picture);
  settings_.insert(est_icon_);
  est_icon_.at(130, 150);
  fitLogo(est_icon_, 50);
  // What is saved is the value made from the stem, not the stem as it was passed in.
  logo_ = logo.value;
}

void GuildEditors::redrawJoinType() {
  // The label is drawn anew at each step, so the old one has to go first; `redrawLevel` works the
  // same way.
  if (joinType_) joinType_.remove();
  joinType_ = drawText(context_.game.kit, settings_, context_.game.text(joinTypeAt(joinIndex_).label),
                       {.size = 12, .outline = Outline::full})
                  .at(190, 222);
}

void GuildEditors::redrawLevel() {
  if (levelLabel_) levelLabel_.remove();
  levelLabel_ =
      drawText(context_.game.kit, settings_, std::to_string(requestlv_), {.size = 13, .outline = Outline::full})
          .at(190, 274);
}

}  // namespace hm
