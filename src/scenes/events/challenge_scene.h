// `mode_challenge`: the challenge stages. The list with its rating stars and sort tabs; a stage's window with its
// texts, its animated figures, its difficulties with their level locks and the player's medals; and over the window
// the board of those who won each difficulty. A difficulty goes to the stage screen, whose way back reopens its
// window.
#pragma once

#include <memory>
#include <vector>

#include "core/scene.h"
#include "core/ui/popup.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "scenes/events/challenge_rules.h"

namespace hm {

class RigActor;
class RuleHelp;

class ChallengeScene : public Scene {
 public:
  explicit ChallengeScene(Game& game);
  ~ChallengeScene() override;

  void init(const Post& post) override;
  void final() override;

  // Each draws what its reply tells, and nothing once the layer it draws into has gone.
  void setStageListView(const ChallengeList& list);
  void setStageView(const ChallengeStage& stage);
  void setWinMemberView(const WinMemberList& board);

 private:
  void askList(std::optional<int> sort);
  void askStage(int no);
  void askWinners(int no, int difficulty);
  void drawTabs(const ChallengeList& list);
  void drawRows(const std::vector<ChallengeRow>& rows);
  void drawDifficulty(Node window, const ChallengeDifficulty& difficulty, const ChallengeStage& stage, Point at);
  void pickDifficulty(const ChallengeDifficulty& difficulty);
  void drawPreview(Node window, const std::string& viewUnit);
  void endPreview();
  void drawWinner(Node content, const WinMemberList& board, const WinMember& winner, double y);

  Node gameGroup_, bgGroup_, listGroup_, difficultyGroup_, winMemberGroup_;
  Popup window_, board_;
  // The figures of the open window, ticked while it stands.
  std::unique_ptr<Lifetime> previewLife_;
  std::vector<std::unique_ptr<RigActor>> figures_;
  std::unique_ptr<RuleHelp> help_;
};

}  // namespace hm
