// The campaign map: a chapter's strip with its nodes as far as the player has come, the events waiting on it, the
// stage list of a node, the chapter list and the spin-off stories that are open.
#include <algorithm>

#include "base/strings.h"
#include "server/rules/campaign_progress.h"
#include "server/rules/grants.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/scripts/language.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// Both ends are included: nodeStages takes a drop numbered 70000 to 79999 for a hero's and
// subtracts kSoulStoneOffset to get the number it sends. A drop outside the range adds nothing to
// a stage's row.
constexpr int kSoulStoneFirst = 70000;
constexpr int kSoulStoneLast = 79999;
// The chapter list's name runs: the chapter word, this separator, a space and the title.
constexpr std::string_view kChapterSeparator = "：";

// Puts the number in place of the first "{}" of the campaign's chapter word. With no such text the
// default "{}" leaves the bare number, so chapter 3 gives "3"; a word without "{}" comes back
// unchanged.
std::string chapterWord(const Exchange& exchange, int chapter) {
  std::string word = exchange.world.file("campaign")["chapterWord"].text("{}");
  const std::size_t at = word.find("{}");
  // The check must come first, since replace throws when it is given npos as its position.
  if (at != std::string::npos) word.replace(at, 2, std::to_string(chapter));
  return word;
}

std::string chapterTitle(const Exchange& exchange, const Player& player, int chapter) {
  return inLanguage(chapterOf(exchange.world, chapter)["title"], languageOf(exchange, player));
}

std::string joined(const std::vector<int>& numbers) {
  std::vector<std::string> pieces;
  for (const int no : numbers) pieces.push_back(std::to_string(no));
  return join(pieces, ",");
}

// What a node's stages give, for the thumbnails under it: each item once, in the order the stages list them.
Json nodeRewards(const World& world, const Json& node) {
  // A vector searched in line rather than a set, because a set would lose the order in which the
  // stages list their drops.
  std::vector<int> items;
  for (const Json& stage : node["stages"].items()) {
    for (const Json& drop : world.stage(stage.integer(0))["drops"].items()) {
      const int no = drop["no"].integer(0);
      // A drop without a number reads as 0 and is passed over here.
      if (no > 0 && std::find(items.begin(), items.end(), no) == items.end()) items.push_back(no);
    }
  }
  Json info = Json::array();
  // At most three items go out, as strings: drops 5, 7, 5, 9, 11 give "5", "7", "9".
  for (std::size_t i = 0; i < items.size() && i < 3; ++i) info.push(std::to_string(items[i]));
  return info;
}

// An event waits until it has been seen. Its `after` names the stage that must be cleared first;
// 0, also the value when the field is absent, means it waits on no stage.
bool eventDue(const CampaignProgress& progress, const Json& event) {
  const int after = event["after"].integer(0);
  return !progress.seen.contains(event["no"].integer(0)) && (after == 0 || progress.cleared.contains(after));
}

// The node the marker stands on: where the next stage to play lies, else where the chapter's last stage is.
int markerNode(const World& world, const CampaignProgress& progress, int chapter) {
  const std::vector<int> stages = mainStagesOf(world, chapter);
  for (const int no : stages) {
    // The first main stage that is open and not cleared decides, so the order of mainStagesOf
    // matters here.
    if (progress.open(world, no) && !progress.cleared.contains(no)) return world.stage(no)["mapno"].integer(0);
  }
  // 0 stands for no marker: back() may not be called on an empty list, and chapterMap leaves
  // orePos out when it gets 0.
  return stages.empty() ? 0 : world.stage(stages.back())["mapno"].integer(0);
}

}  // namespace

