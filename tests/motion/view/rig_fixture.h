// A small character written out by hand for the view's tests: a torso on the base with a cape and an arm hung behind
// it and a head in front, and a weapon whose four picture files skip a number. Motions are added per test.
#pragma once

#include "core/ui/ui_fixture.h"
#include "motion/model/chara_tables.h"

namespace hm::test {

inline constexpr PartIndex kCape = 1, kArm = 2, kTorso = 3, kHead = 4, kWeapon = 5;

inline PartValues values(std::initializer_list<std::pair<Field, double>> given) {
  PartValues v;
  for (auto [field, value] : given) v.set(field, value);
  return v;
}

class RigTest : public UiTest {
 protected:
  RigTest() {
    tables.id = HeroId(10032);
    tables.LoadData.CharaFolder = "test_folder";
    auto layer = [](std::string name, double x, double y, PartIndex parent, double px, double py) {
      return Layer{.name = std::move(name),
                   .pivotX = x,
                   .pivotY = y,
                   .pGroup = parent,
                   .imageX = 1,
                   .imageY = 2,
                   .restX = x - px,
                   .restY = y - py};
    };
    tables.LoadData.layers = {layer("01_cape", -6, -100, kTorso, 0, -80), layer("02_arm", 10, -100, kTorso, 0, -80),
                              layer("03_torso", 0, -80, kBase, 0, 0), layer("04_head", 2, -118, kTorso, 0, -80),
                              layer("05_weapon", 20, -60, kBase, 0, 0)};
    for (const char* name :
         {"01_cape", "02_arm", "03_torso", "04_head", "05_weapon", "05_weapon1", "05_weapon2", "05_weapon4"}) {
      resources.pixels[std::string("image/document/test_folder/") + name + ".png"] = {20, 30};
    }
    for (int n = 0; n <= 4; ++n) {
      resources.pixels["image/document/fx/spark" + (n ? std::to_string(n) : std::string()) + ".png"] = {40, 40};
    }
    resources.pixels["image/document/other/ice.png"] = {10, 10};
    addMotion("idle", true, {{.frame = 1, .parts = {}}, {.frame = 2, .parts = {}}});
  }

  void addMotion(std::string name, bool loop, std::vector<Key> keys, std::vector<JudgeFrame> actions = {}) {
    std::erase_if(tables.MotionData, [&](const Motion& m) { return m.name == name; });
    tables.MotionData.push_back({.name = std::move(name), .loop = loop, .keys = std::move(keys), .actions = actions});
    std::sort(tables.MotionData.begin(), tables.MotionData.end(),
              [](const Motion& a, const Motion& b) { return a.name < b.name; });
  }

  CharaTables tables;
};

}  // namespace hm::test
