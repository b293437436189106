// The campaign map as the server tells it: what a new player sees, how events open nodes, node lists, story-only
// stages, the chapter and spin-off lists and the stage jump check, each following the stages the player has won.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <map>
#include <set>
#include <vector>

#include "server/rules/experience.h"
#include "server/rules/player.h"
#include "server/world.h"
#include "server_fixture.h"

namespace hm::server {
namespace {

class CampaignMap : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    mid = std::to_string(signUp());
    askJson("getPlayerData.php", "proc@mainStatus&mid@" + mid);
  }
  void win(std::initializer_list<int> stages) {
    SQLite::Database state(folder.path() + "/data/state.sqlite", SQLite::OPEN_READWRITE);
    for (const int stage : stages) {
      SQLite::Statement write(state, "INSERT OR REPLACE INTO stage_records (mid, no, star) VALUES (?, ?, 3)");
      write.bind(1, std::stoi(mid));
      write.bind(2, stage);
      write.exec();
    }
  }
  Json map(std::string_view extra = "") { return askJson("new_campaign.php", "t@map&mid@" + mid + std::string(extra)); }
  static const Json& node(const Json& map, int no) {
    for (const Json& entry : map["map"].items())
      if (entry["no"].integer(0) == no) return entry;
    static const Json none;
    return none;
  }
  std::string mid;
};

TEST_F(CampaignMap, ANewPlayerSeesTheFirstChapterWithItsEventAndTheFirstNodeGreyUntilTheEventWasSeen) {
  const Json first = map();
  EXPECT_EQ(first["chap"]["no"].integer(0), 1);
  EXPECT_EQ(first["mapState"].integer(-1), 0);
  EXPECT_EQ(node(first, 11)["open"].integer(-1), 0);
  EXPECT_EQ(node(first, 19)["flag"].integer(0), -1);  // the lighthouse is only a landmark
  EXPECT_EQ(first["orePos"].integer(0), 11);
  ASSERT_EQ(first["adv"].size(), 1U);
  EXPECT_EQ(first["adv"].at(0)["no"].integer(0), 2);
  EXPECT_FALSE(first.has("miPlay"));

  askJson("new_campaign.php", "t@advend&mid@" + mid + "&adv@2");
  const Json after = map();
  EXPECT_EQ(node(after, 11)["open"].integer(0), 1);
  EXPECT_EQ(node(after, 11)["flag"].integer(-1), 0);
  EXPECT_EQ(after["adv"].size(), 0U);
  EXPECT_EQ(Json::parse(after["miPlay"].text(""))->dump(), R"({"11":"1"})");
  EXPECT_EQ(after["nextPos"].text(""), "11");
  EXPECT_EQ(after["newChapNo"].integer(0), 1);
}

TEST_F(CampaignMap, WinningStagesOpensTheNextOnesAndTheNodesThatHoldThem) {
  askJson("new_campaign.php", "t@advend&mid@" + mid + "&adv@2");
  win({1, 2});
  const Json now = map();
  EXPECT_EQ(node(now, 11)["flag"].integer(0), 1);  // played through
  EXPECT_EQ(node(now, 12)["open"].integer(0), 1);
  EXPECT_EQ(now["orePos"].integer(0), 12);
  // The shrine's event waits for a tap there.
  ASSERT_EQ(now["adv"].size(), 1U);
  EXPECT_EQ(now["adv"].at(0)["timing"].text(""), "mapSelect");
  EXPECT_EQ(now["adv"].at(0)["mapno"].integer(0), 12);

  const Json list = askJson("new_campaign.php", "t@info&mid@" + mid + "&no@12");
  ASSERT_EQ(list["list"].size(), 1U);
  EXPECT_EQ(list["list"].at(0)["no"].integer(0), 3);
  EXPECT_EQ(ask("new_campaign.php", "t@info&mid@" + mid + "&no@13"), "no open");
  // A mini node still answers its stage's record.
  EXPECT_EQ(askJson("new_campaign.php", "t@info&mid@" + mid + "&no@5")["type"].integer(0), -1);
}

