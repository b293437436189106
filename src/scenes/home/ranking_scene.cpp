/*
 * Draws the ranking screen and fetches what it shows on demand. A choice in the tab column goes
 * through drawTabButtons, which redraws the column and has loadRankingList ask the server; the
 * reply reaches drawList, which lays out the rows through drawRow. A tap on a row makes
 * rankDetailView ask for a profile, whose reply ends in the one popup held by profile_. Replies
 * arrive later than the call that asked, so the drawing they lead to first checks that root_ still
 * lives. Tabs travel by reference and must outlast the buttons and requests that hold them.
 */
#include "scenes/home/ranking_scene.h"

#include <algorithm>

#include "core/app_events.h"
#include "core/audio/scene_music.h"
#include "core/game.h"
#include "core/menu_calls.h"
#include "core/navigation_marks.h"
#include "core/net/ask_calls.h"
#include "core/net/payload.h"
#include "core/net/wire_form.h"
#include "core/player_fields.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/ui/digits.h"
#include "core/ui/motion_loops.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/thumbnails.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit.h"
#include "rules/avatar.h"
#include "rules/rule_help.h"

namespace hm {
namespace {

constexpr std::string_view kMusicKey = "ranking";
constexpr Color kOwnName{255, 150, 40, 255};
constexpr double kListX = 120;
// A profile's team is drawn as five places: heroes past the fifth are left out, and a missing one
// gets an empty frame.
constexpr double kTeamSlots = 5;

// Spacing and scale follow from the place unless a style is given; the profile popups give one, so
// their digits keep one size whatever the place.
void drawPlace(Toolkit& kit, Node parent, int place, double x, double y, std::optional<PlaceDigits> style = {}) {
  const PlaceDigits digits = style.value_or(placeDigits(place));
  drawNumOld(kit, parent, static_cast<double>(place), x, y,
             {.prefix = "class_", .spacing = digits.spacing, .scale = digits.scale});
}

}  // namespace

// A request's reader takes the reply alone, so this function and the two below fix the flag the
// shared readers need; guild lists pass true in GuildListAsk::parse.
std::optional<RankingList> readPlayerRanking(std::string_view reply) { return readRankingList(reply, false); }

std::optional<PlayerProfile> readRankedPlayer(std::string_view reply) { return readPlayerProfile(reply, false); }
std::optional<PlayerProfile> readGrandPlayer(std::string_view reply) { return readPlayerProfile(reply, true); }

RankingScene::RankingScene(Game& game) : Scene(game) {}
// Defined here because the header only forward-declares RuleHelp, and unique_ptr needs the
// complete type to destroy it.
RankingScene::~RankingScene() = default;

// The layers must stand before drawTabButtons runs at the end: it fills buttons_, starts the first
// list request and returns at once if root_ is not live.
void RankingScene::init(const Post& post) {
  Game& g = game();
  Toolkit& kit = g.kit;
  setButtonCase(g.navigation, "ranking");
  checkBGM(g.bgm, sessionAppMasters(g), kMusicKey);
  root_ = kit.display.group();
  g.scenes.layers().camera.insert(root_);
  Node background = kit.display.group();
  // The order of insertion is the stacking order: background first and popup_ last, so a profile
  // lies over the list and the tabs. The background already has its group; the other three get
  // theirs here.
  for (Node* layer : {&background, &buttons_, &list_, &popup_}) {
    if (layer != &background) *layer = kit.display.group();
    root_.insert(*layer);
  }
  placeImage(kit, background, "image/ui/general/base.png", 160, 240);
  // The frame's rim runs along the list's clip, above and below, and ends above the footer.
  placeImage(kit, background, "image/ui/ranking/frame.png", 120, 249.5).xScale(-0.5);
  placeImage(kit, background, "image/ui/ranking/title.png", 120, 62);
  drawText(kit, background, g.text(text::rankingTitle), {.size = 15, .outline = Outline::full}).at(120, 62);
  makeMenu(g.menu, *this, MenuMode::set, {Badge::daily, Badge::quest, Badge::hero});
  setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_home);

  // The help view goes into the front message layer, outside root_, so removing root_ does not
  // take it away and final closes it separately.
  help_ = std::make_unique<RuleHelp>(kit, g.asker, g.scenes.layers().front_message, visit());
  Node help = placeImage(kit, background, "image/ui/party/help.png", 212, 62, 0.45);
  push(kit, help, [this] { help_->makeHelpView("ranking", playerAid(game())); }, {.lifetime = visit()});

