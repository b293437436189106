// Raids of a cleared campaign stage: the panel with one run, ten runs and the count chooser, the request, what its
// reply changes, and the results shown run by run.
#pragma once

#include <memory>

#include "battle/prepare/prepare_context.h"
#include "battle/prepare/stage_checks.h"
#include "battle/prepare/stage_requests.h"
#include "core/ui/popup.h"
#include "core/ui/scroll_view.h"

namespace hm {

inline constexpr std::string_view kLastRaidKey = "lastRaid";

class RaidFlow {
 public:
  explicit RaidFlow(PrepareContext& context) : context_(context) {}

  void drawPanel(const StageInfo& stage);
  void showRaidCounter(const StageInfo& stage, int tickets);
  // Runs `count` raids of the shown stage; does nothing while one runs.
  void raidFunc(int count);
  // The visit ends: the touch cover of the results goes with it.
  void end();

 private:
  void tapRaid(RaidChoice choice, int count);
  void closeCounter();
  void received(const RaidResult& result, int count);
  void showResults(const RaidResult& result);
  void showRun(std::shared_ptr<const RaidResult> result, std::size_t index, double top);
  void closeResults(const RaidResult& result);

  // The results' list and its scroll view, shared by the runs as they are shown.
  struct RaidList {
    Node content;
    ScrollView scroll;
  };

  PrepareContext& context_;
  std::shared_ptr<RaidList> runs_;
  Node frontCover_;
  Popup counter_;
  bool resultsClosable_ = false;
  // Shown under the window once the last run is in, since nothing else says that a tap closes it.
  Node closeHint_;
};

}  // namespace hm
