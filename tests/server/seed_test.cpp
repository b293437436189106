// What a data folder starts with: rivals whose teams are real heroes fitting their levels, guilds drawn from them,
// and a veteran account with everything a late-game player has. The same world makes the same of all of it.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "server/rules/experience.h"
#include "server/seed/seed.h"
#include "server/world.h"
#include "server_fixture.h"

namespace hm::server {
namespace {

const World& world() {
  static const World loaded = std::move(*loadWorld());
  return loaded;
}

TEST(Rivals, AreTheSameOnEveryRun) {
  const std::vector<Rival> first = makeRivals(world()), second = makeRivals(world());
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].name, second[i].name);
    EXPECT_EQ(first[i].guild, second[i].guild);
    ASSERT_EQ(first[i].team.size(), second[i].team.size());
    for (std::size_t k = 0; k < first[i].team.size(); ++k) {
      EXPECT_EQ(first[i].team[k].no, second[i].team[k].no);
      EXPECT_EQ(first[i].team[k].lv, second[i].team[k].lv);
      EXPECT_EQ(first[i].team[k].color, second[i].team[k].color);
    }
  }
}

bool sameHero(const HeroRow& a, const HeroRow& b) {
  return a.no == b.no && a.lv == b.lv && a.color == b.color && a.rank == b.rank && a.skills == b.skills;
}

bool sameRival(const Rival& a, const Rival& b) {
  return a.mid == b.mid && a.name == b.name && a.lv == b.lv && a.avatar == b.avatar && a.guild == b.guild &&
         std::equal(a.team.begin(), a.team.end(), b.team.begin(), b.team.end(), sameHero);
}

// The world with one hero more (unless `add` is false), a copy of the last one under the next number, and the
// rivals' range as given.
World grownWorld(int lastRivalHero, bool add = true) {
  World grown = std::move(*loadWorld());
  Json heroes = grown.file("heroes")["heroes"];
  Json added = heroes.at(heroes.size() - 1);
  const int no = added["no"].integer(0) + 1;
  added.set("no", Json(no));
  if (add) heroes.push(std::move(added));
  grown.files["heroes"].set("heroes", std::move(heroes));
  grown.heroes_.clear();
  for (const Json& row : grown.file("heroes")["heroes"].items()) grown.heroes_[row["no"].integer(0)] = &row;
  grown.files["rivals"].set("heroes", Json::array({Json(10001), Json(lastRivalHero < 0 ? no : lastRivalHero)}));
  return grown;
}

// A hero added to the game renames and rebuilds no rival; once the rivals' range takes it in, it joins only the
// teams where it draws a place, and every other rival stays as it was.
TEST(Rivals, AHeroAddedMovesNoRivalThatWasThere) {
  // The newcomer comes after the last hero of the world, whether or not the shipped range reaches that far yet.
  const Json& heroes = world().file("heroes")["heroes"];
  const int lastHero = heroes.at(heroes.size() - 1)["no"].integer(0);
  const std::vector<Rival> before = makeRivals(grownWorld(lastHero, false));
  const std::vector<Rival> outside = makeRivals(grownWorld(lastHero));
  ASSERT_EQ(outside.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(sameRival(before[i], outside[i])) << before[i].name;

  const std::vector<Rival> inside = makeRivals(grownWorld(-1));
  ASSERT_EQ(inside.size(), before.size());
  int joined = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const bool fieldsNewcomer = std::any_of(inside[i].team.begin(), inside[i].team.end(),
                                            [&](const HeroRow& hero) { return hero.no == lastHero + 1; });
    EXPECT_EQ(inside[i].name, before[i].name);
    EXPECT_EQ(inside[i].guild, before[i].guild);
    if (fieldsNewcomer) {
      ++joined;
      // The newcomer takes one place; the other four keep their rows.
      int kept = 0;
      for (const HeroRow& hero : inside[i].team) {
        kept += std::count_if(before[i].team.begin(), before[i].team.end(),
                              [&](const HeroRow& old) { return sameHero(old, hero); });
      }
      EXPECT_EQ(kept, 4) << inside[i].name;
    } else {
      EXPECT_TRUE(sameRival(before[i], inside[i])) << before[i].name;
    }
  }
  EXPECT_GT(joined, 0);
  EXPECT_LT(joined, 30);
}

