// The two pieces that raise one target by material units chosen one at a time before a single request: the grid of
// owned materials that counts each one in and out (tap, or hold still to repeat), and the gauge that previews the
// level the chosen units would reach, with its stars. The equipment improvement and the soul compounding share them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/ui/gauges.h"
#include "core/ui/scroll_view.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "scenes/heroes/gauge_rules.h"

namespace hm {

struct Toolkit;

struct Game;

// The gauge over the target. `draw` is given what the chosen units added before this change and after it.
class LevelGaugePreview {
 public:
  enum class Text { slot, soul };
  LevelGaugePreview(Game& game, LifetimeId lifetime) : game_(game), lifetime_(lifetime) {}

  // Into `layer`, cleared at every drawing; the gauge stands at `anchor`.
  void setTarget(Node layer, Point anchor, double width, const GaugeStart& start, Text text);
  GaugeView draw(double before, double after);
  void clear();
  bool max() const { return max_; }
  Point anchor() const { return anchor_; }

 private:
  void pulse(Node star, bool vanish);

  Game& game_;
  LifetimeId lifetime_;
  Node layer_;
  Point anchor_{};
  double width_ = 160;
  GaugeStart start_;
  Text text_ = Text::slot;
  bool max_ = false;
};

struct PickerMaterial {
  int no = 0;
  std::int64_t qty = 0;
  std::string name;
};

struct MaterialPickerSetup {
  enum class Layout { thumbnails, bars };
  Layout layout = Layout::thumbnails;
  Node layer;     // the grid
  Node flyLayer;  // above it: the flying copies, rings and gain texts
  double centreX = 160, top = 0, width = 300, height = 200;
  std::vector<PickerMaterial> materials;
  std::function<double(int no)> gainOf;
  std::string maxNotice;
  std::function<void()> redraw;  // after every change
};

class MaterialPicker {
 public:
  MaterialPicker(Game& game, LevelGaugePreview& gauge, LifetimeId lifetime)
      : game_(game), gauge_(gauge), lifetime_(lifetime) {}

  void build(MaterialPickerSetup setup);
  // Back to nothing chosen; the grid stays until built again.
  void clear();
  const UseList& use() const { return use_; }
  double accumulated() const;

  // One unit in or out, as a tap on the cell's controls does.
  void add(int no);
  void remove(int no);

 private:
  struct Cell {
    Node holder, counter, removeButton;
    Point place;  // in the list's content
    std::int64_t qty = 0;
  };
  void drawCounter(int no);
  void makeRemoveButton(int no);
  void holdable(Node control, std::function<void()> action);
  void flyIn(int no, double gain);
  void showGain(double gain, bool added);

  Game& game_;
  LevelGaugePreview& gauge_;
  LifetimeId lifetime_;
  MaterialPickerSetup setup_;
  ScrollList list_;
  std::map<int, Cell> cells_;
  UseList use_;
};

// "+0.5", "-10": a gain in its shortest form.
std::string gainText(double gain, bool added);

}  // namespace hm
