/*
 * Shows the crusade's map and turns touches into drags, popups and requests. init builds the
 * layers and asks for the map; the reply is kept in map_ and drawn, and play then moves the map
 * group to drag_.offset frame by frame. A tap on a place asks for an enemy or a treasure, and the
 * reply opens a popup. The popups share popup_, so a new one replaces the one before. Closing the
 * treasure or making a reset loads the map again, so progress is read from the server and not
 * worked out here.
 */
#include "scenes/events/crusade_scene.h"

#include <algorithm>

#include "base/json.h"
#include "base/strings.h"
#include "core/audio/scene_music.h"
#include "core/game.h"
#include "core/menu_calls.h"
#include "core/navigation_marks.h"
#include "core/net/ask_calls.h"
#include "core/net/reply_words.h"
#include "core/player_fields.h"
#include "core/routes/party.h"
#include "core/routes/shop.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/ui/announcement.h"
#include "core/ui/gauges.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/reward_row.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "core/wallet.h"
#include "platform/platform.h"
#include "rules/avatar.h"
#include "rules/credit_rewards.h"
#include "rules/rule_help.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr FillEffect kGrey{.kind = Effect::grayscale};
constexpr Color kOrange{255, 160, 40, 255};
constexpr Color kRed{255, 60, 50, 255};
// The drag surface, centred at (160, 230).
constexpr double kSurfaceLeft = 10, kSurfaceRight = 310, kSurfaceTop = 70, kSurfaceBottom = 390;
constexpr std::string_view kButton = "image/ui/general/button_148x68.png";

// The left and top edges count as outside, the right and bottom ones as inside: x = 10 is out, x =
// 310 is still in.
bool outsideSurface(double x, double y) {
  return x <= kSurfaceLeft || x > kSurfaceRight || y <= kSurfaceTop || y > kSurfaceBottom;
}

}  // namespace

// A reply that is no JSON object gives nullopt. An object gives true for "ok" alone, and a missing
// result reads as "" and so as false.
std::optional<bool> readCrusadeReset(std::string_view reply) {
  auto parsed = Json::parse(reply);
  if (!parsed || !parsed->isObject()) return std::nullopt;
  return (*parsed)["result"].text("") == "ok";
}

CrusadeScene::CrusadeScene(Game& game) : Scene(game) {}
CrusadeScene::~CrusadeScene() = default;

void CrusadeScene::init(const Post&) {
  Game& g = game();
  Toolkit& kit = g.kit;
  setButtonCase(g.navigation, "crusade");
  makeMenu(g.menu, *this, MenuMode::set);
  setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_home);
  checkBGM(g.bgm, sessionAppMasters(g), "crusade");
  map_.reset();
  gameGroup_ = kit.display.group();
  g.scenes.layers().camera.insert(gameGroup_);
  // The drag surface lies over the map, and the menu and popups come after it in the list. All
  // four hang under gameGroup_, so final has one group to delete.
  kit.display.addGroups(gameGroup_, {&mapGroup_, &sclGroup_, &overlayGroup_, &popupGroup_});
  // The help button, drawn once the map's reply is in, uses help_ without a check, so it has to
  // exist before then.
  help_ = std::make_unique<RuleHelp>(kit, g.asker, g.scenes.layers().front_message, visit());
  loadCrusadeMap();
  // Starts at offset 0 with the widest bounds, 0 and -950. drawCrusadeMap later puts in the
  // current place's offset and the fog's own bound.
  drag_ = MapDrag{};
  focused_ = false;
  // Nearly clear, it takes the touches; taps go on to the places beneath.
  Node area = kit.display.rect(-150, -160, 300, 320);
  area.color({0, 0, 0, 1});
  sclGroup_.insert(area);
  // With the group here the 300 by 320 rectangle covers x 10 to 310 and y 70 to 390, the same
  // limits outsideSurface tests. Change both together.
  sclGroup_.at(160, 230);
  area.onTouch([this](const TouchEvent& event) { return dragTouch(event); });
}

// Deleting the root group takes the map, menu and popup groups with it; the live() checks in play
// and in the drawing methods guard against running after that.
void CrusadeScene::final() {
  setButtonCase(game().navigation, std::string());
  if (help_) help_->close();
  gameGroup_ = del(gameGroup_);
}

