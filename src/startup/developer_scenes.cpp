/*
 * Runs three developer scenes that each build their nodes under one group in the camera layer and
 * drop that group on leaving. makeGroup has to come first in init, since buttons go into the group
 * it makes. The request test sends prepared payloads and keeps the replies as text lines, while
 * the battle test saves a party and waits for the reply before it shows its start button. Button
 * handlers and replies that use the scene are registered with visit() as their lifetime.
 */
#include "startup/developer_scenes.h"

#include <cstdio>

#include "base/json.h"
#include "core/game.h"
#include "core/net/payload.h"
#include "core/net/request_layer.h"
#include "core/net/wire_form.h"
#include "core/player_fields.h"
#include "core/routes/battle.h"
#include "core/routes/campaign.h"
#include "core/scene_calls.h"
#include "core/ui/announcement.h"
#include "core/ui/pictures.h"
#include "core/ui/push.h"
#include "core/ui/toolkit_base.h"
#include "platform/platform.h"
#include "startup/first_party.h"
#include "text/ids.h"

namespace hm {
namespace {

constexpr std::string_view kSmallButton = "image/ui/general/button_120x40.png";

}  // namespace

std::vector<DeveloperRequest> developerRequests(int aid) {
  const std::string mid = std::to_string(aid);
  // Escaped before it is joined in by hand below, where & and @ separate the fields.
  const std::string kills = escape(R"({"10001":1,"10002":1})");
  // An empty list of items won travels as "null".
  const std::string clear = payload({{"t", "clear"}, {"mid", mid}}) + "&edata@" + kills + "&idata@null" +
                            "&pt1@10001-80-50" + "&en1@10002-0-50&en2@10001-0-50";
  // The account number is the only part that varies; stages, units and counts are fixed.
  return {
      {text::devCrusadeStart, {50, 50}, "crusade.php", payload({{"t", "start"}, {"mid", mid}, {"cid", "466"}})},
      {text::devCrusadeClear, {120, 50}, "crusade.php", clear},
      {text::devCrusadeChest, {190, 50}, "crusade.php", payload({{"t", "treasure"}, {"mid", mid}, {"stage", "2"}})},
      {text::devGrandArenaCheck, {50, 90}, "grandArena.php", payload({{"t", "coin"}, {"mid", mid}})},
  };
}

// Removing the group takes down everything init and later replies have put under it.
void DeveloperScene::final() {
  game().platform.device.setIdleTimer(true);
  group_.remove();
}

// The group is kept as well as returned: final removes it, and offerBattle fills it after init has
// returned.
Node DeveloperScene::makeGroup() {
  group_ = game().kit.display.group();
  game().scenes.layers().camera.insert(group_);
  return group_;
}

void RequestTestScene::init(const Post&) {
  Node group = makeGroup();
  Toolkit& kit = game().kit;
  for (DeveloperRequest& request : developerRequests(playerAid(game()))) {
    GeneralButton button = makeGeneralButton(kit, group, kSmallButton, request.at, kit.lookup(request.label),
                                             {.size = 9, .color = color::white});
    // The list dies with the loop, so the handler must own its request. The move comes last, after
    // the button has read the position and label, and send only reads the request, so the button
    // can be pressed again.
    push(kit, button.group, [this, request = std::move(request)] { send(request); }, {.lifetime = visit()});
  }
}

void RequestTestScene::send(const DeveloperRequest& request) {
  Game& g = game();
  // script is captured as a view, which stays valid because developerRequests fills it from string
  // literals.
  g.requests.getDBdata(
      g.requests.scriptUrl(request.script), request.payload,
      [this, script = request.script](const ReplyEvent& reply) {
        // The raw reply is logged before any parsing, so it is kept even when it cannot be
        // decoded. A grand arena reply thus adds two lines to the log, the others one.
        write(std::string(script) + ": " + reply.response);
        // The grand arena's reply is read back as the game would read it.
        if (script == "grandArena.php") {
          Result<Json> parsed = Json::parse(reply.response);
          write(parsed ? "decoded: " + parsed->dump() : "undecodable: " + parsed.error());
        }
      },
      visit());
}

// The log is kept on every device, the console line appears only in the simulator. Printing comes
// first because the line is then moved away.
void RequestTestScene::write(std::string line) {
  if (game().platform.device.isSimulator()) std::fprintf(stderr, "%s\n", line.c_str());
  log_.push_back(std::move(line));
}

void TestBedScene::init(const Post&) {
  Node group = makeGroup();
  Toolkit& kit = game().kit;
  // Overwritten on each pass, so after the loop it is the fourth group, inserted last, and the
  // close button goes into that one.
  Node popup;
  for (int i = 0; i < 4; ++i) {
    popup = kit.display.group();  // buttons, scroll, overlay, then the popup on top
    group.insert(popup);
  }
  Node close = setImage(kit, "image/ui/general/close_button.png").at(160, 200).scale(0.5);
  popup.insert(close);
  push(kit, close, [] {}, {.lifetime = visit()});
}

// The group is made before the request goes out, because the reply's handler puts the button into
// it.
void BattleTestScene::init(const Post&) {
  makeGroup();
  Game& g = game();
  (void)storeFirstParty(g.db);
  // The button comes only once the server has the party, whatever it answered.
  g.requests.getDBdata(
      g.requests.scriptUrl("party.php"), saveCampaignPartyPayload(playerAid(g)),
      [this](const ReplyEvent&) { offerBattle(); }, visit());
}

// Called from the reply, not from init, so until an answer comes the scene shows an empty group.
void BattleTestScene::offerBattle() {
  Toolkit& kit = game().kit;
  // The test bed's start button keeps its fixed size 11, a little over the small face's rim.
  GeneralButton start = makeGeneralButton(kit, group_, kSmallButton, {160, 260}, kit.lookup(text::devBattleStart),
                                          {.size = 11, .color = color::white, .fit = false});
  push(kit, start.group,
       [this] {
         // Goes straight to the battle for campaign "1", with mode_map handed over as its end
         // scene.
         game().scenes.setView(routes::mode_battle,
                               BattleRequest{.mode = "campaign", .cid = "1", .endScene = routes::mode_map});
       },
       {.lifetime = visit()});
}

}  // namespace hm
