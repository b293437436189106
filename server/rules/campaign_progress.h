// How far a player has come through the campaign: which stages are cleared and open, which chapters can be
// visited, and the state of each map node, from the stage records, the stories read on the map and the events seen.
#pragma once

#include <SQLiteCpp/Database.h>

#include <set>
#include <vector>

#include "base/json.h"

namespace hm::server {

struct World;

struct CampaignProgress {
  std::set<int> cleared;  // stages won at least once, and story-only stages read
  std::set<int> seen;     // map events reported as seen

  bool open(const World& world, int stage) const;
};

CampaignProgress loadProgress(SQLite::Database& db, const World& world, int mid);

// The stages that lead through the campaign in order (normal, hard and mini stages), all chapters.
std::vector<int> mainStages(const World& world);
std::vector<int> mainStagesOf(const World& world, int chapter);
// Chapters whose first stage is open.
std::vector<int> openChapters(const World& world, const CampaignProgress& progress);
// The chapter of the first open stage not yet cleared, or the last open chapter.
int currentChapter(const World& world, const CampaignProgress& progress);

const Json& chapterOf(const World& world, int chapter);
const Json& mapNode(const World& world, int no);

// A node as the map draws it.
struct NodeState {
  int open = 0;
  int flag = 0;
};
NodeState nodeState(const World& world, const CampaignProgress& progress, const Json& node);
// The node's open stages that have not been played, in the node's order.
std::vector<int> unplayedStages(const World& world, const CampaignProgress& progress, const Json& node);

// The best stars won on a stage, 0 when never won.
int stageStars(SQLite::Database& db, int mid, int stage);
// Keeps a stage's best stars.
void recordStars(SQLite::Database& db, int mid, int stage, int stars);

}  // namespace hm::server
