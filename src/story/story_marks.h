// Stories are shown once: where a story may belong, a screen asks for it by number or by a campaign stage and a
// timing, gets it only while it has no read mark, plays it, and the mark is written when it ends. What follows a
// story's end musically is chosen here too: the field music starts afresh unless the story belongs to a battle.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace hm {

class LocalDb;
class TableCalls;

// Which story a screen asks for.
struct StoryTrigger {
  enum class Kind { number, stage };
  Kind kind = Kind::number;
  int no = 0;          // the story's number, or the campaign stage's
  std::string timing;  // for a stage: "campStart", "campSelect", "wave<N>Begin", "wave<N>End", "battleEnd"

  static StoryTrigger story(int no) { return {.kind = Kind::number, .no = no}; }
  static StoryTrigger stage(int campno, std::string timing) {
    return {.kind = Kind::stage, .no = campno, .timing = std::move(timing)};
  }
};

// The stories every caller asks for by number.
inline constexpr int kOpeningStory = 1618;
inline constexpr int kNamingStory = 1068;
inline constexpr int kFirstMapStory = 1069;

// A row of the story master table.
struct StoryRow {
  int no = 0;
  std::string data;  // the steps as JSON text, decoded only when played
  // The field's music fades out before a quiet story; stories of a battle's timings leave the battle's music be.
  bool quiet = true;
};

// A read mark row of the local table.
struct StoryMark {
  std::int64_t id = 0;
  bool read = false;
};

inline constexpr std::string_view kStoryMarksTable = "advChecks";
inline constexpr std::string_view kAfterStoryMusic = "bgm/M1.wav";

// Whether a timing belongs to a battle: it holds "wave" or "battle".
bool battleTiming(std::string_view timing);

// The story the trigger names, whether or not it was read; nothing when the masters have none.
std::optional<StoryRow> storyFor(const TableCalls& db, const StoryTrigger& trigger);

// The first trigger row, in table order, whose story list holds the number as text, and its timing. The look-up is by
// text on purpose: a number standing inside a longer one of an earlier row takes that row's timing.
std::optional<std::string> timingListing(const TableCalls& db, int storyNo);
// Whether the field's music starts afresh after the story: unless a trigger row of a battle timing lists it.
bool restartMusicAfter(const TableCalls& db, int storyNo);

// The local table of read marks, opened and made when missing; it needs a chosen server.
Result<> openStoryMarks(LocalDb& db);
std::optional<StoryMark> storyMark(const TableCalls& db, int storyNo);
// A mark of flag 0 becomes 1; with no mark, a new row of flag 1.
Result<> markStoryRead(TableCalls& db, int storyNo, const std::optional<StoryMark>& mark);

}  // namespace hm
