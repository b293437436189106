// The campaign's verbs of new_campaign.php: the map and its lists, the events on it (the server records which the
// player has seen, and grants what the first seeing of one brings), story-only stages and the stage jump check.
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/strings.h"
#include "server/rules/campaign_progress.h"
#include "server/rules/grants.h"
#include "server/rules/player.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

constexpr std::size_t kCampaignPartySize = 5;

// A hero the story brings is seated in the campaign party while it has room, as the game seats her on its side.
void joinCampaignParty(Exchange& exchange, int mid, int hero) {
  SQLite::Statement read(exchange.db, "SELECT heroes FROM parties WHERE mid = ? AND kind = 'campaign'");
  read.bind(1, mid);
  if (!read.executeStep()) return;
  std::vector<std::string> members;
  for (const std::string& piece : split(read.getColumn(0).getString(), ","))
    if (!trim(piece).empty()) members.emplace_back(trim(piece));
  const std::string no = std::to_string(hero);
  if (members.empty() || members.size() >= kCampaignPartySize ||
      std::find(members.begin(), members.end(), no) != members.end())
    return;
  members.push_back(no);
  SQLite::Statement write(exchange.db, "UPDATE parties SET heroes = ? WHERE mid = ? AND kind = 'campaign'");
  write.bind(1, join(members, ","));
  write.bind(2, mid);
  write.exec();
}

// The game sends this when an event starts and again while it waits, so only the first send grants; a resend
// answers an empty list, which the game reads as nothing granted.
Reply eventSeen(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto event = exchange.request.number("adv");
  if (!event || *event <= 0) return refused("no such event");
  Json granted = Json::array();
  if (claimOnce(exchange, player->mid, "event", std::to_string(*event))) {
    for (const Json& entry : exchange.world.file("campaign")["productions"].items()) {
      if (entry["no"].int64(0) != *event) continue;
      for (const Json& hero : entry["heroes"].items()) {
        Json grant = grantHero(exchange, *player, hero.integer(0));
        if (grant["new"].integer(0) == 1) joinCampaignParty(exchange, player->mid, hero.integer(0));
        granted.push(std::move(grant));
      }
    }
  }
  return Json::object({{"Hero", granted}}).dump();
}

// The story of a story-only stage was read: the stage counts as cleared. Only an open stage whose selection story
// ends it, named with that story's row, is cleared.
Reply storyStageRead(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto stage = exchange.request.number("cno");
  const auto row = exchange.request.number("advid");
  if (!stage || !row) return refused("no stage named");
  const std::vector<Json>& triggers = exchange.world.file("stories")["triggers"].items();
  if (*row < 1 || static_cast<std::size_t>(*row) > triggers.size()) return refused("no such story row");
  const Json& trigger = triggers[static_cast<std::size_t>(*row - 1)];
  if (trigger["campno"].int64(0) != *stage || trigger["timing"].text("") != "campSelect" ||
      trigger["data"].dump().find("\"clear\"") == std::string::npos)
    return refused("not a story-only stage");
  const CampaignProgress progress = loadProgress(exchange.db, exchange.world, player->mid);
  if (!progress.open(exchange.world, static_cast<int>(*stage))) return refused("stage not open");
  claimOnce(exchange, player->mid, "storyStage", std::to_string(*stage));
  // Its row's stars light like a won stage's, so the list shows it done.
  recordStars(exchange.db, player->mid, static_cast<int>(*stage), 3);
  return Json::object({{"result", "ok"}}).dump();
}

// Whether a quest or a source may send the player to the stage.
Reply stageJumpCheck(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto stage = exchange.request.number("cid");
  const CampaignProgress progress = loadProgress(exchange.db, exchange.world, player->mid);
  if (!stage || !progress.open(exchange.world, static_cast<int>(*stage))) return std::string("closed");
  return std::string("ok");
}

}  // namespace

Reply newCampaign(Exchange& exchange) {
  static constexpr std::array kVerbs{
      Verb{"advend", eventSeen},    Verb{"prepare", stagePrepare},    Verb{"info", nodeStages},
      Verb{"map", chapterMap},      Verb{"chapterName", chapterName}, Verb{"allChap", allChapters},
      Verb{"spinoff", spinoffList}, Verb{"advclear", storyStageRead}, Verb{"opencheck", stageJumpCheck}};
  return dispatch(exchange, "t", kVerbs);
}

}  // namespace hm::server::scripts