  // A post of another kind gives an empty key, and rankingTab decides which tab that opens.
  const RankingPost* ranking = std::get_if<RankingPost>(&post);
  drawTabButtons(rankingTab(ranking ? ranking->def : std::string_view()));
}

void RankingScene::final() {
  if (help_) help_->close();
  root_ = del(root_);
}

// Rebuilds the whole column and loads the open tab's list. The label picks the second order when
// it matches that sub-tab; no label, or any other, gives the first. The tab is captured by
// reference in the handlers made from here, so it must be a lasting entry such as those of
// kRankingTabs, not a temporary.
void RankingScene::drawTabButtons(const RankingTab& tab, std::optional<TextId> label) {
  if (!root_.live()) return;
  Toolkit& kit = game().kit;
  buttons_.allDelete();
  double y = 75;
  for (const RankingTab& each : kRankingTabs) {
    // A tab takes 34 points, each order under the open one 25, and 9 more close the group. With
    // the first tab open and two orders, the tabs stand at 75, 168 and 202 and the orders at 109
    // and 134.
    Node button = placeImage(kit, buttons_, "image/ui/ranking/148x58_button.png", 274, y);
    drawText(kit, buttons_, game().text(each.label), {.size = 14, .outline = Outline::full}).at(274, y);
    const bool open = each.key == tab.key;
    if (!open) {
      // The open tab gets no handler, so tapping it does not load the same list again.
      push(kit, button, [this, &each] { drawTabButtons(each); }, {.lifetime = visit()});
    }
    y += 34;
    if (!open) continue;
    const RankingSubTab& chosen = label && tab.subTabs[1].label == *label ? tab.subTabs[1] : tab.subTabs[0];
    for (const RankingSubTab& sub : tab.subTabs) {
      // Comparing addresses works because chosen is a reference into the same subTabs that the
      // loop walks, not a copy.
      const bool picked = &sub == &chosen;
      // The chosen order stands out in its frame and takes no tap.
      Node small = placeImage(
          kit, buttons_, picked ? "image/ui/ranking/136x42_button_frame.png" : "image/ui/ranking/136x42_button.png",
          274, y);
      drawText(kit, buttons_, game().text(sub.label), {.size = 10, .outline = Outline::full}).at(274, y);
      if (!picked) {
        push(kit, small, [this, &tab, label = sub.label] { drawTabButtons(tab, label); }, {.lifetime = visit()});
      }
      y += 25;
    }
    y += 9;
    // Runs inside the loop, for the open tab; the tabs below it are drawn after the request has
    // been sent.
    loadRankingList(tab, chosen.mode);
  }
}

// The old rows go before the request is sent, so the list stays empty until the reply comes. The
// scroll view belonged to those rows and is dropped with them.
void RankingScene::loadRankingList(const RankingTab& tab, std::string_view mode) {
  Game& g = game();
  list_.allDelete();
  scroll_.reset();
  // Shared by both kinds of request, since each reader yields a RankingList. The reply may find
  // the scene already taken down, hence the check on root_.
  const auto draw = [this, &tab](RankingList list) {
    if (root_.live()) drawList(tab, list);
  };
  // A refused or unreadable list leaves it empty, with the tabs still usable.
  if (tab.guilds) {
    // Filled field by field because the fields belong to the base struct, which designated
    // initialisers cannot name. The payload is the same as a player list's; the difference is that
    // parse reads guild rows.
    GuildListAsk ask;
    ask.aid = playerAid(g);
    ask.tab = tab.key;
    ask.mode = mode;
    ask.language = g.language.LangMaster;
    g.asker.ask(ask, visit(), draw, [](Trouble) {});
  } else {
    const RankingListAsk ask{.aid = playerAid(g), .tab = tab.key, .mode = mode, .language = g.language.LangMaster};
    g.asker.ask(ask, visit(), draw, [](Trouble) {});
  }
}

