/*
 * Works out which campaign stages, chapters and map nodes a player can reach, from the stage
 * records and claims in the database and the stage list of the world. loadProgress gathers the
 * cleared stages and seen events once; the questions after it are answered from that snapshot and
 * the world without touching the database. They rest on CampaignProgress::open, which follows the
 * main stages in number order. Stars are read and written directly, so a snapshot loaded before
 * recordStars doesn't show the new result.
 */
#include "server/rules/campaign_progress.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "server/world.h"

namespace hm::server {
namespace {

// Picks the stages that form the main chain. A stage with `opensAfter` hangs on another stage and
// is left out, whatever its type; a stage without a type counts as type 0.
bool leadsOn(const Json& stage) {
  const int type = stage["type"].integer(0);
  return (type == 0 || type == 1 || type == -1) && !stage.has("opensAfter");
}

}  // namespace

CampaignProgress loadProgress(SQLite::Database& db, const World& world, int mid) {
  (void)world;
  CampaignProgress progress;
  // A record with 0 stars doesn't count as cleared.
  SQLite::Statement stars(db, "SELECT no FROM stage_records WHERE mid = ? AND star > 0");
  stars.bind(1, mid);
  while (stars.executeStep()) progress.cleared.insert(stars.getColumn(0).getInt());
  SQLite::Statement claims(db, "SELECT kind, ref FROM claims WHERE mid = ? AND kind IN ('storyStage', 'event')");
  claims.bind(1, mid);
  while (claims.executeStep()) {
    const std::string kind = claims.getColumn(0).getString();
    // `ref` is text, so it is read as a number through Json, and a claim whose text is no whole
    // number is skipped. Story stages join the cleared set beside the starred ones, while events
    // go into `seen`.
    const auto no = Json(claims.getColumn(1).getString()).integer();
    if (!no) continue;
    (kind == "event" ? progress.seen : progress.cleared).insert(*no);
  }
  return progress;
}

std::vector<int> mainStages(const World& world) {
  std::vector<int> stages;
  for (const Json& stage : world.file("campaign")["stages"].items())
    if (leadsOn(stage)) stages.push_back(stage["no"].integer(0));
  // open() takes the neighbour in this list as the stage before, so the order must be by number
  // and not by place in the file.
  std::sort(stages.begin(), stages.end());
  return stages;
}

std::vector<int> mainStagesOf(const World& world, int chapter) {
  std::vector<int> stages;
  for (const int no : mainStages(world))
    if (world.stage(no)["chapter"].integer(0) == chapter) stages.push_back(no);
  return stages;
}

bool CampaignProgress::open(const World& world, int stage) const {
  const Json& record = world.stage(stage);
  if (record.isNull()) return false;
  // The stage named by `opensAfter` alone decides here; the main chain isn't consulted.
  if (record.has("opensAfter")) return cleared.contains(record["opensAfter"].integer(0));
  const std::vector<int> order = mainStages(world);
  const auto at = std::find(order.begin(), order.end(), stage);
  if (at == order.end()) return false;
  // The first main stage is open from the start, and the others need the one before. With main
  // stages 1, 2 and 5, stage 5 opens once 2 is cleared.
  return at == order.begin() || cleared.contains(*(at - 1));
}

std::vector<int> openChapters(const World& world, const CampaignProgress& progress) {
  std::vector<int> open;
  for (const Json& chapter : world.file("campaign")["chapters"].items()) {
    const int no = chapter["no"].integer(0);
    const std::vector<int> stages = mainStagesOf(world, no);
    // A chapter opens with its lowest main stage, and one without main stages is never listed.
    if (!stages.empty() && progress.open(world, stages.front())) open.push_back(no);
  }
  return open;
}

int currentChapter(const World& world, const CampaignProgress& progress) {
  // The chapter is that of the first main stage that is open and not cleared. When none is left,
  // it is the last open chapter in the file's order, or 1 if there is none.
  for (const int no : mainStages(world)) {
    if (progress.open(world, no) && !progress.cleared.contains(no)) return world.stage(no)["chapter"].integer(1);
  }
  const std::vector<int> open = openChapters(world, progress);
  return open.empty() ? 1 : open.back();
}

const Json& chapterOf(const World& world, int chapter) {
  // The static null lets the function return a reference even when no chapter matches; callers can
  // test it with isNull().
  static const Json none;
  for (const Json& entry : world.file("campaign")["chapters"].items())
    if (entry["no"].integer(0) == chapter) return entry;
  return none;
}

const Json& mapNode(const World& world, int no) {
  static const Json none;
  for (const Json& node : world.file("campaign")["maps"].items())
    if (node["no"].integer(0) == no) return node;
  return none;
}

// Stages that are still locked are left out, so an empty result doesn't mean the node is finished.
std::vector<int> unplayedStages(const World& world, const CampaignProgress& progress, const Json& node) {
  std::vector<int> unplayed;
  for (const Json& stage : node["stages"].items()) {
    const int no = stage.integer(0);
    if (progress.open(world, no) && !progress.cleared.contains(no)) unplayed.push_back(no);
  }
  return unplayed;
}

// A landmark never opens; a node an event opens stays grey until the event was seen; a mini stage, once cleared,
// stays on the map as played and closed.
NodeState nodeState(const World& world, const CampaignProgress& progress, const Json& node) {
  if (node["decoration"].flag()) return {.open = 0, .flag = -1};
  if (node.has("openedBy") && !progress.seen.contains(node["openedBy"].integer(0))) return {};
  bool anyOpen = false;
  for (const Json& stage : node["stages"].items()) anyOpen = anyOpen || progress.open(world, stage.integer(0));
  if (!anyOpen) return {};
  // The flag is 0 while an open stage waits to be played. With one stage cleared and another still
  // locked, nothing waits, and the flag is 1, or -1 for a node of type -1.
  const bool unplayed = !unplayedStages(world, progress, node).empty();
  if (node["type"].integer(0) == -1) return {.open = 1, .flag = unplayed ? 0 : -1};
  return {.open = 1, .flag = unplayed ? 0 : 1};
}

// Gives 0 both for a stage without a record and for a record without stars.
int stageStars(SQLite::Database& db, int mid, int stage) {
  SQLite::Statement query(db, "SELECT star FROM stage_records WHERE mid = ? AND no = ?");
  query.bind(1, mid);
  query.bind(2, stage);
  return query.executeStep() ? query.getColumn(0).getInt() : 0;
}

void recordStars(SQLite::Database& db, int mid, int stage, int stars) {
  // The best result stays: 3 stars followed by 1 remain 3. The conflict clause needs a unique key
  // over `mid` and `no` in the table.
  SQLite::Statement write(db,
                          "INSERT INTO stage_records (mid, no, star) VALUES (?1, ?2, ?3)"
                          " ON CONFLICT (mid, no) DO UPDATE SET star = MAX(star, ?3)");
  write.bind(1, mid);
  write.bind(2, stage);
  write.bind(3, stars);
  write.exec();
}

}  // namespace hm::server
