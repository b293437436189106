/*
 * Draws the frame and header of the guild war screen and keeps them in step with the server. init
 * builds the layers and calls reloadWar, which clears them and asks for the status. The reply
 * fills status_ and only then draws, because drawWarFrame and drawPairing read *status_ without
 * checking it. A countdown that reaches zero calls reloadWar again, so the screen follows the
 * war's phases by asking afresh. After the drawing, keyFileStep compares the stored record with
 * the new status and may lead to the victory production.
 */
#include "scenes/guild/war_scene.h"

#include "core/audio/scene_music.h"
#include "core/game.h"
#include "core/menu_calls.h"
#include "core/navigation_marks.h"
#include "core/net/ask_calls.h"
#include "core/player.h"
#include "core/player_fields.h"
#include "core/routes/guild.h"
#include "core/routes/home.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/store/key_files.h"
#include "core/ui/announcement.h"
#include "core/ui/countdown.h"
#include "core/ui/digits.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "core/ui/windows.h"
#include "rules/rule_help.h"
#include "scenes/guild/guild_front.h"
#include "scenes/guild/guild_rules.h"
#include "scenes/guild/guild_troubles.h"

namespace hm {
namespace {

constexpr std::string_view kMusicKey = "gvg";
constexpr std::string_view kButtonCase = "gvg";
// The key file that holds the guild and the match the player last saw here.
constexpr std::string_view kWarLog = "gvglog";
constexpr std::string_view kButton = "image/ui/general/button_120x40.png";

}  // namespace

GvgScene::GvgScene(Game& game) : Scene(game) {}

GvgScene::~GvgScene() = default;

void GvgScene::init(const Post&) {
  Game& g = game();
  setButtonCase(g.navigation, std::string(kButtonCase));
  setupBackKey(g.menu, *this, BackButtonMode::set, routes::mode_home);
  checkBGM(g.bgm, sessionAppMasters(g), kMusicKey);
  layers_.gameGroup = g.kit.display.group();
  g.scenes.layers().camera.insert(layers_.gameGroup);
  g.kit.display.addGroups(layers_.gameGroup,
                          {&layers_.bgGroup, &layers_.pairingGroup, &layers_.teamGroup, &layers_.resultGroup,
                           &layers_.heroGroup, &layers_.detailGroup, &layers_.productionGroup, &layers_.popupGroup});
  // Every touch stops here; what the screen offers answers taps.
  layers_.gameGroup.onTouch([](const TouchEvent&) { return true; });
  help_ = std::make_unique<RuleHelp>(g.kit, g.asker, g.scenes.layers().front_message, visit());
  guildClass_ = 0;
  reloadWar();
}

// Cancels the countdown before the layers go. Removing gameGroup takes the layers that init nested
// inside it along.
void GvgScene::final() {
  Game& g = game();
  if (openTime_) g.kit.tweens.cancel(*openTime_);
  openTime_.reset();
  setButtonCase(g.navigation, std::string());
  if (help_) help_->close();
  if (layers_.gameGroup) layers_.gameGroup.remove();
}

void GvgScene::notice(TextId text, const std::vector<std::string>& values) {
  const std::string words = game().text(text, values);
  // The window grows with the line breaks in the text: two breaks mean three lines, so the height
  // is 24 + 18 * 3 = 78. Lines that wrap for lack of width are not counted.
  const auto lines = static_cast<double>(std::count(words.begin(), words.end(), '\n') + 1);
  makeNoticeWindow(game().kit, words, {.width = 260, .height = 24 + 18 * lines});
}

void GvgScene::reloadWar() {
  for (Node layer : {layers_.bgGroup, layers_.pairingGroup, layers_.teamGroup, layers_.resultGroup, layers_.heroGroup,
                     layers_.detailGroup, layers_.productionGroup}) {
    if (layer.live()) layer.allDelete();
  }
  // The countdown text stood in pairingGroup, which has just been emptied, so its handle is
  // dropped too.
  openTimeText_ = {};
  loadWarStatus();
}

void GvgScene::loadWarStatus() {
  Game& g = game();
  g.asker.ask(
      WarCheckAsk{.aid = playerAid(g)}, visit(),
      [this](GuildWarStatus status) {
        if (!layers_.gameGroup.live()) return;
        status_ = std::move(status);
        // reloadWar has emptied these already, but a countdown that is still running can write
        // into pairingGroup before the reply comes, and two overlapping replies would draw on top
        // of each other.
        for (Node layer : {layers_.bgGroup, layers_.pairingGroup, layers_.teamGroup}) layer.allDelete();
        drawWarFrame();
        drawPairing();
        drawBattleLines();
        guildClass_ = status_->guildclass;
        keyFileStep();
      },
      [this](Trouble trouble) {
        if (trouble == Trouble::network) return game().asker.tell(trouble);
        notice(text::requestFailed);
      },
      {.readsRefusals = true});
}

void GvgScene::drawWarFrame() {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node bg = layers_.bgGroup;
  if (!bg.live()) return;
  placeImage(kit, bg, "image/document/map/c2-1.png", 160, 240);
  Node veil = kit.display.rect(0, 0, 320, 480);
  veil.color({8, 10, 24, 255}).alpha(0.55);
  bg.insert(veil);
  // The countdown line stands in the window's top band, clear of the pairing plate, and the plate reaches down far
  // enough to hold both guilds' names.
  makeGeneralWindow(kit, bg, 160, 232, 312, 392, {.color = {20, 24, 40, 250}});
  if (status_->showsWar()) placeImage(kit, bg, "image/ui/gvg/vsbase.png", 160, 100).scale(0.5, 0.55);
  struct Link {
    TextId label;
    double x;
    double size;
    std::function<void()> run;
  };
  const std::vector<Link> links{
      {text::helpButton, 48, 10, [this] { help_->makeHelpView("gvg", playerAid(game())); }},
      {text::rankingTitle, 124, 10, [this] { game().scenes.setView(routes::mode_ranking, RankingPost{.def = "gvg"}); }},
      {text::guildChat, 200, 10, [this] { game().scenes.setView(routes::mode_guild, GuildPost{.def = "chat"}); }},
      {text::warLastWar, 276, 8, [this] { askLastBattle(); }},
  };
  // Each handler keeps its own copy of run, since links is gone by the time a button is tapped.
  // The centres are 76 apart and a 120-wide button at 0.6 is 72 wide, which leaves 4 between
  // neighbours.
  for (const Link& link : links) {
    Node holder = kit.display.group();
    bg.insert(holder);
    holder.at(link.x, 158);
    makeGeneralButton(kit, holder, kButton, {0, 0}, g.text(link.label),
                      {.size = link.size, .xScale = 0.6, .yScale = 0.6});
    push(kit, holder, [run = link.run] { run(); }, {.lifetime = visit()});
  }
}

void GvgScene::drawPairing() {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node header = layers_.pairingGroup;
  if (!header.live()) return;
  const GuildWarStatus& s = *status_;
  // With no war to show, the server's text is the whole header, and no countdown is started from
  // here.
  if (!s.showsWar()) {
    drawText(kit, header, s.text, {.size = 12, .boxWidth = 270, .align = TextAlign::center}).at(160, 96);
    return;
  }
  drawText(kit, header, s.type, {.size = 12, .color = color::yellow, .outline = Outline::full}).at(160, 70);
  if (s.limit) startCountdown(*s.limit);
  // The player's guild stands on the left whichever side it has. If sideA() is true it gets the
  // defending badge and the other guild the attacking one; if false, the reverse.
  if (s.myGuild) {
    drawGuildSide(true, s.myGuild->logo, g.player.guildName, s.myRank, s.sideA());
  }
  if (s.enemyGuild) {
    drawGuildSide(false, s.enemyGuild->logo, s.enemyGuild->name, s.enemyGuild->rankGvG, !s.sideA());
  }
  placeImage(kit, header, "image/ui/gvg/vs.png", 160, 106);
}

void GvgScene::drawGuildSide(bool left, const std::string& logo, const std::string& name, const std::string& rank,
                             bool defending) {
  Game& g = game();
  Toolkit& kit = g.kit;
  Node header = layers_.pairingGroup;
  // Both halves mirror around x = 160: the logos stand 114 from it, the ranks 50.
  const double logoX = left ? 46 : 274, rankX = left ? 110 : 210;
  placeGuildLogo(kit, header, logo, logoX, 100, 55);
  flexibleLengthText(kit, header, name, 23, {.size = 9, .outline = Outline::full}).at(logoX, 136);
  placeImage(kit, header, defending ? "image/ui/gvg/def.png" : "image/ui/gvg/atk.png", rankX, 84, 0.4);
  drawText(kit, header, g.text(text::rankLabel), {.size = 9, .outline = Outline::full}).at(rankX, 102);
  drawNumOld(kit, header, rank.empty() ? "0" : rank, rankX, 120, {.prefix = "class_", .spacing = 14, .scale = 0.45});
}

// Shows the time at once, then counts down locally, one step a second. A limit of 3 draws 3, 2, 1
// and reloads on the third tick; a limit of zero or less is drawn as 0 and reloads on the first
// tick.
void GvgScene::startCountdown(std::int64_t limit) {
  Game& g = game();
  Toolkit& kit = g.kit;
  const TextId label = status_->phase() == WarPhase::battle ? text::warUntilEnd : text::warUntilNext;
  const auto draw = [this, label](std::int64_t count) {
    if (!layers_.pairingGroup.live()) return;
    if (openTimeText_.live()) openTimeText_.remove();
    const std::string words =
        game().text(label) + " " + makeCountDown(game().kit, static_cast<double>(std::max<std::int64_t>(count, 0)));
    openTimeText_ =
        drawText(game().kit, layers_.pairingGroup, words, {.size = 10, .outline = Outline::full}).at(160, 46);
  };
  draw(limit);
  if (openTime_) kit.tweens.cancel(*openTime_);
  openTimeCount_ = limit;
  openTime_ = kit.tweens.every(
      1000,
      [this, draw] {
        --openTimeCount_;
        if (openTimeCount_ > 0) return draw(openTimeCount_);
        if (openTime_) game().kit.tweens.cancel(*openTime_);
        // Cleared before the reload, so that the countdown started by the next reply finds no
        // finished timer to cancel.
        openTime_.reset();
        reloadWar();
      },
      0, visit());
}

void GvgScene::keyFileStep() {
  const GuildWarStatus& s = *status_;
  // The record is keyed on the war id and the guild id; without both, neither the file nor the
  // last war is touched.
  if (!s.id || !s.myGuild || s.myGuild->id == 0) return;
  Game& g = game();
  // The qualifier is needed: inside the class the plain name would find this member instead of the
  // free function.
  const KeyFileStep step = hm::keyFileStep(g.keys.dataLoadSys(kWarLog, KeyScope::perServer), *s.id, s.myGuild->id);
  // Saved before the request below goes out, so the record stands whatever becomes of that reply.
  if (step.write) (void)g.keys.dataSaveSys(kWarLog, *step.write, KeyScope::perServer);
  if (!step.askLastWar) return;
  g.asker.ask(WarLastBattleAsk{.aid = playerAid(g)}, visit(),
              [this](LastWarResult lastWar) {
                if (!lastWar.error && warOutcome(lastWar.result, lastWar.sideA()).won) playVictoryProduction(lastWar);
              },
              failedNotice(g.asker), {.readsRefusals = true});
}

}  // namespace hm