// Draws the player's own bar, if the reply holds one, straight into list_ so that it stays put,
// and the ranked rows into a content group that scrolls below it.
void RankingScene::drawList(const RankingTab& tab, const RankingList& list) {
  Toolkit& kit = game().kit;
  const bool own = list.own.has_value();
  if (own) {
    Node bar = placeImage(kit, list_, "image/ui/ranking/my_bar.png", kListX, 130);
    (void)bar;
    // The own place comes from the reply, as the player may stand far below the rows that were
    // sent.
    drawPlace(kit, list_, list.ownPlace, kListX - 85, 130);
    const RankingRow& row = *list.own;
    if (tab.guilds) {
      Node logo = setImage(kit, "image/document/skill_thum/" + row.guild.logo + ".png");
      list_.insert(logo);
      // Inside the own bar's frame, which a ranked row's forty points would cover.
      logo.at(kListX - 40, 130).size(34, 34);
      flexibleLengthText(kit, list_, row.guild.name, list.flexText, {.size = 12, .color = kOwnName})
          .at(kListX + 30, 130);
    } else {
      makeAvatar(kit, list_, row.player.avatar, 50, {.card = row.player}).at(kListX - 40, 130);
      drawText(kit, list_, row.player.name, {.size = 12, .color = kOwnName}).at(kListX + 30, 130);
    }
  }
  // The own bar at 130 takes room from the top: with it the window runs from 150 to 420 with its
  // centre at 285, without it from 85 to 415 with its centre at 250.
  const double visibleTop = own ? 150 : 85;
  const double visibleHeight = own ? 270 : 330;
  Node content = kit.display.group();
  // Rows stand from where the list begins; the visible window starts at its top.
  double y = (own ? kRowsTopBelowOwn : kRowsTop) - visibleTop;
  // Puts back what was just taken from y, so the first row stands at kRowsTopBelowOwn or kRowsTop
  // in the list's own coordinates.
  content.y(visibleTop);
  for (std::size_t i = 0; i < list.rows.size(); ++i) {
    // The place is the row's position in the reply, so the rows must come in ranking order, and
    // equal scores still get successive places.
    const int place = static_cast<int>(i) + 1;
    drawRow(content, tab, list.rows[i], place, y, list.flexText);
    // Row heights depend on the place. rankingScroll must count with the same heights, or the last
    // rows could not be reached.
    y += rowHeight(place);
  }
  scroll_ = makeScrollList(kit, list_,
                           {.content = content,
                            .centreX = kListX,
                            .centreY = visibleTop + visibleHeight / 2,
                            .width = 230,
                            .height = visibleHeight,
                            .scrollHeight = rankingScroll(list.rows.size(), own),
                            .bar = ScrollBarStyle{.width = 3}})
                .view;
}

// Everything in a row is placed relative to the group, whose origin is the row's middle at kListX.
// nameBytes is the limit handed on for guild names and is unused for players.
Node RankingScene::drawRow(Node content, const RankingTab& tab, const RankingRow& row, int place, double y,
                           std::size_t nameBytes) {
  Toolkit& kit = game().kit;
  Node group = kit.display.group();
  content.insert(group);
  group.at(kListX, y);
  const std::optional<MedalRow> medal = medalRow(place);
  Node bar;
  if (medal) {
    const std::string stem(medal->stem);
    if (place <= 2) {
      Node glow = placeImage(kit, group, "image/ui/ranking/light.png", -85, 0, 0.5);
      if (place == 1) {
        // Both lights of the first place make one full turn per second, from 0 to 360 and from 45
        // to 405, so each ends at the angle it began with and the loop shows no jump.
        repeatMotion(kit, glow, 1000, {.rotation = 360});
        Node second = placeImage(kit, group, "image/ui/ranking/light.png", -85, 0, 0.7);
        second.rotation(45);
        repeatMotion(kit, second, 1000, {.rotation = 405});
      } else {
        // The second place has a single light, which changes its size from 0.5 towards 0.3 instead
        // of turning.
        glow.rotation(45);
        repeatMotionB(kit, glow, 1000, {.xScale = 0.3, .yScale = 0.3});
      }
    }
    bar = placeImage(kit, group, "image/ui/ranking/" + stem + "_bar.png", 0, 0);
    // The bar is created after the lights and would cover them if it were not sent to the back of
    // the group.
    bar.toBack();
    placeImage(kit, group, "image/ui/ranking/" + stem + ".png", -85, 0);
    placeImage(kit, group, "image/ui/ranking/" + stem + "_mark.png", -85, -26, 0.4);
  } else {
    // Tall enough for a guild's square logo and a player's face, which overhung the thinner plate.
    bar = placeImage(kit, group, "image/ui/ranking/row_bar.png", 0, 0);
    drawPlace(kit, group, place, -85, 0);
  }
  // The name rides on the row's middle line, level with the face, so the plate holds no empty band above it.
  placeImage(kit, group, "image/ui/arena/name_bar.png", 35, 0);
  if (tab.guilds) {
    Node logo = setImage(kit, "image/document/skill_thum/" + row.guild.logo + ".png");
    group.insert(logo);
    logo.at(-40, 0).size(40, 40);
    flexibleLengthText(kit, group, row.guild.name, nameBytes, {.size = 11}).at(35, 0);
  } else {
    makeAvatar(kit, group, row.player.avatar, medal ? 50 : 45, {.card = row.player}).at(-40, 0);
    drawText(kit, group, row.player.name, {.size = 11}).at(35, 0);
  }
  // The row is copied into the handler because the list it came from is gone once the reply has
  // been drawn; the tab is kept by reference.
  push(kit, bar, [this, &tab, row] { rankDetailView(tab, row); }, {.pressEffect = false, .lifetime = visit()});
  return group;
}

