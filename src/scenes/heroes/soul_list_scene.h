// mode_dragonsoul: every dragon soul the player holds, usable or still gathered as pieces, with its level and pieces
// gauge, narrowed by use; a tap on a row shows the soul's effects. It reads the tables and asks the server nothing.
#pragma once

#include <vector>

#include "core/scene.h"
#include "core/ui/announcement.h"
#include "scenes/heroes/soul_list_rules.h"

namespace hm {

class SoulListScene : public Scene {
 public:
  explicit SoulListScene(Game& game);
  void init(const Post& post) override;
  void final() override;

  // The rows as they stand, for tests.
  const std::vector<SoulListEntry>& entries() const { return entries_; }
  int filter() const { return filter_; }

 private:
  struct Layers {
    Node root, bg, list, buttons, detail;
  };

  void loadSoulList();
  void drawSoulList();
  void drawFilterButtons();
  void tapRow(const SoulListEntry& entry);
  void soulTutorial();

  Layers layers_;
  std::vector<HeldSoul> held_;
  std::vector<SoulListEntry> entries_;
  int filter_ = 0;
  std::vector<GeneralButton> filterButtons_;
};

}  // namespace hm