// The side stages that open behind a node's last stage show in its list with their kind: the elite one as a hard
// stage with its chances, the bounty as a wanted one with its stamp, each named as the player sees it.
TEST_F(CampaignMap, ANodesEliteAndBountyStagesOpenBehindItsStagesWithTheirKinds) {
  win({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18});
  const Json list = askJson("new_campaign.php", "t@info&mid@" + mid + "&no@22");
  std::map<int, Json> rows;
  for (const Json& row : list["list"].items()) rows[row["no"].integer(0)] = row;
  const struct {
    int stage, type;
    std::string_view word;
  } cases[] = {{102, 1, "精鋭"}, {171, 50, "手配"}};
  for (const auto& [stage, type, word] : cases) {
    ASSERT_TRUE(rows.contains(stage)) << stage;
    EXPECT_EQ(rows[stage]["type"].integer(0), type) << stage;
    EXPECT_TRUE(rows[stage]["name"].text("").starts_with(word)) << rows[stage]["name"].text("");
  }
  EXPECT_EQ(askJson("new_campaign.php", "t@prepare&mid@" + mid + "&cid@102")["chance"].integer(0), 3);
}

TEST_F(CampaignMap, AStoryOnlyStageIsClearedOnceItsStoryIsReadAndOnlyWhenOpen) {
  const std::string payload = "t@advclear&mid@" + mid + "&cno@9&advid@";
  // Its trigger row is the sixth of the stories' triggers.
  EXPECT_NE(ask("new_campaign.php", payload + "6").find("error"), std::string::npos);  // not open yet
  win({1, 2, 3});
  EXPECT_NE(ask("new_campaign.php", payload + "5").find("error"), std::string::npos);  // another row
  EXPECT_EQ(askJson("new_campaign.php", payload + "6")["result"].text(""), "ok");
  const Json list = askJson("new_campaign.php", "t@info&mid@" + mid + "&no@12");
  bool listed = false;
  for (const Json& row : list["list"].items()) listed = listed || row["no"].integer(0) == 9;
  EXPECT_TRUE(listed);
  const Json after = map();
  EXPECT_EQ(Json::parse(after["miPlay"].text(""))->dump(), R"({"12":"4"})");
}

TEST_F(CampaignMap, ChaptersSpinoffsAndStageJumpsFollowWhatWasWon) {
  EXPECT_EQ(askJson("new_campaign.php", "t@allChap&mid@" + mid).size(), 1U);
  EXPECT_EQ(askJson("new_campaign.php", "t@spinoff&mid@" + mid)["list"].size(), 0U);
  EXPECT_EQ(ask("new_campaign.php", "t@opencheck&mid@" + mid + "&cid@2"), "closed");
  EXPECT_NE(ask("new_campaign.php", "t@map&mid@" + mid + "&cno@2").find("error"), std::string::npos);
  win({1, 2, 3, 4, 5, 6, 7, 8});
  const Json chapters = askJson("new_campaign.php", "t@allChap&mid@" + mid);
  ASSERT_EQ(chapters.size(), 2U);
  EXPECT_EQ(chapters.at(0)["cnt"].text(""), "8/8");
  EXPECT_EQ(chapters.at(1)["name"].text(""), "第2章： 霧の森");
  EXPECT_EQ(askJson("new_campaign.php", "t@spinoff&mid@" + mid)["list"].at(0).integer(0), 60001);
  EXPECT_EQ(ask("new_campaign.php", "t@opencheck&mid@" + mid + "&cid@101"), "ok");
  // Without a chapter the server shows where the next stage is.
  EXPECT_EQ(map()["chap"]["no"].integer(0), 2);
  EXPECT_EQ(map("&cno@1")["chap"]["no"].integer(0), 1);
  EXPECT_EQ(askJson("new_campaign.php", "t@chapterName&mid@" + mid + "&cno@2")["name"].text(""), "第2章 霧の森");
}

