/*
 * Asks the server for a battle's start and gathers the fighters before handing a finished
 * BattleSetup to begin_. start posts the request, onStart reads the reply into the settings and
 * setup_, and loadUnits either takes the fighters from a replay's record or sends one request per
 * planned unit. onUnit files each reply in its slot and counts pending_ down; at zero handOver
 * builds the lists. prepare has to come before start, since it resets the settings that the reply
 * then fills. A failure on the way ends in failedStart or nothingToField, and begin_ is then not
 * called.
 */
#include "battle/exchange/start_exchange.h"

#include <algorithm>

#include "battle/exchange/battle_payloads.h"
#include "battle/exchange/start_apply.h"
#include "battle/view/battle_context.h"
#include "core/audio/bgm_player.h"
#include "core/game.h"
#include "core/loading_indicator.h"
#include "core/navigation.h"
#include "core/net/request_layer.h"
#include "core/player_fields.h"
#include "core/scene.h"
#include "core/scene_calls.h"
#include "core/store/table_calls.h"
#include "core/ui/message_box.h"
#include "core/ui/toolkit_base.h"
#include "text/ids.h"

namespace hm {
namespace {

// The opening battle's cover: black, past every edge, until the first wave's story has begun.
constexpr double kCoverMargin = 50;

// A failed query and a missing row both give nothing, which loadUnits treats as a party that
// cannot be fielded.
std::optional<std::string> partyColumnValue(const TableCalls& db, const std::string& column) {
  Result<std::optional<Json>> row =
      db.selectOne(Query{.table = "parties", .columns = {column}, .where = {{"id = ?", {Json(1)}}}});
  if (!row || !*row) return std::nullopt;
  return (**row)[column].text();
}

}  // namespace

StartExchange::StartExchange(BattleContext& context, std::function<void(BattleSetup)> begin)
    : c_(context), begin_(std::move(begin)) {}

void StartExchange::prepare() {
  Game& g = c_.game;
  g.navigation.backKeyActive = false;
  g.navigation.backStack.reset();
  g.navigation.buttonCase = std::string();
  g.navigation.touchEff = false;
  c_.settings = startingSettings(c_.kind);
  if (isOpening(c_.request)) {
    c_.openingCover = g.kit.display.rect(-kCoverMargin, -kCoverMargin, 320 + 2 * kCoverMargin, 480 + 2 * kCoverMargin);
    c_.openingCover.color({0, 0, 0, 255});
    c_.layers.resultGroup.insert(c_.openingCover);
    // The first wave's story begins in silence.
    g.bgm.free();
  } else {
    g.bgm.stop(0);
  }
}

// Puts back only these two flags; the back stack and button case that prepare cleared stay
// cleared.
void StartExchange::restore() {
  c_.game.navigation.backKeyActive = true;
  c_.game.navigation.touchEff = true;
}

void StartExchange::start() {
  Game& g = c_.game;
  // onStart and loadUnits dereference c_.kind without a test and rely on this one.
  if (!c_.kind || c_.kind->phpFile.empty()) return failedStart();
  g.scenes.loading().playFunc();
  g.requests.getDBdata(
      g.requests.scriptUrl(c_.kind->phpFile), startPayload(*c_.kind, c_.request, playerAid(g)),
      [this](const ReplyEvent& reply) {
        if (!reply.arrived()) return failedStart();
        onStart(reply.response);
      },
      c_.scene.visit());
}

void StartExchange::onStart(const std::string& reply) {
  Game& g = c_.game;
  const BattleKind& kind = *c_.kind;
  // Checked before the reply is parsed, because a stamina refusal has its own message and leads
  // home instead of taking the failure path.
  if (refusedForStamina(reply)) {
    g.scenes.loading().stopFunc();
    return messageThen(text::battleNoStamina, [this] { c_.game.scenes.setViewWhenFree(routes::mode_home); });
  }
  start_ = readBattleStart(reply, kind.start != StartForm::replay, kind.start == StartForm::guildWar);
  if (!start_) return failedStart();
  applyStart(*start_, kind, c_.request, playerAid(g), c_.settings, setup_);
  c_.dragonSoul = start_->dragonSoul.value_or(Json());
  c_.dragonSoulEnemy = start_->dragonSoulEnemy.value_or(Json());
  if (isOpening(c_.request)) {
    g.bgm.free();
  } else {
    g.bgm.loadPlay("bgm/" + c_.settings.musicStem + ".wav", 0);
  }
  loadUnits();
}

void StartExchange::loadUnits() {
  Game& g = c_.game;
  const BattleKind& kind = *c_.kind;
  if (kind.start == StartForm::replay) {
    std::optional<ReplayUnits> units = readReplayUnits(start_->replayData.value_or(""));
    if (!units) return nothingToField();
    setup_.playerList = std::move(units->players);
    setup_.enemyList = {std::move(units->enemies)};
    // The record's souls are shown, not applied again: its entries carry them.
    BattleSetup souls;
    // applyStart serves here just to turn the record's JSON into soul slots. The rest of what it
    // writes comes from a nearly empty start, so it goes into throw-away copies and not over the
    // real clock, backgrounds and rule.
    BattleSettings unused = c_.settings;
    applyStart(BattleStart{.dragonSoul = units->dragonSoul, .dragonSoulEnemy = units->dragonSoulEnemy}, kind,
               c_.request, playerAid(g), unused, souls);
    // A record without this soul leaves what the start reply gave.
    if (units->dragonSoul.isObject()) {
      setup_.ownSouls = souls.ownSouls;
      c_.dragonSoul = units->dragonSoul;
    }
    if (units->dragonSoulEnemy.isObject()) {
      setup_.enemySouls = souls.enemySouls;
      c_.dragonSoulEnemy = units->dragonSoulEnemy;
    }
    return handOver();
  }
  std::vector<std::string> partyNos;
  if (kind.start != StartForm::guildWar) {
    const std::optional<std::string> column = partyColumn(kind, c_.request);
    const std::optional<std::string> value = column ? partyColumnValue(g.db, *column) : std::nullopt;
    std::optional<std::vector<std::string>> numbers =
        value ? partyNumbers(*value, kind.start == StartForm::grandArena, c_.request.wave.value_or(1)) : std::nullopt;
    // No column, no stored value and an unreadable one all end here, before any unit is asked for.
    if (!numbers) return nothingToField();
    partyNos = std::move(*numbers);
  }
  plan_ = planUnits(kind, c_.request, playerAid(g), *start_, partyNos);
  if (!plan_) return failedStart();
  // applyStart took the guest from the reply; the plan's number replaces it, in both records so
  // that they agree.
  c_.settings.guestNo = plan_->guestNo;
  setup_.guestNo = plan_->guestNo;
  // Replies may come in any order, so each fighter has a slot by its place, empty until its reply
  // arrives.
  own_.assign(static_cast<std::size_t>(plan_->ownCount), std::nullopt);
  waves_.clear();
  for (const auto& wave : start_->waveMaster->waves) waves_.emplace_back(wave.size());
  pending_ = static_cast<int>(plan_->asks.size());
  for (const UnitAsk& ask : plan_->asks) send(ask);
}

void StartExchange::send(UnitAsk ask) {
  Game& g = c_.game;
  std::string payload = ask.payload;
  g.requests.getDBdata(
      g.requests.scriptUrl("heropage.php"), std::move(payload),
      [this, ask = std::move(ask)](const ReplyEvent& reply) {
        // Other asks may still be under way when one fails; their replies are dropped here, so
        // none fills a slot or sends the guest's follow-up.
        if (failed_) return;
        if (!reply.arrived()) return failedStart();
        onUnit(ask, reply.response);
      },
      c_.scene.visit());
}

void StartExchange::onUnit(const UnitAsk& ask, const std::string& reply) {
  std::optional<Json> record = readUnitRecord(reply);
  if (!record) return failedStart();
  if (ask.role == UnitRole::guestBase) {
    // The guest comes at the strength of the player's own hero; its ask takes this one's place.
    send(guestAsk(playerAid(c_.game), plan_->guestNo, *record));
    // pending_ stays as it is, since the base and the guest together count as one ask. With 8
    // fighters and one guest base it starts at 9, though 10 replies come in.
    return;
  }
  const bool guildWar = c_.kind->start == StartForm::guildWar;
  const WaveEnemy* enemy = nullptr;
  if (ask.role == UnitRole::enemy) {
    // Waves and places count from 1, the vectors from 0: wave 2, place 3 is waves[1][2].
    enemy = &start_->waveMaster->waves[static_cast<std::size_t>(ask.wave - 1)][static_cast<std::size_t>(ask.place - 1)];
  }
  Result<UnitEntry> entry = makeUnitEntry(fighterRecord(std::move(*record), ask, enemy, guildWar));
  if (!entry) return failedStart();
  switch (ask.role) {
    case UnitRole::own: own_[static_cast<std::size_t>(ask.place - 1)] = std::move(*entry); break;
    case UnitRole::enemy:
      waves_[static_cast<std::size_t>(ask.wave - 1)][static_cast<std::size_t>(ask.place - 1)] = std::move(*entry);
      break;
    default: guest_ = std::move(*entry); break;
  }
  if (--pending_ == 0) handOver();
}

void StartExchange::handOver() {
  // A replay has no plan; loadUnits has filled both lists already.
  if (plan_) {
    setup_.playerList.clear();
    // The slots are dereferenced untested, so the plan must ask for each own place and each enemy
    // once. The guest is placed after the own fighters.
    for (auto& entry : own_) setup_.playerList.push_back(std::move(*entry));
    if (guest_) setup_.playerList.push_back(std::move(*guest_));
    setup_.enemyList.clear();
    for (auto& wave : waves_) {
      std::vector<UnitEntry>& enemies = setup_.enemyList.emplace_back();
      for (auto& entry : wave) enemies.push_back(std::move(*entry));
    }
  }
  c_.game.scenes.loading().stopFunc();
  // setup_ is moved out here and must not be read afterwards.
  begin_(std::move(setup_));
}

// Several asks can fail one after another; the flag lets only the first show a message. c_.kind is
// tested again below because start comes here without one too.
void StartExchange::failedStart() {
  if (failed_) return;
  failed_ = true;
  Game& g = c_.game;
  if (c_.kind && c_.kind->start == StartForm::guildWar) {
    g.scenes.loading().stopFunc();
    return messageThen(text::battleGuildWarUnavailable, [this] { c_.leave(); });
  }
  g.scenes.loading().stopFunc();
  g.requests.NetworkErrorMessage();
}

void StartExchange::nothingToField() {
  failed_ = true;
  c_.game.scenes.loading().stopFunc();
  messageThen(text::networkError, [this] { c_.game.scenes.setViewWhenFree(routes::mode_home); });
}

void StartExchange::messageThen(TextId text, std::function<void()> then) {
  Game& g = c_.game;
  // The closing actions hold a bare this, so the message is bound to the scene's visit.
  makeMessage(g.kit, g.scenes.layers().front_message, {MessagePage{.text = g.text(text)}},
              {.onClose = std::move(then), .lifetime = c_.scene.visit()});
}

}  // namespace hm
