// What the start-up screens and the shared widgets show and play, listed by hand from where and how each is used,
// against what the generator makes. A picture missing here would show as a white box; one of the wrong size would
// sit wrong, since screens place pictures by scale and not by size.
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <algorithm>

#include <map>

#include "assets/catalogue.h"
#include "assets/check.h"
#include "assets/picture_table.h"
#include "base/file_io.h"
#include "base/install.h"
#include "base/strings.h"

namespace hm::assets {
namespace {

struct Wanted {
  const char* path;
  int width = 0, height = 0;  // 0: the use fixes no size
  bool localised = false;     // asked for with a language tag, so each variant must exist
};

// Sizes follow from use: pictures are drawn at twice the canvas, so one shown at 0.5 across the whole 320-point
// width is 640 wide; pictures named by their size are that size.
const Wanted kWanted[] = {
    {"image/frame.png", 640, 960},  // centred at scale 1 over the canvas, clear inside
    {"image/ui/white.png"},
    {"extension/logo/logo_vertical.png", 640, 960},
    {"extension/logo/logo_parallel.png", 960, 640},
    {"image/loading/1.png"},
    {"image/loading/2.png"},
    {"image/effect/fever_screenB.png"},
    {"image/mask/mask_c.png"},
    {"image/mask/mask_100.png", 100, 100},
    {"image/title/title_1.png", 640, 960},
    {"image/title/title_3.png"},
    {"image/title/title_4.png"},
    {"image/title/logo.png", 0, 0, true},
    {"image/ui/event/events_d.png"},
    {"image/ui/top_menu/header.png", 640, 70},  // the 35-point bar across the screen at 0.5
    {"image/ui/top_menu/frame_gold.png"},
    {"image/ui/top_menu/frame_gem.png"},
    {"image/ui/top_menu/frame_stamina.png"},
    {"image/ui/top_menu/button_plus.png"},
    {"image/ui/top_menu/return.png"},
    {"image/ui/general/icon_gold.png"},
    {"image/ui/general/icon_stamina.png"},
    {"image/ui/bottom_menu/footer.png", 640, 110},  // the 55-point footer at 0.5
    {"image/ui/bottom_menu/home.png"},
    {"image/ui/bottom_menu/hero.png"},
    {"image/ui/bottom_menu/inventory.png"},
    {"image/ui/bottom_menu/quest.png"},
    {"image/ui/bottom_menu/daily.png"},
    {"image/ui/general/notice.png"},
    {"image/ui/button_yes.png", 0, 0, true},
    {"image/ui/button_no.png", 0, 0, true},
    {"image/ui/gem_shop/once.png", 0, 0, true},
    {"image/ui/general/close_button.png"},
    {"image/ui/general/bar_400x110.png", 400, 110},
    {"image/ui/general/button_120x40.png", 120, 40},
    {"image/ui/general/button_276x78.png", 276, 78},
    {"image/ui/general/base_1.png"},
    {"image/ui/guild/line1.png"},
    {"image/ui/batsu.png"},
    {"image/ui/home/homebg0b.png", 640, 960},
    {"image/ui/home/homebg2b.png", 640, 960},
    {"image/ui/home/home_back_2.png", 960, 960},
    {"image/ui/dragonsoul/dsimg.png"},
    {"image/ui/dragonsoul/dsimg_rot.png"},
    {"image/ui/stagingHeroes/unit_get.png", 0, 0, true},
    {"image/ui/stagingHeroes/rankup.png", 0, 0, true},
    {"image/ui/stagingHeroes/unit_name.png"},
    {"image/ui/stagingHeroes/effect1.png"},
    {"image/ui/stagingHeroes/effect2.png"},
    {"image/ui/stagingHeroes/illust.png"},
    {"image/ui/stagingHeroes/richframe.png", 384, 576},  // over il_<no> (384 x 576) at the same scale
    {"image/ui/frame/soul/back.png"},
    {"image/ui/frame/soul/frame.png"},
};

std::vector<std::string> expanded() {
  std::vector<std::string> paths;
  for (const char* style : {"1", "2", "green", "blue", "purple", "orange"}) {
    for (const char* piece : {"line", "corner", "edge"})
      paths.push_back(fmt::format("image/ui/window/{}_{}.png", piece, style));
  }
  for (int n = 1; n <= 10; ++n) paths.push_back(fmt::format("image/ui/general/anim/diamond_{}.png", n));
  for (const char* facility :
       {"rareshop", "chest", "arena", "trial", "eqimp", "timerift", "expedition", "grandarena", "compound"})
    paths.push_back(fmt::format("image/ui/home/{}.png", facility));
  for (int grade = 1; grade <= 6; ++grade) {
    paths.push_back(fmt::format("image/ui/frame/hero/rank_{}.png", grade));
    paths.push_back(fmt::format("image/ui/frame/hero/type_{}.png", grade));
    paths.push_back(fmt::format("image/ui/frame/item/rank_{}.png", grade));
  }
  for (const char* style : {"gauge", "gem_shop"}) {
    for (const char* piece : {"edge", "gauge_line", "gauge_bar"})
      paths.push_back(fmt::format("image/ui/{}/{}.png", style, piece));
  }
  // Digit sets: quantities, levels, places, damage, and the plain and negative sets.
  for (const char* prefix : {"", "-", "lv", "lv_", "class_", "damage_"}) {
    for (char digit = '0'; digit <= '9'; ++digit) paths.push_back(fmt::format("image/font/{}{}.png", prefix, digit));
  }
  paths.push_back("image/font/damage_+.png");
  paths.push_back("image/font/damage_-.png");
  return paths;
}

TEST(Shipped, EveryPictureTheStartUpAndSharedScreensShowIsDrawnInEveryVariantAtItsSize) {
  const Result<std::vector<Picture>> pictures = readPictureTable(install::sourceFolder() + "/assets/pictures.json");
  ASSERT_TRUE(pictures) << pictures.error();
  std::map<std::string, const Picture*> byPath;
  for (const Picture& picture : *pictures) byPath[picture.path] = &picture;

  std::vector<Wanted> wanted(std::begin(kWanted), std::end(kWanted));
  const std::vector<std::string> more = expanded();
  for (const std::string& path : more) wanted.push_back({path.c_str()});
  for (const Wanted& picture : wanted) {
    std::vector<std::string> variants{picture.path};
    // "_tw" (and "_zHs" for simplified Chinese) where a screen shares one Chinese version, the language's own code
    // where the game's is asked for.
    if (picture.localised) {
      const std::string stem = std::string(picture.path).substr(0, std::string(picture.path).size() - 4);
      for (const char* tag : {"_tw", "_zHs", "_zHt"}) variants.push_back(stem + tag + ".png");
    }
    for (const std::string& path : variants) {
      const auto found = byPath.find(path);
      if (found == byPath.end()) {
        ADD_FAILURE() << path << " is not in the picture table";
        continue;
      }
      if (picture.width > 0) {
        EXPECT_EQ(found->second->width, picture.width) << path;
        EXPECT_EQ(found->second->height, picture.height) << path;
      }
    }
  }
  EXPECT_EQ(byPath.at("image/ui/window/line_1.png")->width, 1) << "a window's side is stretched from one pixel";
  EXPECT_EQ(byPath.at("image/title/logo_tw.png")->language, "zHt") << "the shared Chinese variant is traditional";
}

// The sounds the shared routines and the story player play, and the music of the title, the story and the battle.
TEST(Shipped, EverySoundAndTrackTheSharedScreensPlayIsMade) {
  const Result<std::vector<Job>> jobs = soundJobs(SourceFolders{install::sourceFolder() + "/assets"});
  ASSERT_TRUE(jobs) << jobs.error();
  std::vector<std::string> outputs;
  for (const Job& job : *jobs) outputs.insert(outputs.end(), job.outputs.begin(), job.outputs.end());
  for (const char* wanted :
       {"game/bgm/M0.wav", "server/bgm/M1.wav", "server/sound/click.wav", "server/sound/cancel.wav",
        "server/sound/newhero.wav", "server/sound/SE1_intro.wav", "server/sound/SE1_Main.wav"}) {
    EXPECT_NE(std::find(outputs.begin(), outputs.end(), wanted), outputs.end()) << wanted;
  }
}

}  // namespace
}  // namespace hm::assets