// Settles the chapter first, then walks the campaign's nodes, events and stages against one loaded
// progress, so that everything in the reply agrees. Fields that would be empty (miPlay, orePos,
// nextPos) are left out.
Reply chapterMap(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const World& world = exchange.world;
  const CampaignProgress progress = loadProgress(exchange.db, world, player->mid);
  const std::vector<int> open = openChapters(world, progress);
  int chapter = currentChapter(world, progress);
  // An empty cno keeps the current chapter. A cno that is not a number, or names a chapter outside
  // the open ones, is refused rather than replaced by the current one.
  if (!exchange.request["cno"].empty()) {
    const auto asked = exchange.request.number("cno");
    if (!asked || std::find(open.begin(), open.end(), static_cast<int>(*asked)) == open.end())
      return refused("chapter not open");
    chapter = static_cast<int>(*asked);
  }
  const Json& record = chapterOf(world, chapter);
  Json images = Json::object();
  int place = 0;
  for (const Json& image : record["images"].items())
    images.set(std::to_string(++place), Json::object({{"img", image.text("")}}));

  // Counts main stages alone, so side stages don't move it. It goes out as the reply's own
  // mapState, which is separate from the mapState each node carries from its record.
  int clearedHere = 0;
  for (const int no : mainStagesOf(world, chapter)) clearedHere += progress.cleared.contains(no) ? 1 : 0;

  Json nodes = Json::array();
  Json unplayed = Json::object();
  // Filled in the order of the campaign's maps; that order decides which node the arrow gets, as
  // only the first is sent.
  std::vector<int> frontier;
  for (const Json& node : world.file("campaign")["maps"].items()) {
    if (node["chapter"].integer(0) != chapter) continue;
    const int no = node["no"].integer(0);
    const NodeState state = nodeState(world, progress, node);
    nodes.push(Json::object({{"no", no},
                             {"position", node["position"].text("")},
                             {"mapState", node["mapState"].integer(0)},
                             {"img", node["img"].text("")},
                             {"flag", state.flag},
                             {"open", state.open},
                             {"type", node["type"].integer(0)},
                             {"info", nodeRewards(world, node)}}));
    const std::vector<int> waiting = unplayedStages(world, progress, node);
    if (state.open == 1 && !waiting.empty()) {
      // Only nodes of type 0 are listed here, keyed by node: node 12 with stages 31 and 32 waiting
      // gives "12": "31,32". The arrow's test below takes nodes of every type.
      if (node["type"].integer(0) == 0) unplayed.set(std::to_string(no), joined(waiting));
      // The arrow shows the road: a node whose only unplayed stages are side stages is no way on.
      const std::vector<int> road = mainStagesOf(world, chapter);
      if (std::any_of(waiting.begin(), waiting.end(),
                      [&](int stage) { return std::find(road.begin(), road.end(), stage) != road.end(); }))
        frontier.push_back(no);
    }
  }
  Json events = Json::array();
  for (const Json& event : world.file("campaign")["productions"].items()) {
    if (event["chapter"].integer(0) != chapter || !eventDue(progress, event)) continue;
    // The steps travel as JSON text inside the entry, not as nested JSON, like the chapter's
    // images and miPlay.
    Json entry = Json::object({{"no", event["no"]},
                               {"timing", event["timing"]},
                               {"mapno", event["mapno"].integer(0)},
                               {"data", event["steps"].dump()}});
    if (event.has("nextPos")) entry.set("nextPos", event["nextPos"].text(""));
    events.push(std::move(entry));
  }
  // Counted over the whole campaign, not just this chapter, by the same test spinoffList uses, so
  // the number matches the length of that list.
  int spinoffs = 0;
  for (const Json& stage : world.file("campaign")["stages"].items())
    if (stage["type"].integer(0) == -2 && progress.open(world, stage["no"].integer(0))) ++spinoffs;

  Json reply = Json::object(
      {{"chap", Json::object({{"no", chapter},
                              {"name", chapterWord(exchange, chapter) + " " + chapterTitle(exchange, *player, chapter)},
                              {"img", images.dump()}})},
       {"map", nodes},
       {"mapState", clearedHere},
       {"adv", events},
       {"newChapNo", open.empty() ? 1 : open.back()},
       {"spinoff", spinoffs}});
  if (unplayed.size() > 0) reply.set("miPlay", unplayed.dump());
  if (const int marker = markerNode(world, progress, chapter)) reply.set("orePos", marker);
  // One node at most, the first of the frontier, even when several have main stages waiting.
  if (!frontier.empty()) reply.set("nextPos", joined({frontier.front()}));
  return reply.dump();
}