// Steps the glide and the bounds each frame, then puts the result on the map. During a drag it
// also brings an offset set by moved back within the bounds.
void CrusadeScene::play() {
  if (!mapGroup_.live()) return;
  drag_.frame();
  mapGroup_.x(drag_.offset);
}

// Returns true when the surface has used the event. A move or lift without a began of its own
// finds focused_ false and is left alone.
bool CrusadeScene::dragTouch(const TouchEvent& event) {
  Toolkit& kit = game().kit;
  switch (event.phase) {
    case TouchPhase::began:
      // child(0) is the touch area init inserted. The focus keeps the touch coming here after the
      // finger has left the area, which is how the moved case gets to see it outside.
      kit.display.setFocus(sclGroup_.child(0));
      focused_ = true;
      drag_.began(event.x, event.y);
      return true;
    case TouchPhase::moved:
      if (!focused_) return false;
      if (outsideSurface(event.x, event.y)) {
        // Leaving the surface lets the map glide on as if the finger had lifted.
        kit.display.setFocus({});
        // With the flag down, the rest of this touch is ignored until a new one begins, so the
        // later lift does not release the drag a second time.
        focused_ = false;
        drag_.released(event.x, event.y);
        return true;
      }
      drag_.moved(event.x, event.y);
      mapGroup_.x(drag_.offset);
      return true;
    case TouchPhase::ended:
    case TouchPhase::cancelled:
      if (!focused_) return false;
      kit.display.setFocus({});
      focused_ = false;
      drag_.released(event.x, event.y);
      return true;
  }
  return false;
}

// Runs on entry, after a treasure popup closes and after a reset. Each reply replaces map_ whole
// and redraws both the places and the menu.
void CrusadeScene::loadCrusadeMap() {
  Game& g = game();
  g.asker.ask(CrusadeMapAsk{.aid = playerAid(g)}, visit(), [this](CrusadeMap map) {
    if (!mapGroup_.live()) return;
    // Kept beyond the drawing because the fight button hands its hero states to the party screen.
    map_ = std::move(map);
    drawCrusadeMap(*map_);
    drawCrusadeMenu(*map_);
  });
}

// Clears the map group and rebuilds it: the three backgrounds, the places, and the fog last so
// that it covers the places ahead. It also sets the drag's offset and lower bound, so a redraw
// brings the view back to the current place.
void CrusadeScene::drawCrusadeMap(const CrusadeMap& map) {
  if (!mapGroup_.live()) return;
  Toolkit& kit = game().kit;
  mapGroup_.allDelete();
  for (int screen = 1; screen <= 3; ++screen) {
    // The backgrounds stand at x 160, 480 and 800, one screen of 320 apart.
    placeImage(kit, mapGroup_, "image/ui/crusade/c1-" + std::to_string(screen) + ".png", 160 + 320 * (screen - 1), 200);
  }
  // Stays 0 when no place is the current one. With all taken (99) the fog plan draws nothing, so
  // no position is needed.
  double currentX = 0;
  for (const CrusadeNode& node : map.nodes) {
    const bool chest = node.img == "chest";
    Node image =
        placeImage(kit, mapGroup_, chest ? "image/battle/chest70.png" : "image/document/map/" + node.img + ".png",
                   node.x, node.y - 40, chest ? 0.45 : 0.6);
    const PlaceLook look = placeLook(node.no, map.current);
    // A place ahead keeps its picture but gets neither effect nor tap.
    if (look == PlaceLook::ahead) continue;
    if (look == PlaceLook::current) {
      flashing(kit, image);
      currentX = node.x;
      drag_.offset = offsetFor(node.x);
      mapGroup_.x(drag_.offset);
    } else {
      image.effect(kGrey);
      // A passed treasure cannot be tapped. A passed enemy still can, so his popup opens again to
      // be looked at.
      if (!node.enemy) continue;
    }
    // The node is captured by value: map_ is replaced by the next reply, and a reference into its
    // list would dangle.
    image.onTap([this, node, current = look == PlaceLook::current](const TapEvent&) {
      game().kit.play(kClickSound);
      if (node.enemy)
        openCrusadeEnemy(node);
      else if (current)
        openCrusadeTreasure(node);
      return true;
    });
  }
  const FogPlan fog = fogPlan(map.current, currentX);
  if (fog.drawn) {
    Node cloud = placeImage(kit, mapGroup_, "image/document/map/blind.png", 0, 240);
    // Anchored at the left edge, so fog.left is exactly where the cover begins.
    cloud.anchor(0, 0.5).at(fog.left, 240);
  }
  // Set even when no fog is drawn, since the plan then gives the bound that opens all three
  // screens. play holds the offset to it from the next frame on.
  drag_.scl_disable_x_down = fog.lowerBound;
}

