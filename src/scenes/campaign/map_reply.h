// What the server tells the campaign map, read once from its replies: a chapter's strip with its nodes and events,
// a node's stage list, the chapter and spin-off lists, and what an event's report grants. Numbers may come as text.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/request.h"
#include "platform/display_model.h"

namespace hm {

struct MapNode {
  int no = 0;
  std::optional<Point> position;  // none: not drawn
  int mapState = 0;
  std::string img;
  int flag = 0;
  int open = 0;
  int type = 0;                   // 0 a node with a stage list, -1 a mini node that is a stage of its own
  std::vector<std::string> info;  // item numbers of its rewards
};

// One step of an event on the map. A step with none of the known keys is `skip`.
struct ProductionStep {
  enum class Kind { map, camp, move, adv, start, play, clear, skip };
  Kind kind = Kind::skip;
  int value = 0;  // the node (map), the story (adv), the stage (start, play)
  int from = 0;   // move
  int to = 0;
};

struct MapProduction {
  int no = 0;
  std::string timing;  // "mapInit" or "mapSelect"
  int mapno = 0;
  std::vector<ProductionStep> steps;
  std::vector<int> nextPos;
};

struct ChapterMap {
  int chapter = 0;
  std::string name;
  std::vector<std::string> images;  // left to right
  std::vector<MapNode> nodes;
  int mapState = 0;
  std::vector<MapProduction> productions;
  std::map<int, std::vector<int>> miPlay;  // node to its unplayed stages
  std::optional<int> orePos;
  std::vector<int> nextPos;
  int newChapNo = 0;
  int spinoff = 0;
};

// Nothing for a reply without its chapter.
std::optional<ChapterMap> readChapterMap(std::string_view reply);
// The steps of an event's data, from "1" up to the first missing key.
std::vector<ProductionStep> readProductionSteps(std::string_view data);
// Node numbers joined by ",".
std::vector<int> readNodeList(std::string_view text);

struct NodeStage {
  int no = 0;
  int type = 0;  // 1 hard, 50 or -50 wanted
  int star = 0;
  std::string name;
  int diffLv = 0;
  int stamina = 0;
  int level = 0;
  std::vector<int> heroes;  // whose soul stones it drops
};

struct NodeStages {
  bool notOpen = false;  // the server has no open stage there
  std::string name;
  std::vector<NodeStage> list;
};
std::optional<NodeStages> readNodeStages(std::string_view reply);

struct ChapterEntry {
  int chapter = 0;
  std::string name;
  std::string cnt;
};
std::optional<std::vector<ChapterEntry>> readChapterList(std::string_view reply);
std::optional<std::vector<int>> readSpinoffList(std::string_view reply);
// The heroes an event's report granted; nothing granted for a reply that grants nothing.
std::vector<int> readEventGrants(std::string_view reply);

// The requests, each to new_campaign.php.
struct ChapterMapAsk : Request<"new_campaign.php", readChapterMap> {
  int aid = 0;
  std::optional<int> chapter;
  std::string payload() const { return hm::payload({{"t", "map"}, {"mid", aid}, {"cno", chapter}}); }
};

std::optional<std::string> readChapterName(std::string_view reply);
struct ChapterNameAsk : Request<"new_campaign.php", readChapterName> {
  int aid = 0;
  int chapter = 0;
  std::string payload() const { return hm::payload({{"t", "chapterName"}, {"mid", aid}, {"cno", chapter}}); }
};

struct NodeStagesAsk : Request<"new_campaign.php", readNodeStages> {
  int aid = 0;
  int node = 0;
  std::string payload() const { return hm::payload({{"t", "info"}, {"mid", aid}, {"no", node}}); }
};

struct StoryStageSeen {};
std::optional<StoryStageSeen> readStoryStage(std::string_view reply);
struct StoryStageAsk : Request<"new_campaign.php", readStoryStage> {
  int aid = 0;
  int stage = 0;
  std::int64_t storyRow = 0;
  std::string payload() const {
    return hm::payload({{"t", "advclear"}, {"mid", aid}, {"cno", stage}, {"advid", storyRow}});
  }
};

struct ChapterListAsk : Request<"new_campaign.php", readChapterList> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "allChap"}, {"mid", aid}}); }
};

struct SpinoffListAsk : Request<"new_campaign.php", readSpinoffList> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "spinoff"}, {"mid", aid}}); }
};

// An event's report; sent as it starts and again while its end waits. Its answer names the heroes it granted.
struct EventSeenAsk : Request<"new_campaign.php", readEventGrants> {
  int aid = 0;
  int production = 0;
  std::string payload() const { return hm::payload({{"t", "advend"}, {"mid", aid}, {"adv", production}}); }
};

}  // namespace hm
