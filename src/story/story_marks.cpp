/*
 * Looks up stories in the master tables and keeps their read marks in a local one. storyFor
 * fetches a story's text by number; for a stage it first finds that number in the trigger table.
 * openStoryMarks has to succeed before storyMark and markStoryRead are used, and the mark that
 * storyMark returns is what lets markStoryRead choose between updating and inserting.
 */
#include "story/story_marks.h"

#include <fmt/core.h>

#include "base/json.h"
#include "base/strings.h"
#include "core/store/local_db.h"

namespace hm {
namespace {

constexpr std::string_view kStoryTexts = "advTextMasters";
constexpr std::string_view kStoryTriggers = "advMasters";

// A failed query and an empty result both come back as nothing, so a mark that cannot be read
// counts as unread.
std::optional<Json> firstRow(const TableCalls& db, Query query) {
  Result<std::optional<Json>> row = db.selectOne(std::move(query));
  return row ? *row : std::nullopt;
}

std::optional<StoryRow> storyNumbered(const TableCalls& db, int no, bool quiet) {
  const std::optional<Json> row =
      firstRow(db, {.table = std::string(kStoryTexts), .where = {{"no = ?", {no}}}, .order = "id ASC"});
  if (!row) return std::nullopt;
  // The table keeps the steps as text; a copy that came as a parsed list is written back to text here.
  const Json& data = (*row)["data"];
  return StoryRow{.no = no, .data = data.isText() ? data.text("") : data.dump(), .quiet = quiet};
}

}  // namespace

bool battleTiming(std::string_view timing) { return contains(timing, "wave") || contains(timing, "battle"); }

std::optional<StoryRow> storyFor(const TableCalls& db, const StoryTrigger& trigger) {
  if (trigger.kind == StoryTrigger::Kind::number) return storyNumbered(db, trigger.no, true);
  const std::optional<Json> row =
      firstRow(db, {.table = std::string(kStoryTriggers),
                    .where = {{"campno = ?", {trigger.no}}, {"timing = ?", {trigger.timing}}},
                    .order = "id ASC"});
  if (!row) return std::nullopt;
  const Json& data = (*row)["data"];
  Result<Json> list = data.isText() ? Json::parse(data.text("")) : Result<Json>(data);
  if (!list) return std::nullopt;
  // Only the first story a row lists is offered; the map's replay reads the others itself.
  const std::optional<int> first = (*list)["1"].integer();
  if (!first) return std::nullopt;
  // A timing of campStart gives a quiet story, wave2Begin does not.
  return storyNumbered(db, *first, !battleTiming(trigger.timing));
}

std::optional<std::string> timingListing(const TableCalls& db, int storyNo) {
  Result<std::vector<Json>> rows = db.getDBdataSQLite(
      {.table = std::string(kStoryTriggers), .columns = {"timing", "data"}, .order = "id ASC", .limit = 1000000});
  if (!rows) return std::nullopt;
  const std::string number = std::to_string(storyNo);
  // Matching by text means that 106 is found in a row listing 1068.
  for (const Json& row : *rows) {
    const Json& data = row["data"];
    if (contains(data.isText() ? data.text("") : data.dump(), number)) return row["timing"].text("");
  }
  return std::nullopt;
}

bool restartMusicAfter(const TableCalls& db, int storyNo) {
  const std::optional<std::string> timing = timingListing(db, storyNo);
  // A story listed in no row, or a failed query, also restarts the music.
  return !timing || !battleTiming(*timing);
}

Result<> openStoryMarks(LocalDb& db) {
  if (!db.isOpen(kStoryMarksTable)) {
    if (Result<> opened = db.open(kStoryMarksTable, TableHome::server); !opened) return opened;
  }
  // Runs on each call; IF NOT EXISTS leaves a table that is there untouched.
  return db.execute(kStoryMarksTable,
                    "CREATE TABLE IF NOT EXISTS advChecks (id INTEGER PRIMARY KEY, no INTEGER, flag INTEGER)");
}

std::optional<StoryMark> storyMark(const TableCalls& db, int storyNo) {
  const std::optional<Json> row = firstRow(db, {.table = std::string(kStoryMarksTable),
                                                .columns = {"id", "flag"},
                                                .where = {{"no = ?", {storyNo}}},
                                                .order = "id ASC"});
  if (!row) return std::nullopt;
  // With several rows for a story the lowest id counts; a missing flag reads as unread.
  return StoryMark{.id = (*row)["id"].int64(0), .read = (*row)["flag"].integer(0) == 1};
}

Result<> markStoryRead(TableCalls& db, int storyNo, const std::optional<StoryMark>& mark) {
  if (mark && mark->read) return {};
  // Goes by the mark's row id, so the mark must come from the same storyNo.
  if (mark) return db.execute(kStoryMarksTable, "UPDATE advChecks SET flag = 1 WHERE id = ?", {mark->id});
  return db.execute(kStoryMarksTable, "INSERT INTO advChecks (no, flag) VALUES (?, 1)", {storyNo});
}

}  // namespace hm