// Drawn again with each map reply, so the number of resets and the state of the reset button
// follow the server.
void CrusadeScene::drawCrusadeMenu(const CrusadeMap& map) {
  if (!overlayGroup_.live()) return;
  Game& g = game();
  Toolkit& kit = g.kit;
  overlayGroup_.allDelete();
  placeImage(kit, overlayGroup_, "image/ui/crusade/title.png", 160, 66);
  drawText(kit, overlayGroup_, g.text(text::crusadeTitle),
           {.size = 15, .color = color::yellow, .outline = Outline::full})
      .at(160, 66);
  placeImage(kit, overlayGroup_, "image/ui/crusade/menu_bar.png", 160, 402);
  const GeneralButtonOptions small{.size = 13.5, .xScale = 0.5, .yScale = 0.5};
  GeneralButton helpButton =
      makeGeneralButton(kit, overlayGroup_, kButton, {52, 402}, g.text(text::crusadeHelp), small);
  push(kit, helpButton.group, [this] { help_->makeHelpView("crusade", playerAid(game())); }, {.lifetime = visit()});
  GeneralButton shop = makeGeneralButton(kit, overlayGroup_, kButton, {128, 402}, g.text(text::crusadeShopTitle),
                                         {.size = 10.5, .xScale = 0.5, .yScale = 0.5});
  push(kit, shop.group, [this] { game().scenes.setView(routes::mode_shop, ShopPost{.counter = "crusade"}); },
       {.lifetime = visit()});
  drawText(kit, overlayGroup_, g.text(text::crusadeResetsLeft), {.size = 10}).at(196, 392);
  drawText(kit, overlayGroup_, std::to_string(map.chance), {.size = 20}).at(196, 412);
  GeneralButton reset = makeGeneralButton(kit, overlayGroup_, kButton, {266, 402}, g.text(text::crusadeReset),
                                          {.size = 12, .xScale = 0.5, .yScale = 0.5});
  // Without a reset left the button gets the changed look and no handler. Otherwise the count is
  // captured by value, as the map it came from may be replaced before the tap.
  if (map.chance > 0) {
    push(kit, reset.group, [this, left = map.chance] { confirmCrusadeReset(left); }, {.lifetime = visit()});
  } else {
    reset.changeEffect();
  }
}

// Asks for the enemy's name, level, guild and heroes. The heroes' condition comes with the node
// instead, which is copied into the handler because the tapped place may have been redrawn before
// the reply arrives.
void CrusadeScene::openCrusadeEnemy(const CrusadeNode& node) {
  Game& g = game();
  g.asker.ask(CrusadeEnemyAsk{.aid = playerAid(g), .enemy = node.mid, .party = node.party}, visit(),
              [this, node](CrusadeEnemy enemy) { drawEnemy(node, enemy); });
}

