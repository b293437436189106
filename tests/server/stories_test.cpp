// Stories as the story player gets them: every picture is one the asset generator is asked to draw, every name a step
// moves or points at is on the stage, figures face the middle, and the stories the game asks for by number are there.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "server/masters/stories.h"
#include "server/world.h"

namespace hm::server {
namespace {

const World& world() {
  static const World loaded = std::move(*loadWorld());
  return loaded;
}

// Every picture path ("image/document/....png") the steps of a story show.
std::vector<std::string> storyPictures(const Json& steps) {
  std::vector<std::string> paths;
  for (const Json& step : steps.items()) {
    for (const Json& picture : step["newimg"].items()) {
      paths.push_back("image/document/" + picture["file"].text("") + ".png");
    }
  }
  return paths;
}

TEST(Stories, ShowOnlyPicturesTheAssetListNames) {
  std::set<std::string> listed;
  for (const Json& picture : world().file("pictures")["pictures"].items()) listed.insert(picture["path"].text(""));
  for (const Json& story : world().file("stories")["stories"].items()) {
    for (const std::string& path : storyPictures(storySteps(world(), story, "ja"))) {
      EXPECT_TRUE(listed.contains(path)) << "story " << story["no"].integer(0) << " shows " << path;
    }
  }
}

TEST(Stories, MoveAndPointOnlyAtWhatIsOnTheStage) {
  for (const char* language : {"ja", "zHs", "zHt"}) {
    for (const Json& story : world().file("stories")["stories"].items()) {
      const int no = story["no"].integer(0);
      const Json steps = storySteps(world(), story, language);
      ASSERT_GT(steps.size(), 0u) << no;
      std::set<std::string> shown;
      for (const Json& step : steps.items()) {
        for (const Json& gone : step["del"].items()) EXPECT_EQ(shown.erase(gone["name"].text("")), 1u) << no;
        for (const Json& picture : step["newimg"].items()) {
          shown.insert(picture["name"].text(""));
          // Figures are drawn facing right: one on the right half is turned round to face the middle.
          const Json& params = picture["params"];
          if (picture["name"].text("") != "bg") {
            EXPECT_EQ(params["xScale"].number(0) < 0, params["x"].number(0) > 160) << no << " " << picture.dump();
          }
        }
        for (const Json& move : step["transition"].items()) EXPECT_TRUE(shown.contains(move["name"].text(""))) << no;
        for (const Json& tail : step["pos"].items()) EXPECT_TRUE(shown.contains(tail["name"].text(""))) << no;
        EXPECT_FALSE(step["text"].text("").empty()) << no;
        // Only the copies carry the line of their own language.
        EXPECT_EQ(step.has("text2"), std::string_view(language) != "ja") << no;
      }
    }
  }
}

TEST(Stories, TheGameFindsEveryStoryItAsksFor) {
  std::set<int> stories;
  for (const Json& story : world().file("stories")["stories"].items()) stories.insert(story["no"].integer(0));
  for (const int asked : {1003, 1041, 1068, 1069, 1073, 1074, 1088, 1091, 1109, 1124, 1618}) {
    EXPECT_TRUE(stories.contains(asked)) << asked;
  }
  for (const Json& trigger : world().file("stories")["triggers"].items()) {
    EXPECT_FALSE(world().stage(trigger["campno"].integer(0)).isNull()) << trigger.dump();
    EXPECT_TRUE(stories.contains(std::stoi(trigger["data"]["1"].text("0")))) << trigger.dump();
  }
}

}  // namespace
}  // namespace hm::server
