// A character on screen: a group holding the base, under which every layer of the character's layer table hangs in
// its parent with its picture variants, plus the ground shadow the motions move. The rig draws what the motion clock
// reports (`pose`); it keeps no clock and starts no timer, so deleting it leaves nothing behind.
#pragma once

#include <memory>
#include <vector>

#include "base/result.h"
#include "motion/model/chara_library.h"
#include "motion/model/motion_clock.h"
#include "platform/display.h"

namespace hm {

struct Toolkit;

// A screen's character scale: the rig is drawn at half of `motionSizeMaster`, and part pictures at their layer scale
// over `motionSizeImgMaster`. The battle and the previews use 0.8, the cave, the challenge and the presentation 1.4.
struct RigScale {
  double motionSizeMaster = 0.8;
  double motionSizeImgMaster = 0.7;
};
inline constexpr RigScale kBattleScale{.motionSizeMaster = 0.8};
inline constexpr RigScale kPresentationScale{.motionSizeMaster = 1.4};

// The ground shadow's rest look; the battle and the previews draw one under every unit.
struct ShadowRest {
  double alpha = 0.8;
  double xScale = 0.4;
  double yScale = 0.132;
};
inline constexpr const char* kShadowPicture = "image/battle/bottom_shadow.png";

class CharaRig {
 public:
  CharaRig(Toolkit& kit, const CharaTables& tables, RigScale scale = {});
  ~CharaRig();
  CharaRig(const CharaRig&) = delete;
  CharaRig& operator=(const CharaRig&) = delete;

  Node node() const { return root_; }
  const CharaTables& tables() const { return *tables_; }
  // The base (kBase) or a layer's group.
  Node part(PartIndex part) const { return parts_[static_cast<std::size_t>(part)].group; }
  int variantCount(PartIndex part) const;
  Node variant(PartIndex part, int number) const;
  bool flipBookRunning(PartIndex part) const { return parts_[static_cast<std::size_t>(part)].flip.running; }
  // The variants shown now, for tests and the contact sheet.
  std::vector<int> shownVariants(PartIndex part) const;
  // Every picture of the rig, layer by layer, for tinting the whole figure.
  std::vector<Node> imgList() const;

  // What the clock played: the blend into a motion, or one of its frames.
  void pose(const Motion& motion, const PlayedFrame& what);
  // Runs the part flip-books on by `ms` of their timers' time. At a battle speed above 1 each picture's time is
  // shortened to its time over the speed, raised to a whole millisecond, as the battle's timers are.
  void advanceFlipBooks(double ms, double speed = 1);
  // The battle's pause holds the books that run as it begins; books started during it run until the next pause.
  void holdFlipBooks();
  void releaseFlipBooks();

  // The shadow follows the base sideways, and shrinks and fades as the figure rises. `facing` is the unit's
  // direction times its side; a dead unit's shadow keeps its size and is faded by its host.
  void setShadow(Node shadow, ShadowRest rest = {});
  // Forgets the shadow without deleting it, for a holder that keeps its shadow while its rig is made anew.
  Node releaseShadow();
  void setFacing(double facing) { facing_ = facing; }
  void setAlive(bool alive) { alive_ = alive; }

 private:
  struct FlipBook {
    bool running = false;
    int tranMin = 0, tranMax = 0, tranNow = 0;
    double tranSpd = 0;
    double elapsed = 0;
    bool held = false;
  };
  struct Part {
    Node group;
    std::vector<Node> variants;
    int m_index = 0;  // The shown-variant index.
    std::optional<int> keyMax;
    std::optional<double> keySpd;
    FlipBook flip;
  };
  struct BlendTurn {
    PartIndex part;
    double from, to;
  };

  void setChara(Toolkit& kit, RigScale scale);
  void setField(PartIndex part, Field field, double value);
  double field(PartIndex part, Field field) const;
  void setValues(const PartKey& key, bool withRotation = true);
  void interpolate(const Key& previous, const Key& next, int frame);
  void applyImages(const Key& key, bool startFlipBooks);
  void choose(PartIndex part, int number);
  void partsAnim(PartIndex part);
  void partsAnimCancel(PartIndex part);
  void playPartsAnim(PartIndex part);
  void moveShadow();

  const CharaTables* tables_;
  Node root_;
  std::vector<Part> parts_;  // parts_[0] is the base.
  std::vector<BlendTurn> blend_;
  Node bottomShadow;
  ShadowRest shadowRest_;
  double facing_ = 1;
  bool alive_ = true;
};

// Builds the rig of a known character, its pictures from "image/document/<folder>/". The rig lies on top of the
// stage until the caller inserts it.
Result<std::unique_ptr<CharaRig>> loadCharaRig(Toolkit& kit, CharaLibrary& library, HeroId id, RigScale scale = {});

}  // namespace hm