// Joins two sources by hero number: the reply tells who the heroes are, node.heroes what condition
// they are in.
void CrusadeScene::drawEnemy(const CrusadeNode& node, const CrusadeEnemy& enemy) {
  if (!popupGroup_.live()) return;
  Game& g = game();
  Toolkit& kit = g.kit;
  popup_.remove();
  popup_ = openPopup(kit, popupGroup_,
                     // The window ends just under the guild line, so no bare band is left below it.
                     {.centre = {160, 221},
                      .size = {300, 152},
                      .picture = "image/ui/crusade/window.png",
                      .dimArea = DimArea::band,
                      .closeOnDim = false,
                      .closeButton = Point{298, 158},
                      .lifetime = visit()});
  // Positions in the window are screen positions, not offsets from its corner: centre 221 and
  // height 152 span y 145 to 297, and the guild line stands at 278.
  Node window = popup_.window();
  placeImage(kit, window, "image/ui/crusade/name_bar.png", 120, 180);
  makeAvatar(kit, window, enemy.avatar, 46,
             {.card = PlayerCard{.name = enemy.name, .avatar = enemy.avatar, .lv = enemy.lv, .vip = enemy.vip}})
      .at(42, 180);
  drawText(kit, window, enemy.name, {.size = 13, .color = kOrange}).anchor(0, 0.5).at(72, 172);
  drawText(kit, window, g.text(text::levelLabel) + ":" + std::to_string(enemy.lv), {.size = 10})
      .anchor(0, 0.5)
      .at(72, 190);
  // Heroes stand 40 points apart, so five of them take x 36, 76, 116, 156 and 196.
  double x = 36;
  for (const CrusadeEnemyHero& hero : enemy.heroes) {
    Thumbnail thumb =
        makeHeroThum(kit, window, hero.no, HeroThumbValues{.lv = hero.lv, .rank = hero.rank, .color = hero.color});
    thumb.group.at(x, 236).scale(0.7);
    // A hero without an entry is drawn plain, with neither gauges nor mark. With an entry, hp
    // above 0 shows health and energy out of 100, and hp of 0 or less marks him dead.
    if (const auto state = node.heroes.find(hero.no); state != node.heroes.end()) {
      if (state->second.hp > 0) {
        Gauge hp = makeGauge(kit, window, 34, 3, {40, 20, 20, 255}, {240, 70, 40, 255});
        updateGauge(hp, state->second.hp, 100, Point{x, 258});
        Gauge energy = makeGauge(kit, window, 34, 3, {40, 30, 10, 255}, {255, 160, 40, 255});
        updateGauge(energy, state->second.energy, 100, Point{x, 263});
      } else {
        thumb.changeEffect();
        drawText(kit, window, "DEAD!", {.size = 11, .color = kRed, .outline = Outline::full}).at(x, 236);
      }
    }
    x += 40;
  }
  // The fight button carries its word in the player's language, as on the party screen.
  Node fight = setImage(kit, "image/ui/stage_info/qe_startbutton.png", Localised::game());
  window.insert(fight);
  fight.at(270, 236).scale(0.35);
  // A state other than "yet" leaves the button grey and without a handler.
  if (node.state == "yet") {
    push(kit, fight,
         [this, node] {
           Game& g = game();
           // map_ is dereferenced below for the hero states. Those are the map's own, not the
           // enemy's from the node; the enemy goes along as his mid in the stage text.
           if (!map_) return;
           g.scenes.setView(
               routes::mode_set_party,
               PartyRequest{.kind = "crusade", .stage = std::to_string(node.mid), .heroStates = map_->heroes},
               Slide::left);
         },
         {.lifetime = visit()});
  } else {
    fight.effect(kGrey);
  }
  // A name of blanks alone counts as no guild; any other is shown as sent, untrimmed.
  const std::string guild = trim(enemy.guild).empty() ? g.text(text::crusadeNoGuild) : enemy.guild;
  drawText(kit, window, g.text(text::guildWord) + " : " + guild, {.size = 11}).anchor(0, 0.5).at(24, 278);
}

void CrusadeScene::openCrusadeTreasure(const CrusadeNode& node) {
  if (node.state == "end") return;
  Game& g = game();
  // The grant is credited even when the player has left before the reply.
  g.asker.ask(CrusadeTreasureAsk{.aid = playerAid(g)}, kGameLifetime, [this, &g, visit = visit()](CrusadeTreasure t) {
    creditRewards(g.db, playerAid(g), t.items);
    applySoulChanges(g.db, playerAid(g), t.souls);
    if (t.gold) {
      // The gold is a gain, added to the wallet, and the top bar is redrawn from the new sum. A
      // reply without gold leaves both alone.
      playerWallet(g).money += *t.gold;
      drawTopValue(g.menu, playerWallet(g).money, playerWallet(g).gem, playerWallet(g).stamina,
                   playerWallet(g).staminaMax, {TopValue::money});
    }
    // The crediting above needs only the game. From here on the scene itself is used, and it may
    // be gone by now, so its visit must still be alive.
    if (g.platform.lifetimes.alive(visit)) drawTreasure(t);
  });
}

