/*
 * Runs the guild scene by tying its views to one shared context. init builds the layers and the
 * context's callbacks, then reloadGuild clears the screens and asks the server for the player's
 * guild. The reply updates the player's fields and picks the front or the home. Views reach back
 * through the callbacks in the context instead of knowing the scene, and final closes the text
 * boxes before it removes the layers.
 */
#include "scenes/guild/guild_scene.h"

#include "core/audio/scene_music.h"
#include "core/menu_calls.h"
#include "core/navigation_marks.h"
#include "core/net/ask_calls.h"
#include "core/player.h"
#include "core/player_fields.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/ui/pictures.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "platform/text_field.h"
#include "rules/rule_help.h"

namespace hm {
namespace {

constexpr std::string_view kMusicKey = "guild";
// No footer tab is this screen's, so none is marked and each leads away.
constexpr std::string_view kButtonCase = "guild";

}  // namespace

LifetimeId GuildContext::visit() const { return scene.visit(); }

void GuildContext::notice(TextId text, double width, double height, const std::vector<std::string>& values) const {
  noticeText(game.text(text, values), width, height);
}

void GuildContext::noticeText(const std::string& text, double width, double height) const {
  makeNoticeWindow(game.kit, text, {.width = width, .height = height});
}

// The help object is made in init, so before that a call does nothing.
void GuildContext::openHelp() {
  if (help) help->makeHelpView("guild", playerAid(game));
}

// Closing each box stores what its open field holds, so typed words survive as the box's value.
void GuildContext::dropKeyboard() {
  game.platform.textFields.blur();
  for (GuildTextBox& box : boxes) box.close();
}

// Members are built in the order the class declares them: context_ comes first because each view
// is handed a reference to it, and founding_ comes before front_ and admin_, which share it.
GuildScene::GuildScene(Game& game, GuildViews views)
    : Scene(game),
      context_{.game = game, .scene = *this, .views = std::move(views)},
      founding_(context_),
      front_(context_, founding_),
      home_(context_),
      admin_(context_, founding_),
      mercenaries_(context_),
      chat_(context_) {
  // The management view is set whatever the caller passed, while the mercenary and chat views
  // below are set only where the caller left them empty. The callbacks capture this scene, so it
  // must stay at one address.
  context_.views.management = [this](int viewflag, const std::string& manifest, const std::string& announce,
                                     int gvgAuto, const std::string& name) {
    admin_.setAdminMenuView(viewflag, manifest, announce, gvgAuto, name);
  };
  if (!context_.views.mercenaries) context_.views.mercenaries = [this] { mercenaries_.setMercenaryView(); };
  if (!context_.views.chat) context_.views.chat = [this] { chat_.setChatView(); };
}

void GuildScene::init(const Post& post) {
  Game& g = game();
  setButtonCase(g.navigation, std::string(kButtonCase));
  // A post of another type leaves context_.post as it was.
  if (const auto* given = std::get_if<GuildPost>(&post)) context_.post = *given;
  makeMenu(g.menu, *this, MenuMode::set);
  setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_home);
  checkBGM(g.bgm, sessionAppMasters(g), kMusicKey);

  // The group must be live before reloadGuild runs at the end of init, because reloadGuild returns
  // at once without it.
  GuildLayers& layers = context_.layers;
  layers.gameGroup = g.kit.display.group();
  g.scenes.layers().camera.insert(layers.gameGroup);
  g.kit.display.addGroups(layers.gameGroup, {&layers.bgGroup, &layers.contactGroup, &layers.listGroup,
                                             &layers.homeGroup, &layers.mercenaryGroup, &layers.mstatusGroup,
                                             &layers.adminGroup, &layers.chatGroup, &layers.popupGroup});
  context_.help = std::make_shared<RuleHelp>(g.kit, g.asker, g.scenes.layers().front_message, visit());
  context_.frontTab = FrontTab::join;
  context_.myClass = 0;
  context_.charaMoveFlag = false;
  // These callbacks have to be in place before the first status request, whose reply calls
  // showFront for a player without a guild.
  context_.reloadGuild = [this] { reloadGuild(); };
  context_.loadGuildStatus = [this] { loadGuildStatus(); };
  context_.showFront = [this] {
    front_.setFrontView();
    front_.setJoinListView();
  };
  // The background goes into bgGroup, which reloadGuild does not clear, so it is drawn once per
  // visit.
  layers.bgGroup.insert(setImage(g.kit, "image/ui/general/base.png").at(160, 240).scale(0.5));
  reloadGuild();
}

// A lent hero's preview moves while its equipment tab shows.
void GuildScene::play() {
  if (context_.charaMoveFlag) mercenaries_.step();
}

// The boxes are closed while they are still listed and their layers still exist; clearing the list
// first would leave dropKeyboard nothing to close.
void GuildScene::final() {
  setButtonCase(game().navigation, std::string());
  context_.dropKeyboard();
  context_.boxes.clear();
  if (context_.layers.gameGroup) context_.layers.gameGroup.remove();
}

// A view may ask for a reload after final has removed the layers; the live test turns that into no
// work. As in final, the boxes are closed and forgotten before the layers they were drawn in are
// emptied.
void GuildScene::reloadGuild() {
  GuildLayers& layers = context_.layers;
  if (!layers.gameGroup.live()) return;
  context_.dropKeyboard();
  context_.boxes.clear();
  for (Node* layer : {&layers.contactGroup, &layers.listGroup, &layers.homeGroup, &layers.mercenaryGroup,
                      &layers.adminGroup, &layers.chatGroup, &layers.popupGroup}) {
    layer->allDelete();
  }
  context_.frontTab = FrontTab::join;
  loadGuildStatus();
  // The chat is opened from here and not from the status reply's handler, so it does not depend on
  // what that reply says.
  if (context_.post.def == "chat" && context_.views.chat) context_.views.chat();
}

// The request is tied to this visit's lifetime. The player's guild fields and the class are
// updated before a view is drawn, so the view sees current values.
void GuildScene::loadGuildStatus() {
  Game& g = game();
  g.asker.ask(GuildCheckAsk{.aid = playerAid(g)}, visit(), [this](GuildCheck check) {
    Game& g = game();
    // Id 0 is what joinButton reads as "in no guild", so the old id must go before the front is
    // shown.
    if (!check.status) {
      g.player.guildId = 0;
      g.player.guildName.clear();
      context_.showFront();
      return;
    }
    g.player.guildId = check.status->id;
    g.player.guildName = check.status->name;
    context_.myClass = check.status->myClass;
    home_.setGuildHomeView(*check.status);
  });
}

}  // namespace hm
