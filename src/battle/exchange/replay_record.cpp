/*
 * Turns a fight's set-up and souls into one JSON text and posts it when the kind yields a payload
 * for it; the reply is ignored, so a lost save goes unnoticed by the battle.
 */
#include "battle/exchange/replay_record.h"

#include "battle/exchange/battle_payloads.h"
#include "battle/view/battle_context.h"
#include "core/game.h"
#include "core/net/request_layer.h"
#include "core/player_fields.h"
#include "core/scene.h"

namespace hm {

Json replayRecord(const BattleSetup& setup, const Json& dragonSoul, const Json& dragonSoulEnemy) {
  Json enemies = Json::array();
  // Later waves are left out; with no wave at all "enemy" still goes out, as an empty array.
  if (!setup.enemyList.empty()) enemies = Json::arrayOf(setup.enemyList.front(), writeUnitEntry);
  Json record = Json::object({{"player", Json::arrayOf(setup.playerList, writeUnitEntry)}, {"enemy", enemies}});
  if (dragonSoul.isObject()) record.set("dragonSoul", dragonSoul);
  if (dragonSoulEnemy.isObject()) record.set("dragonSoulEnemy", dragonSoulEnemy);
  return record;
}

void saveReplayRecord(BattleContext& c) {
  // The set-up is read through c.battle, so a call before the fight exists ends here.
  if (!c.kind || !c.battle) return;
  Game& g = c.game;
  const std::string record = replayRecord(c.battle->setup, c.dragonSoul, c.dragonSoulEnemy).dump();
  const std::optional<std::string> payload =
      recordSavePayload(*c.kind, c.request, playerAid(g), c.settings.arenaReplayID, record, c.settings.ruleNo);
  if (!payload) return;
  g.requests.getDBdata(
      g.requests.scriptUrl(c.kind->phpFile_replay), *payload, [](const ReplyEvent&) {}, c.scene.visit());
}

}  // namespace hm