// Asks for the profile that fits the tab. The popup opens when the reply arrives; any trouble
// shows a notice instead and leaves the list as it is.
void RankingScene::rankDetailView(const RankingTab& tab, const RankingRow& row) {
  Game& g = game();
  const auto refused = [&g](Trouble) { makeNoticeWindow(g.kit, g.text(text::requestFailed)); };
  if (tab.guilds) {
    g.asker.ask(
        GuildProfileAsk{.aid = playerAid(g), .gid = row.guild.id, .language = g.language.LangMaster}, visit(),
        [this](GuildInfo profile) { drawGuildProfile(profile); }, refused);
    return;
  }
  const auto show = [this](PlayerProfile profile) { drawPlayerProfile(profile); };
  // Both requests go to the same address and yield a PlayerProfile, so one handler draws either.
  // The grand one names another table and has its reply read with the grand flag.
  if (tab.key == "garena") {
    g.asker.ask(GrandProfileAsk{.aid = playerAid(g), .eid = row.player.mid}, visit(), show, refused);
  } else {
    g.asker.ask(PlayerProfileAsk{.aid = playerAid(g), .eid = row.player.mid}, visit(), show, refused);
  }
}

// No close button: a tap on the dim closes it.
Node RankingScene::openProfile(double height) {
  // One profile at a time: an earlier popup goes before profile_ is overwritten, as when a second
  // reply follows the first.
  profile_.remove();
  profile_ = openPopup(game().kit, popup_,
                       {.centre = {160, 230}, .size = {280, height}, .dimArea = DimArea::band, .lifetime = visit()});
  return profile_.window();
}

void RankingScene::drawGuildProfile(const GuildInfo& profile) {
  // The reply may come after final has removed the layers that the popup would go into.
  if (!root_.live()) return;
  Game& g = game();
  Toolkit& kit = g.kit;
  Node window = openProfile(200);
  Node logo = setImage(kit, "image/document/skill_thum/" + profile.logo + ".png");
  window.insert(logo);
  logo.at(65, 175).size(50, 50);
  flexibleLengthText(kit, window, profile.name, profile.flexText, {.size = 14}).at(185, 160);
  const TextOptions line{.size = 11};
  drawText(kit, window, g.text(text::guildIdLabel) + "：" + profile.gid, line).at(185, 185);
  // The lines under the name share one left edge, each label leading its value.
  constexpr double kLeft = 40;
  drawText(kit, window, g.text(text::rankLabel) + " : ", line).anchor(0, 0.5).at(kLeft, 215);
  // The digits start at a fixed x here, whereas the player's profile measures its label first.
  drawPlace(kit, window, profile.place, 110, 215, PlaceDigits{20, 0.5});
  drawText(kit, window, g.text(text::guildMasterLabel) + "：" + profile.masterName, line).anchor(0, 0.5).at(kLeft, 245);
  drawText(kit, window, g.text(text::guildMembersLabel) + "：" + profile.members, line).anchor(0, 0.5).at(kLeft, 265);
  drawText(kit, window, g.text(text::guildManifestLabel) + "：", line).anchor(0, 0.5).at(kLeft, 288);
  // Its lines begin where the label ends, whatever the label's language.
  drawText(kit, window, profile.manifest, {.size = 10, .outline = Outline::none, .boxWidth = 150}).at(180, 298);
}