// The map tutorial comes after stage 42; its hole lies over the fifth chapter's first place, which must take taps.
TEST_F(CampaignMap, TheTutorialsHoleLiesOverAnOpenPlaceOfTheFifthChapter) {
  std::vector<int> won;
  for (int chapter = 0; chapter < 4; ++chapter)
    for (int stage = 1; stage <= 8; ++stage) win({chapter * 10 + stage});
  win({41, 42});
  askJson("new_campaign.php", "t@advend&mid@" + mid + "&adv@10");
  const Json fifth = map("&cno@5");
  const Json& first = node(fifth, 51);
  EXPECT_EQ(first["open"].integer(0), 1);
  EXPECT_EQ(first["flag"].integer(-1), 0);
  const Json place = Json::parse(first["position"].text(""))->decoded();
  // A place of 72 points takes taps in a circle of 25 whose centre lies 4.5 points below its own.
  EXPECT_NEAR(place["x"].number(0), 57, 10);
  EXPECT_NEAR(place["y"].number(0) + 4.52, 140, 10);
}

TEST_F(CampaignMap, AnEventGrantsItsHeroOnlyAtItsFirstReport) {
  const Json first = askJson("new_campaign.php", "t@advend&mid@" + mid + "&adv@6");
  ASSERT_EQ(first["Hero"].size(), 1U);
  EXPECT_EQ(first["Hero"].at(0)["no"].integer(0), 10005);
  EXPECT_EQ(askJson("new_campaign.php", "t@advend&mid@" + mid + "&adv@6")["Hero"].size(), 0U);
}

// A stage asks for no more player level than a player reaches by winning each stage before it once, levelled as the
// server levels him; the difficulty shown beside it is another number.
TEST(CampaignLevels, EveryStageOpensToAPlayerWhoWonTheStagesBeforeIt) {
  const Result<World> loaded = loadWorld();
  ASSERT_TRUE(loaded) << loaded.error();
  const World& world = *loaded;
  std::map<int, int> reachedAfter;  // stage number -> the level once it and every campaign stage before it are won
  Player player;
  for (const auto& [no, stage] : world.stages_) {
    if (stage->has("opensAfter")) continue;
    EXPECT_LE((*stage)["playerLevel"].integer(1), player.lv) << "stage " << no;
    addPlayerExp(world, player, (*stage)["reward"]["exp"].int64(0));
    reachedAfter[no] = player.lv;
  }
  for (const auto& [no, stage] : world.stages_) {
    const int after = (*stage)["opensAfter"].integer(0);
    if (after == 0) continue;
    ASSERT_TRUE(reachedAfter.contains(after)) << "stage " << no;
    EXPECT_LE((*stage)["playerLevel"].integer(1), reachedAfter[after]) << "stage " << no;
  }
}

// A stage row leads either to a fight or to a story: a stage with no waves whose row has no story that clears it
// would send a start the server refuses, and the player would be thrown back to the title.
TEST(CampaignStages, EveryStageHasItsWavesOrIsAStoryThatClearsIt) {
  const Result<World> loaded = loadWorld();
  ASSERT_TRUE(loaded) << loaded.error();
  const World& world = *loaded;
  std::set<int> storyStages;
  for (const Json& trigger : world.file("stories")["triggers"].items()) {
    if (trigger["timing"].text("") != "campSelect") continue;
    for (const Json::Member& part : trigger["data"].members())
      if (part.value.text("") == "clear") storyStages.insert(static_cast<int>(trigger["campno"].integer(0)));
  }
  ASSERT_FALSE(storyStages.empty());
  for (const auto& [no, stage] : world.stages_) {
    const std::vector<Json> waves = (*stage)["waves"].items();
    if (storyStages.contains(no)) {
      EXPECT_TRUE(waves.empty()) << "story stage " << no << " also holds a fight";
      continue;
    }
    EXPECT_FALSE(waves.empty()) << "stage " << no << " has neither waves nor a story";
    for (const Json& wave : waves) EXPECT_FALSE(wave.items().empty()) << "stage " << no << " has an empty wave";
  }
}

TEST_F(CampaignMap, TheSecondChapterOpensToThePlayerWhoWonTheFirst) {
  for (int stage = 1; stage <= 9; ++stage) win({stage});
  const Json list = askJson("new_campaign.php", "t@info&mid@" + mid + "&no@21");
  ASSERT_GE(list["list"].size(), 1U);
  const Json& first = list["list"].at(0);
  // Its difficulty is the heroes' level on reaching it, the player level it asks is apart from that.
  EXPECT_EQ(first["diffLv"].integer(0), 3);
  EXPECT_LE(first["level"].integer(99), 2);
}

}  // namespace
}  // namespace hm::server
