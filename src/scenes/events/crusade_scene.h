// `mode_crusade`: the crusade's map, three screens wide, dragged sideways with a glide. The current place flashes,
// those passed are grey and a fog hides what lies beyond; the menu holds the rules, the coin shop and the reset.
// An enemy's place opens his popup and the fight's party, the current chest opens and credits its grant.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/net/payload.h"
#include "core/net/request.h"
#include "core/scene.h"
#include "core/ui/popup.h"
#include "platform/display.h"
#include "scenes/events/crusade_rules.h"

namespace hm {

class RuleHelp;

struct CrusadeMapAsk : Request<"crusade.php", readCrusadeMap> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "check"}, {"mid", aid}}); }
};
struct CrusadeEnemyAsk : Request<"crusade.php", readCrusadeEnemy> {
  int aid = 0;
  std::int64_t enemy = 0;
  std::string party;
  std::string payload() const {
    return hm::payload({{"t", "enemyData"}, {"mid", aid}, {"enemyMid", enemy}, {"enemyParty", party}});
  }
};
struct CrusadeTreasureAsk : Request<"crusade.php", readCrusadeTreasure> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "treasure"}, {"mid", aid}}); }
};
// Whether the reset was made.
std::optional<bool> readCrusadeReset(std::string_view reply);
struct CrusadeResetAsk : Request<"crusade.php", readCrusadeReset> {
  int aid = 0;
  std::string payload() const { return hm::payload({{"t", "reset"}, {"mid", aid}}); }
};

class CrusadeScene : public Scene {
 public:
  explicit CrusadeScene(Game& game);
  ~CrusadeScene() override;

  void init(const Post& post) override;
  void play() override;
  void final() override;

  void loadCrusadeMap();
  void drawCrusadeMap(const CrusadeMap& map);
  void drawCrusadeMenu(const CrusadeMap& map);
  void openCrusadeEnemy(const CrusadeNode& node);
  void openCrusadeTreasure(const CrusadeNode& node);
  void confirmCrusadeReset(int left);

  // For tests and the driver.
  const MapDrag& drag() const { return drag_; }
  const std::optional<CrusadeMap>& map() const { return map_; }

 private:
  void drawEnemy(const CrusadeNode& node, const CrusadeEnemy& enemy);
  void drawTreasure(const CrusadeTreasure& treasure);
  bool dragTouch(const TouchEvent& event);

  Node gameGroup_, mapGroup_, sclGroup_, overlayGroup_, popupGroup_;
  std::optional<CrusadeMap> map_;
  MapDrag drag_;
  bool focused_ = false;
  Popup popup_;
  std::unique_ptr<RuleHelp> help_;
};

}  // namespace hm