// One layout serves both player profiles. The presence of teams makes it the grand one, with a
// taller window and three rows; wins, power and heroes are each drawn if the reply brought them.
void RankingScene::drawPlayerProfile(const PlayerProfile& profile) {
  if (!root_.live()) return;
  Game& g = game();
  Toolkit& kit = g.kit;
  const bool grand = profile.teams.has_value();
  Node window = openProfile(grand ? 300 : 200);
  // The window is centred on 230, so its upper edge lies at 80 when 300 high and at 130 when 200
  // high; the content is laid out from 20 or 10 points below that.
  const double top = grand ? 100 : 140;
  placeImage(kit, window, profile.vip ? "image/ui/mystatus/icon_vip.png" : "image/ui/mystatus/icon.png", 70, top + 30,
             0.3);
  Node face = setImage(kit, "image/document/avatar/avatar_" + std::to_string(profile.avatar) + ".png");
  window.insert(face);
  face.at(70, top + 30).scale(0.45);
  // The name and every line under it start at one edge beside the portrait, so they read as one column.
  constexpr double kLeft = 120;
  const TextOptions line{.size = 11};
  // Returns the text node so that a caller can measure it, as the rank line does to place its
  // digits.
  const auto left = [&](const std::string& text, const TextOptions& options, double y) {
    Node said = drawText(kit, window, text, options);
    said.anchor(0, 0.5).at(kLeft, y);
    return said;
  };
  left(profile.name, {.size = 14}, top + 5);
  left(g.text(text::levelLabel) + " : " + std::to_string(profile.lv), line, top + 28);
  const Node rank = left(g.text(text::rankLabel) + " : ", line, top + 50);
  // The digits follow the label's real width, which changes with the language: a label 40 points
  // wide puts them at 120 + 40 + 8 = 168.
  drawPlace(kit, window, profile.place, kLeft + rank.width() + 8, top + 50, PlaceDigits{20, 0.5});
  // The next free line, moved down for each optional line drawn. In the ordinary layout it starts
  // at 212.5; with wins and power it ends at 257.5 and the heroes stand at 279.5, while with
  // neither they stay at the minimum of 255.
  double y = top + 72.5;
  if (profile.wins) {
    left(g.text(text::winsLabel) + " : " + *profile.wins, line, y);
    y += 22.5;
  }
  if (profile.power) {
    left(g.text(text::power) + " : " + *profile.power, line, y);
    y += 22.5;
  }
  // Draws one team from x0 in steps of 37.5, so a row from 85 has its last place at 235. The typed
  // form is the smaller one for the three grand teams.
  const auto row = [&](const std::vector<HeroFace>& heroes, double rowY, double x0, bool typed) {
    for (int slot = 0; slot < kTeamSlots; ++slot) {
      const double x = x0 + 37.5 * slot;
      if (slot < static_cast<int>(heroes.size())) {
        const HeroFace& hero = heroes[static_cast<std::size_t>(slot)];
        // Stays empty when the row is untyped or no type lookup has been set; calling an unset
        // lookup would fail.
        std::optional<int> type;
        if (typed && kit.lookups->heroType) type = kit.lookups->heroType(hero.no);
        Thumbnail thumb = makeHeroThum(
            kit, window, hero.no, HeroThumbValues{.lv = hero.lv, .rank = hero.rank, .color = hero.color, .type = type});
        // At 36/50 a thumbnail of 50 points becomes 36 high, exactly the step between the grand
        // rows, so they meet without overlapping.
        thumb.group.at(x, rowY).scale(typed ? 36.0 / 50 : 0.7);
      } else {
        placeImage(kit, window, "image/ui/hero/equip_100.png", x, rowY, 0.35);
      }
    }
  };
  // The heroes stand under the last line, however many lines the profile holds.
  if (profile.heroes) row(*profile.heroes, std::max(top + 115, y + 22), 85, false);
  if (profile.teams) {
    // The rows stand at 230, 266 and 302, since top is 100 in this layout. Teams count from 0
    // here, the badge pictures from 1.
    for (std::size_t n = 0; n < 3; ++n) {
      const double rowY = top + 130 + 36.0 * static_cast<double>(n);
      placeImage(kit, window, "image/ui/grandArena/team" + std::to_string(n + 1) + ".png", 50, rowY, 0.4);
      row((*profile.teams)[n], rowY, 95, true);
    }
  }
}

// The call needs hm:: in front, as a plain payload would find this member function instead.
std::string GuildProfileAsk::payload() const {
  return hm::payload(
      {{"t", "guildInfo"}, {"mid", aid}, {"gid", escape(std::to_string(gid))}, {"lang", languageCode(language)}});
}

std::string PlayerProfileAsk::payload() const {
  return hm::payload({{"t", "ranking"}, {"mid", aid}, {"eid", escape(std::to_string(eid))}});
}

// Differs from the ordinary profile request in the value of "t" alone; aid is the asking player
// and eid the one looked up.
std::string GrandProfileAsk::payload() const {
  return hm::payload({{"t", "grandrank"}, {"mid", aid}, {"eid", escape(std::to_string(eid))}});
}

}  // namespace hm
