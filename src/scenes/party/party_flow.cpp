// The screen's two ways out: the start, which checks the party, saves it and enters the battle (or, for a defence,
// is the save), and the back button, which saves a party with members and returns to the screen that opened this.
#include "base/numbers.h"
#include "core/loading_indicator.h"
#include "core/menu_calls.h"
#include "core/net/ask_calls.h"
#include "core/net/request_layer.h"
#include "core/player_fields.h"
#include "core/routes/battle.h"
#include "scenes/party/party_scene.h"
#include "scenes/party/party_store.h"
#include "story/play_story.h"

namespace hm {
namespace {

constexpr double kStoryCoverMs = 300;

}  // namespace

void PartyScene::pressStart() {
  if (!context_.terms.stage_type) return;
  const std::optional<int> mercenary = context_.mercenary ? std::optional<int>(context_.mercenary->no) : std::nullopt;
  if (const std::optional<TextId> refusal = startRefusal(context_.team.nowMember, mercenary, context_.terms.heroForce))
    return context_.notice(*refusal);
  if (context_.mercenary) return mercenaries_.openHire([this] { startPartyBattle(); });
  startPartyBattle();
}

void PartyScene::startPartyBattle() {
  Game& g = game();
  const PartyKindRow& kind = context_.kind();
  const std::string heroes = joinNumbers(context_.team.nowMember);
  const std::string souls = joinNumbers(context_.team.nowDragonSoul);
  const PartySaveAsk save{.aid = playerAid(g), .column = context_.referenceParty, .heroes = heroes, .souls = souls};
  if (!kind.endScene) {
    // A defence is stored and nothing more, so a save that failed keeps the player here with the old row.
    g.asker.ask(
        save, visit(),
        [this, heroes, souls](bool) {
          Game& g = game();
          (void)PartyRow::write(g.db, context_.referenceParty, heroes, souls);
          g.scenes.setView(context_.kind().backTo, NoPost{}, context_.kind().backSlide);
        },
        [this](Trouble) { context_.notice(text::requestFailed); });
    return;
  }
  g.scenes.loading().playFunc();
  makeMenu(g.menu, *this, MenuMode::del);
  (void)PartyRow::write(g.db, context_.referenceParty, heroes, souls);
  std::optional<Mercenary> hired;
  if (context_.mercenary) hired = Mercenary{.mid = context_.mercenary->mid, .no = context_.mercenary->no};
  const BattleRequest battle = battlePostFor(kind, context_.stage_no, context_.referenceParty, hired);
  // The battle goes on whatever the server made of the save.
  g.requests.getDBdata(
      g.requests.scriptUrl(PartySaveAsk::script), save.payload(),
      [this, battle](const ReplyEvent&) {
        Game& g = game();
        const auto enter = [this, battle] { game().scenes.setView(routes::mode_battle, battle); };
        if (context_.kind().kind != PartyKind::campaign) return enter();
        const int stage = toInt(context_.stage_no).value_or(0);
        if (!checkExistADV(*this, StoryTrigger::stage(stage, "campStart"))) return enter();
        g.scenes.loading().stopFunc();
        Node cover = g.kit.display.rect(-50, -50, 420, 580);
        cover.color({0, 0, 0, 255}).alpha(0.05);
        cover.onTouch([](const TouchEvent&) { return true; });
        // In the screen's own tree, under the story, and gone with the screen.
        context_.layers.root.insert(cover);
        g.kit.tweens.to(cover, {.alpha = 1},
                        {.time = kStoryCoverMs, .lifetime = visit(), .onComplete = [this, stage, enter] {
                           playStory(*this, StoryTrigger::stage(stage, "campStart"), enter);
                         }});
      },
      visit());
}

void PartyScene::pressBack() {
  Game& g = game();
  if (!context_.terms.stage_type) return;
  const PartyKindRow& kind = context_.kind();
  if (!context_.team.nowMember.empty()) {
    const std::string heroes = joinNumbers(context_.team.nowMember);
    const std::string souls = joinNumbers(context_.team.nowDragonSoul);
    (void)PartyRow::write(g.db, context_.referenceParty, heroes, souls);
    const PartySaveAsk save{.aid = playerAid(g), .column = context_.referenceParty, .heroes = heroes, .souls = souls};
    g.requests.getDBdata(g.requests.scriptUrl(PartySaveAsk::script), save.payload(), [](const ReplyEvent&) {});
  }
  if (kind.kind == PartyKind::campaign) {
    g.scenes.setView(routes::mode_battle_prepare, PrepareRequest{.kind = "campaign", .stage = context_.stage_no},
                     kind.backSlide);
    return;
  }
  g.scenes.setView(kind.backTo, NoPost{}, kind.backSlide);
}

}  // namespace hm
