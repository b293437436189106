/*
 * Runs the stage screen from the posted request to the choice of a party. init fills context_,
 * builds the layers and calls askStage; the reply reaches showStageInfo, which rebuilds what
 * depends on the record; pressStart then judges the start against that record and the player's
 * current values. context_ is the state shared with the raid and elite retry parts, and its
 * refresh lets them reload the record without knowing the scene. Stage requests are bound to
 * visit().
 */
#include "battle/prepare/prepare_scene.h"

#include "battle/prepare/stage_checks.h"
#include "battle/prepare/stage_view.h"
#include "core/audio/scene_music.h"
#include "core/hooks.h"
#include "core/menu_calls.h"
#include "core/net/ask_calls.h"
#include "core/player_fields.h"
#include "core/routes/guild.h"
#include "core/routes/party.h"
#include "core/scene_calls.h"
#include "core/session_fields.h"
#include "core/ui/announcement.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/text.h"
#include "core/ui/toast.h"
#include "core/ui/toolkit_base.h"
#include "core/wallet.h"
#include "panels/vip_sales.h"

namespace hm {
namespace {

constexpr std::string_view kMusicKey = "battlePrepare";

}  // namespace

LifetimeId PrepareContext::visit() const { return scene.visit(); }

void PrepareContext::notice(const std::string& text, double width) const {
  makeNoticeWindow(game.kit, text, {.width = width, .height = 40});
}

void PrepareContext::offerVip(const std::string& text, int level) {
  VipSalesOptions options{.lifetime = visit()};
  // The way to the merit pages is given to the window only when the hook is set, so an unset hook
  // is never called.
  if (game.hooks.vipMerits) options.onMerits = [this, level] { game.hooks.vipMerits(scene, level); };
  makeVipSales(game.kit, game.scenes.layers().front_message, text, level, std::move(options));
}

// Without the hook the call does nothing, so a caller that needs to tell the player something has
// to do so itself, as offerStamina does before it opens its shop.
void PrepareContext::openGemShop() {
  if (game.hooks.gemCharge) game.hooks.gemCharge(scene);
}

void PrepareContext::openStaminaShop() {
  if (game.hooks.staminaCharge) game.hooks.staminaCharge(scene);
}

void PrepareContext::offerStamina() {
  // The refill's window stands in the middle of the screen from about y 150 down; the notice keeps above it.
  constexpr double kAboveTheOffer = 126;
  makeNoticeWindow(game.kit, game.text(text::staminaShort), {.y = kAboveTheOffer, .height = 40});
  openStaminaShop();
}

// elite_ keeps a reference to context_, so it sees the layers and the stage record that init and
// showStageInfo fill in later.
PrepareScene::PrepareScene(Game& game, PrepareHooks hooks)
    : Scene(game),
      context_{.game = game, .scene = *this, .hooks = std::move(hooks)},
      raids_(context_),
      elite_(context_) {}

PrepareScene::~PrepareScene() = default;

void PrepareScene::init(const Post& post) {
  Game& g = game();
  checkBGM(g.bgm, sessionAppMasters(g), kMusicKey);
  PrepareRequest request;
  // A post of another type leaves the default request in place, and the screen still opens.
  if (const auto* given = std::get_if<PrepareRequest>(&post)) request = *given;
  // An unknown kind is treated as a campaign stage. This must come before `mini` and the back
  // key's route, which both depend on the kind.
  context_.stage_type = stageKindNamed(request.kind).value_or(StageKind::campaign);
  context_.stage_no = request.stage;
  context_.mini = context_.stage_type == StageKind::campaign && request.mini;
  context_.rules = request.rules;

  makeMenu(g.menu, *this, MenuMode::set);
  setupBackKey(g.menu, *this, BackButtonMode::set, fallbackRoute(context_.stage_type));

  Toolkit& kit = g.kit;
  PrepareLayers& layers = context_.layers;
  layers.root = kit.display.group();
  g.scenes.layers().camera.insert(layers.root);
  kit.display.addGroups(layers.root, {&layers.bgGroup, &layers.infoGroup, &layers.countGroup, &layers.raidGroup,
                                      &layers.hukiGroup, &layers.popupGroup});
  layers.bgGroup.insert(setImage(kit, "image/ui/general/base.png").at(160, 240).scale(0.5));
  // The stage number is read when refresh is called, not now. showStageInfo replaces it with the
  // record's own number, so a refresh follows the last record shown rather than the first request.
  context_.refresh = [this] {
    Game& g = game();
    g.asker.ask(CampaignStageAsk{.aid = playerAid(g), .stage = context_.stage_no}, visit(),
                [this](StageInfo stage) { showStageInfo(std::move(stage)); }, {}, {.retries = 5});
  };
  askStage();
}

void PrepareScene::final() {
  // The raids are ended while their layers still exist; removing the root comes second.
  raids_.end();
  if (context_.layers.root) context_.layers.root.remove();
}

void PrepareScene::askStage() {
  Game& g = game();
  const int aid = playerAid(g);
  const std::string& stage = context_.stage_no;
  // Shared by the kinds that need no special answer. The empty braces after it in the calls are
  // the place of the trouble handler, which is given just for the guild defence.
  const auto show = [this](StageInfo info) { showStageInfo(std::move(info)); };
  const AskOptions retries{.retries = 5};
  switch (context_.stage_type) {
    case StageKind::campaign:
      return g.asker.ask(CampaignStageAsk{.aid = aid, .stage = stage, .mini = context_.mini}, visit(), show, {},
                         retries);
    case StageKind::challenge:
      return g.asker.ask(ChallengeStageAsk{{.aid = aid, .stage = stage}}, visit(), show, {}, retries);
    case StageKind::trial: return g.asker.ask(TrialStageAsk{{.aid = aid, .stage = stage}}, visit(), show, {}, retries);
    case StageKind::timeRift:
      return g.asker.ask(RiftStageAsk{{.aid = aid, .stage = stage}}, visit(), show, {}, retries);
    // With no record, context_.stage stays empty and no start button is drawn.
    case StageKind::crusade: return;  // no stage record exists: the backdrop and the way back
    case StageKind::guildDefense: {
      // Both callbacks below copy this, because they run after askStage has returned.
      const auto leave = [this](TextId notice) {
        context_.notice(game().text(notice));
        game().scenes.setView(routes::mode_guild);
      };
      return g.asker.ask(
          GuildDefenseStageAsk{{.aid = aid, .stage = stage}}, visit(),
          [this, leave](GuildDefenseStage reply) {
            if (reply.refusal) return leave(*reply.refusal);
            showStageInfo(std::move(reply.info));
          },
          [this, leave](Trouble trouble) {
            // A network failure is reported and the screen stays; other troubles lead back to the
            // guild with a notice.
            if (trouble == Trouble::network) return game().asker.tell(trouble);
            leave(text::requestFailed);
          });
    }
  }
}

void PrepareScene::showStageInfo(StageInfo stage) {
  PrepareLayers& layers = context_.layers;
  // A reply may arrive once the layers are gone, and then there is nothing to draw into.
  if (!layers.infoGroup.live()) return;
  // Both groups are emptied first, so a refresh replaces the old drawing instead of stacking on
  // it.
  layers.infoGroup.allDelete();
  layers.hukiGroup.allDelete();
  context_.stage_no = stage.stageno;
  context_.raidTickets = stage.raidcnt;
  // A copy is kept because pressStart and the elite retry read the record long after this call has
  // ended.
  context_.stage = stage;

  const StageLayout layout = stageLayout(stage);
  drawStageHeader(context_, stage, layout);
  if (stage.elite()) elite_.drawChances(stage, layout.levelY);
  drawStageLists(context_, stage, layout);
  // The raid panel needs a campaign stage, three stars and no mini stage; with two stars it is
  // left out.
  if (context_.stage_type == StageKind::campaign && stage.star >= 3 && !stage.mini()) raids_.drawPanel(stage);
  drawStartButton(stage);
}

void PrepareScene::drawStartButton(const StageInfo& stage) {
  Toolkit& kit = game().kit;
  Node info = context_.layers.infoGroup;
  Node start = setImage(kit, "image/ui/stage_info/qe_startbutton.png", Localised::game());
  info.insert(start);
  start.at(268, 397).scale(0.5);
  push(kit, start, [this] { pressStart(); }, {.lifetime = visit()});
  info.insert(setImage(kit, "image/ui/general/icon_stamina.png").at(250, 362).scale(0.34));
  drawText(kit, info, std::to_string(stage.stamina), {.size = 15, .outline = Outline::full}).at(280, 362);
}

void PrepareScene::pressStart() {
  if (!context_.stage) return;
  Game& g = game();
  // Stamina, level and VIP level are read at the press, so a refill bought on this screen counts
  // at once.
  const StartVerdict verdict =
      startVerdict(*context_.stage, context_.stage_type, context_.rules,
                   {.stamina = playerWallet(g).stamina, .level = playerLevel(g), .vipLv = playerVipLv(g)});
  if (verdict.offerStamina) return context_.offerStamina();
  if (verdict.notice) return context_.notice(g.text(*verdict.notice, verdict.arguments), verdict.noticeWidth);
  // Reached when the verdict holds neither a stamina offer nor a notice; startVerdict must have
  // set `party` in that case, as it is dereferenced here.
  g.scenes.setView(routes::mode_set_party, *verdict.party, Slide::right);
}

}  // namespace hm
