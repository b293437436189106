// The three opponents: their panel with a refresh, one row each with the attack, and the profile of one with his
// three defence teams.
#include "core/game.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/routes/party.h"
#include "core/scene_calls.h"
#include "core/ui/announcement.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/toolkit_base.h"
#include "rules/avatar.h"
#include "scenes/events/grand_arena_scene.h"
#include "scenes/events/grand_requests.h"
#include "scenes/events/opponent_profile.h"
#include "text/ids.h"

namespace hm {
namespace {

// The row centres fall at 138, 222 and 306, which leaves room for the refresh button at 378.
constexpr double kRowTop = 138;
constexpr double kRowStep = 84;

// Swallows every touch between the top bar and the footer, which stay usable.
Node bandCover(Toolkit& kit, Node parent, double alpha) {
  Node cover = kit.display.rect(0, 35, 320, 390);
  cover.color({0, 0, 0, 255}).alpha(alpha);
  parent.insert(cover);
  cover.onTouch([](const TouchEvent&) { return true; });
  return cover;
}

}  // namespace

// Asks for the list and builds the whole panel inside the reply, so a failed request leaves the
// layer as it was. The order of insertion matters: the cover goes in first, the panel above it,
// then the rows and buttons.
void GrandArenaScene::opponentListView() {
  Game& g = game();
  g.asker.ask(
      GrandOpponentsAsk{.aid = playerAid(g), .verb = "select"}, visit(),
      [this](std::optional<std::vector<GrandOpponent>> list) {
        // The scene's layers may have been removed while the request was under way.
        if (!layers_.opponentGroup.live()) return;
        Game& g = game();
        Toolkit& kit = g.kit;
        Node layer = layers_.opponentGroup;
        layer.allDelete();
        Node cover = bandCover(kit, layer, 0.6);
        // A tap beside the panel closes the list. Emptying the layer deletes the cover too, so the
        // handler works on its own copy of the layer's handle.
        cover.onTap([layer](const TapEvent&) mutable {
          layer.allDelete();
          return true;
        });
        Node panel = placeImage(kit, layer, "image/ui/grandArena/base.png", 160, 236);
        // The panel takes taps and touches for itself; otherwise a tap between the rows would fall
        // through to the cover and close the list.
        panel.onTap([](const TapEvent&) { return true; });
        panel.onTouch([](const TouchEvent&) { return true; });
        placeImage(kit, layer, "image/ui/grandArena/baseback.png", 160, 232);
        // The rows get a group of their own, kept in a member, so that a refresh can replace them
        // while the panel, its frame and its buttons stay.
        rows_ = kit.display.group();
        layer.insert(rows_);
        // A reply without a list still opens the panel, without rows, and the refresh button can
        // then ask again.
        if (list) drawOpponentRows(*list);
        GeneralButton refresh =
            makeGeneralButton(kit, layer, "image/ui/general/button_120x40.png", {160, 378}, g.text(text::refreshButton),
                              {.size = 12, .xScale = 0.7, .yScale = 0.6});
        push(kit, refresh.group,
             [this] {
               Game& g = game();
               g.asker.ask(
                   GrandOpponentsAsk{.aid = playerAid(g), .verb = "refresh"}, visit(),
                   [this](std::optional<std::vector<GrandOpponent>> list) {
                     // The player may close the list before the refreshed one arrives. That
                     // deletes rows_ with its layer, so the handle is checked before drawing.
                     if (list && rows_.live()) drawOpponentRows(*list);
                   },
                   [this](Trouble trouble) {
                     if (trouble == Trouble::network) return game().asker.tell(trouble);
                     notice(game().text(text::requestFailed));
                   });
             },
             {.lifetime = visit()});
        placeImage(kit, layer, "image/ui/grandArena/o_frame.png", 160, 82);
        Node close = placeImage(kit, layer, "image/ui/general/close_button_gold.png", 296, 88);
        push(kit, close, [layer]() mutable { layer.allDelete(); }, {.lifetime = visit()});
      },
      [this](Trouble trouble) {
        if (trouble == Trouble::network) return game().asker.tell(trouble);
        notice(game().text(text::requestFailed));
      });
}

// Serves both the first list and each refresh, which is why it empties the group first. At most
// three rows are drawn, and a shorter list simply leaves the lower places free.
void GrandArenaScene::drawOpponentRows(const std::vector<GrandOpponent>& list) {
  Game& g = game();
  Toolkit& kit = g.kit;
  rows_.allDelete();
  for (std::size_t k = 0; k < list.size() && k < 3; ++k) {
    const GrandOpponent& rival = list[k];
    const double y = kRowTop + kRowStep * static_cast<double>(k);
    placeImage(kit, rows_, "image/ui/grandArena/userbase.png", 160, y);
    Node avatar =
        makeAvatar(kit, rows_, rival.avatar, 58,
                   {.card = PlayerCard{.name = rival.name, .avatar = rival.avatar, .lv = rival.lv, .vip = rival.vip}});
    avatar.at(62, y);
    // The handler copies the whole opponent, because the list belongs to the reply and does not
    // outlive its callback, while the profile needs nearly all the fields later.
    avatar.onTap([this, rival](const TapEvent&) {
      game().kit.play(kClickSound);
      opponentProfileView(rival);
      return true;
    });
    placeImage(kit, rows_, "image/ui/arena/name_bar.png", 172, y - 22, 0.5);
    drawText(kit, rows_, rival.name, {.size = 12, .outline = Outline::full}).at(172, y - 22);
    // Dark ink on the cream plate: yellow lettering there could hardly be read.
    const TextOptions line{.size = 11, .color = {74, 42, 18, 255}, .outline = Outline::none};
    drawText(kit, rows_, g.text(text::rankLabel) + "：" + rival.rank, line).anchor(0, 0.5).at(106, y + 2);
    // The power is optional in the reply; an opponent without one shows 0.
    drawText(kit, rows_, g.text(text::power) + "：" + rival.power.value_or("0"), line).anchor(0, 0.5).at(106, y + 22);
    GeneralButton attack = makeGeneralButton(kit, rows_, "image/ui/general/button_120x40.png", {250, y + 14},
                                             g.text(text::attackButton), {.size = 12, .xScale = 0.55, .yScale = 0.6});
    // Only the opponent's mid goes along to the team scene, which opens with the type "attack"; no
    // battle starts from this button itself.
    push(kit, attack.group,
         [this, mid = rival.mid] {
           game().scenes.setView(routes::mode_set_grandparty, GrandPartyRequest{.type = "attack", .mid = mid},
                                 Slide::left);
         },
         {.lifetime = visit()});
  }
}

// Needs no further request, as the row's data already holds everything shown. The profile opens in
// the popup group, apart from the opponent list's own layer, so this method leaves the list
// standing.
void GrandArenaScene::opponentProfileView(const GrandOpponent& rival) {
  OpponentProfile profile{.name = rival.name,
                          .avatar = rival.avatar,
                          .lv = rival.lv,
                          .vip = rival.vip,
                          .rank = rival.rank,
                          .wins = rival.garenaWin,
                          .power = rival.power};
  // The teams are optional as well: without them the profile keeps its default, and the rest is
  // still shown.
  if (rival.teams) profile.teams.assign(rival.teams->begin(), rival.teams->end());
  openOpponentProfile(game(), layers_.popupGroup, profile, visit());
}

}  // namespace hm