TEST(Rivals, FieldTeamsOfRealHeroesThatFitTheirLevel) {
  const std::vector<Rival> rivals = makeRivals(world());
  ASSERT_EQ(rivals.size(), 100u);
  std::set<std::string> names;
  std::set<int> levels;
  for (const Rival& rival : rivals) {
    EXPECT_TRUE(names.insert(rival.name).second) << rival.name << " twice";
    levels.insert(rival.lv);
    std::set<int> team;
    for (const HeroRow& hero : rival.team) {
      EXPECT_FALSE(world().hero(hero.no).isNull()) << hero.no;
      EXPECT_TRUE(team.insert(hero.no).second) << rival.name << " fields " << hero.no << " twice";
      EXPECT_GE(hero.lv, 1);
      EXPECT_LE(hero.lv, heroLevelCap(world(), rival.lv)) << rival.name;
      EXPECT_TRUE(hero.color >= 1 && hero.color <= 12) << hero.color;
      EXPECT_TRUE(hero.rank >= 1 && hero.rank <= 5) << hero.rank;
      // A skill is learnt only with the grade that opens it, and never rises past the hero's level.
      EXPECT_LE(hero.skills[0], hero.lv);
      EXPECT_EQ(hero.skills[1] > 0, hero.color >= 2);
      EXPECT_EQ(hero.skills[2] > 0, hero.color >= 4);
    }
    EXPECT_EQ(team.size(), 5u);
    EXPECT_EQ(rival.avatar, rival.team.front().no);
  }
  EXPECT_EQ(*levels.begin(), world().file("rivals")["levels"].at(0).integer(0));
  EXPECT_EQ(*levels.rbegin(), world().file("rivals")["levels"].at(1).integer(0));
}

class SeedTest : public ServerTest {
 protected:
  std::string veteranDevice() const { return world().file("veteran")["device"].text(""); }
  int veteranId() {
    const std::string key = escape(fmt::format(R"({{"oudid":"{}"}})", veteranDevice()));
    return askJson("dbio.php", "type@first&findCase@load&table@ids&key@" + key + "&limit@1&offset@0&order@id ASC",
                   veteranDevice())["id"]
        .integer(0);
  }
};

TEST_F(SeedTest, TheVeteranDeviceTakesOverALateGameAccount) {
  const int mid = veteranId();
  ASSERT_GT(mid, 0);
  const std::string me = fmt::format("mid@{}", mid);
  const Json data = askJson("getPlayerData.php", "proc@pdata&" + me + "&device@D&country@1&ver@1", veteranDevice());
  EXPECT_GE(std::stoi(data["lv"].text("0")), 50);
  EXPECT_EQ(data["campState"].integer(0), 276);
  EXPECT_FALSE(data["guildName"].text("").empty());
  // The guild's name follows the language asked for, whatever the country.
  const auto guildName = [&](std::string_view lang) {
    return askJson("getPlayerData.php", "proc@pdata&" + me + "&device@D&country@0&ver@1&lang@" + std::string(lang),
                   veteranDevice())["guildName"]
        .text("");
  };
  EXPECT_NE(guildName("zHt"), guildName("zHs"));
  const Json wallet = askJson("getPlayerData.php", "proc@mainStatus&" + me, veteranDevice());
  EXPECT_GE(wallet["money"].int64(0), 1'000'000);
  EXPECT_GE(wallet["gem"].int64(0), 10'000);

  const Json heroes = askJson("heropage.php", "proc@allhero&" + me, veteranDevice());
  EXPECT_GE(heroes.size(), 20u);
  std::set<int> grades;
  for (const Json& hero : heroes.items()) grades.insert(hero["color"].integer(0));
  EXPECT_GE(grades.size(), 6u) << "grades should be mixed";

  // Every hero has stones; some have plenty and some too few for their next star.
  const Json items = askJson("item.php", "proc@allqty&" + me, veteranDevice());
  int plenty = 0, few = 0;
  for (const Json& hero : heroes.items()) {
    std::int64_t stones = 0;
    for (const Json& item : items.items()) {
      if (item["no"].integer(0) == hero["no"].integer(0) + kSoulStoneOffset) stones = item["qty"].int64(0);
    }
    if (stones >= 30) ++plenty;
    if (stones < 10) ++few;
  }
  EXPECT_GT(plenty, 0);
  EXPECT_GT(few, 0);
  EXPECT_GT(askJson("item.php", "proc@ds&" + me, veteranDevice()).size(), 0u);

  // Another device cannot play it.
  EXPECT_EQ(ask("getPlayerData.php", "proc@mainStatus&" + me, kOtherDevice), "error");
}

TEST_F(SeedTest, IsMadeOnceAndKeptAcrossRestarts) {
  const int mid = veteranId();
  const int account = signUp();
  EXPECT_NE(account, mid);
  // A new account must never land on a rival's id.
  EXPECT_LT(account, world().file("rivals")["firstMid"].integer(0));
  reopen();
  EXPECT_EQ(veteranId(), mid);
  EXPECT_EQ(signUp(kOtherDevice), account + 1);
}

}  // namespace
}  // namespace hm::server