// The window grows by 40 for a row. With two rows the height is 210 and the top 125: gold and
// coins stand at y 175, the rows at 209 and 249, OK at 293, and the window ends at 335.
void CrusadeScene::drawTreasure(const CrusadeTreasure& treasure) {
  if (!popupGroup_.live()) return;
  Game& g = game();
  Toolkit& kit = g.kit;
  const std::size_t rows = std::min<std::size_t>(treasure.rows(), 3);
  const double height = 130 + 40 * static_cast<double>(rows);
  popup_.remove();
  // A tap on the dim closes it without a sound; the OK button clicks.
  popup_ = openPopup(kit, popupGroup_,
                     {.centre = {160, 230},
                      .size = {250, height},
                      .dimArea = DimArea::band,
                      .dimClicks = false,
                      .onClosed = [this] { loadCrusadeMap(); },
                      .lifetime = visit()});
  Node window = popup_.window();
  const double top = 230 - height / 2;
  drawText(kit, window, g.text(text::crusadeTreasureTitle), {.size = 15, .color = color::yellow}).at(160, top + 22);
  double y = top + 50;
  // No gold and a gold of 0 are treated alike: neither is shown.
  const bool gold = treasure.gold.value_or(0) > 0;
  if (gold) {
    placeImage(kit, window, "image/ui/general/icon_gold.png", 70, y, 0.35);
    drawText(kit, window, std::to_string(*treasure.gold), {.size = 12}).anchor(0, 0.5).at(84, y);
  }
  if (treasure.crusadeCoin > 0) {
    // The coins move to the left column when there is no gold to stand beside.
    const double at = gold ? 170 : 70;
    placeImage(kit, window, "image/ui/general/icon_crusadeCoin.png", at, y, 0.35);
    drawText(kit, window, std::to_string(treasure.crusadeCoin), {.size = 12}).anchor(0, 0.5).at(at + 14, y);
  }
  y += 34;
  std::vector<RewardEntry> shown = treasure.items;
  // Souls become item rewards so that one loop draws both kinds. soulGains must be as long as
  // souls, since entry i of one belongs to entry i of the other.
  for (std::size_t i = 0; i < treasure.souls.size(); ++i) {
    shown.push_back(itemReward(treasure.souls[i].no, treasure.soulGains[i]));
  }
  for (const RewardEntry& reward : shown) {
    makeItemThum(kit, window, reward.id).group.at(70, y).scale(0.6);
    Node line = flexibleLengthText(kit, window, rewardName(kit, reward) + " x" + std::to_string(reward.quantity), 50,
                                   {.size = 12});
    line.anchor(0, 0.5).at(92, y);
    y += 40;
  }
  GeneralButton ok =
      makeGeneralButton(kit, window, kButton, {160, y + 4}, g.text(text::ok), {.xScale = 0.5, .yScale = 0.5});
  ok.group.onTap([this](const TapEvent&) {
    game().kit.play(kClickSound);
    popup_.close();
    return true;
  });
}

void CrusadeScene::confirmCrusadeReset(int left) {
  if (!popupGroup_.live()) return;
  Game& g = game();
  popup_.remove();
  popup_ =
      openConfirm(g.kit, popupGroup_,
                  {.popup = {.centre = {160, 230}, .size = {250, 150}, .dimArea = DimArea::band, .lifetime = visit()},
                   .question = g.text(text::crusadeResetQuestion, {std::to_string(left)}),
                   .okText = g.text(text::ok),
                   .cancelText = g.text(text::cancel),
                   .onOk = [this](Popup& popup) {
                     // The popup is copied into the reply's handler, as the reference need not
                     // outlast this call.
                     Game& g = game();
                     // Anything but "ok" leaves the question open; a refusal tells the standard notice.
                     g.asker.ask(CrusadeResetAsk{.aid = playerAid(g)}, visit(), [this, popup](bool made) mutable {
                       if (!made) return;
                       popup.close();
                       // The new map brings the places and the remaining count together, so
                       // nothing is counted down here.
                       loadCrusadeMap();
                     });
                   }});
}

}  // namespace hm