// Answers for any chapter that has a record, open or not, with the name in the form chapterMap
// sends: a space and no separator between word and title.
Reply chapterName(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto chapter = exchange.request.number("cno");
  if (!chapter || chapterOf(exchange.world, static_cast<int>(*chapter)).isNull()) return refused("no such chapter");
  const int no = static_cast<int>(*chapter);
  return Json::object({{"name", chapterWord(exchange, no) + " " + chapterTitle(exchange, *player, no)}}).dump();
}

// One row for each open chapter, counting its main stages only: 4 cleared out of 10 gives a cnt of
// "4/10".
Reply allChapters(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const World& world = exchange.world;
  const CampaignProgress progress = loadProgress(exchange.db, world, player->mid);
  Json list = Json::array();
  for (const int chapter : openChapters(world, progress)) {
    const std::vector<int> stages = mainStagesOf(world, chapter);
    const auto cleared =
        std::count_if(stages.begin(), stages.end(), [&](int no) { return progress.cleared.contains(no); });
    list.push(Json::object({{"chapter", chapter},
                            {"name", chapterWord(exchange, chapter) + std::string(kChapterSeparator) + " " +
                                         chapterTitle(exchange, *player, chapter)},
                            {"cnt", std::to_string(cleared) + "/" + std::to_string(stages.size())}}));
  }
  return list.dump();
}

// Spin-offs are the campaign stages of type -2. With none open the reply still holds an empty
// list; it is not a refusal.
Reply spinoffList(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const CampaignProgress progress = loadProgress(exchange.db, exchange.world, player->mid);
  Json list = Json::array();
  for (const Json& stage : exchange.world.file("campaign")["stages"].items()) {
    const int no = stage["no"].integer(0);
    if (stage["type"].integer(0) == -2 && progress.open(exchange.world, no)) list.push(no);
  }
  return Json::object({{"list", list}}).dump();
}

// A mini node is a stage of its own and answers its record; any other node its list of open stages.
Reply nodeStages(Exchange& exchange) {
  auto player = boundPlayer(exchange);
  if (!player) return player.failure();
  const auto no = exchange.request.number("no");
  if (!no) return refused("no node named");
  const World& world = exchange.world;
  const Json& node = mapNode(world, static_cast<int>(*no));
  // A number that matches no node also goes to stageNode, which gets the whole exchange and reads
  // the request for itself.
  if (node.isNull() || node["type"].integer(0) != 0) return stageNode(exchange);
  const CampaignProgress progress = loadProgress(exchange.db, world, player->mid);
  const std::string language = languageOf(exchange, *player);
  Json list = Json::array();
  for (const Json& entry : node["stages"].items()) {
    const int stageNo = entry.integer(0);
    // A stage not yet open is skipped entirely, so the list never shows what lies ahead.
    if (!progress.open(world, stageNo)) continue;
    const Json& stage = world.stage(stageNo);
    Json heroes = Json::array();
    for (const Json& drop : stage["drops"].items()) {
      const int item = drop["no"].integer(0);
      // Turns the item's number into the one sent under `hero`; the range check keeps other items
      // from being shifted into numbers that mean nothing.
      if (item >= kSoulStoneFirst && item <= kSoulStoneLast) heroes.push(item - kSoulStoneOffset);
    }
    Json row = Json::object({{"no", stageNo},
                             {"type", stage["type"].integer(0)},
                             {"star", stageStars(exchange.db, player->mid, stageNo)},
                             {"name", inLanguage(stage["name"], language)},
                             {"diffLv", stage["level"].integer(1)},
                             {"stamina", stage["stamina"].integer(0)},
                             {"level", stage["playerLevel"].integer(1)}});
    // The field is left out, not sent empty, when no drop falls in the range.
    if (heroes.size() > 0) row.set("hero", heroes);
    list.push(std::move(row));
  }
  // Reached when the node lists no stages or none of them is open. The answer is then this bare
  // text, neither JSON nor a refused() reply, so a caller must check for it before parsing.
  if (list.size() == 0) return std::string("no open");
  return Json::object({{"name", inLanguage(node["name"], language)}, {"list", list}}).dump();
}

}  // namespace hm::server::scripts
