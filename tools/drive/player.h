// The player program: plays the real game from a new device the way a stranger does, by reading what the screen
// shows (the driver's `state`) and tapping what is visible, with AUTO on and every story skipped. It never enters a
// scene by name, gives no reply of its own and writes no data; game time moves the local server's clock.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/json.h"
#include "tools/drive/driver.h"

namespace hm::drive {

struct PlayOptions {
  double minutes = 60;
  // Stops early: "first-win" after the first campaign battle won after the naming, "chapter:N" once chapter N
  // stands open on the map; empty plays the minutes out (or to the campaign's end).
  std::string until;
  std::string name = "Rio";
};

// What one game session came to: the last line the program prints.
struct PlayOutcome {
  int chapter = 0;  // the highest chapter the map showed
  std::string stage;
  int level = 0;
  double minutes = 0;
  std::int64_t gemsSpent = 0;
  int alerts = 0;  // error alerts met
  std::vector<std::string> stuck;
  bool goal = false;  // the --play-until goal was reached
  Json json() const;
};

class Player {
 public:
  Player(Driver& driver, PlayOptions options, std::ostream& out);
  PlayOutcome play();

 private:
  struct Seen {
    std::string scene;
    Json alert;
    Json player;
    std::vector<Json> nodes;
    Json battle;
  };

  Seen look();
  // Frames of game time: the local server's clock moves with them, whole seconds at a time.
  void wait(int frames);
  void tapAt(double x, double y);
  bool tapImage(const Seen& seen, std::string_view ending);
  bool tapText(const Seen& seen, std::string_view text);
  void milestone(const std::string& what, Json extra = Json::object());
  double minutes() const;
  bool goalReached() const;

  // One move on what the screen shows; false when nothing offered a way on.
  bool act(const Seen& seen);
  bool onAlert(const Seen& seen);
  bool onMap(const Seen& seen);
  bool onStageList(const Seen& seen);
  bool onChapterList(const Seen& seen);
  bool onBattle(const Seen& seen);
  bool onNaming(const Seen& seen);
  bool onHome(const Seen& seen);
  bool onQuestion(const Seen& seen);
  bool closeSomething(const Seen& seen);
  void track(const Seen& seen);

  Driver& driver_;
  PlayOptions options_;
  std::ostream& out_;
  PlayOutcome outcome_;
  std::int64_t frames_ = 0;
  std::int64_t clockFrames_ = 0;
  // When the last fight began, for the stuck check that no screen's motion can fool.
  std::int64_t lastFightFrame_ = 0;
  std::string lastScene_;
  std::optional<std::int64_t> lastGems_;
  int lastLevel_ = 0;
  int calmMapLooks_ = 0;
  int shownChapter_ = 0;  // the chapter the map's name bar shows
  bool named_ = false;
  int lessonTaps_ = 0;
  bool wonAfterNaming_ = false;
  bool campaignDone_ = false;
  std::string pickedStage_;
  std::string lastOutcome_;
  std::set<std::string> stuckHere_;
  // The words of the game's own buttons and notices, in the player's language, as a reader knows them.
  std::string okWord_, confirmTitle_, touchToStart_, campaignPlate_, chapterListTitle_, staminaOffer_;
  std::string chapterLabelBefore_, chapterLabelAfter_;
};

}  // namespace hm::drive
