// Plays a battle record the server kept to its end, as the game replays it from the reply to its replay request.
#pragma once

#include <gtest/gtest.h>

#include "base/install.h"
#include "base/json.h"
#include "battle/sim/battle.h"
#include "battle/sim/sweep.h"
#include "motion/model/chara_library.h"
#include "skills/script_art.h"

namespace hm::server {

class RecordReplayer {
 public:
  // True when the side the record is watched from wins; `shownSideIsPlayer` is false when it is watched from its
  // enemy's side. No draw may be fresh: the record holds every one its fight made.
  bool shownSideWins(const Json& start, bool shownSideIsPlayer = true) {
    const Result<Json> data = Json::parse(start["replayData"].text(""));
    EXPECT_TRUE(data) << start.dump();
    if (!data) return false;
    BattleSetup setup;
    for (const Json& entry : (*data)["player"].items()) setup.playerList.push_back(*readUnitEntry(entry));
    setup.enemyList.emplace_back();
    for (const Json& entry : (*data)["enemy"].items()) setup.enemyList.back().push_back(*readUnitEntry(entry));
    setup.seed = static_cast<std::uint64_t>(start["timeOver"].int64(0));
    setup.draws = start["randomData"].text("");
    setup.timeLimit = start["timeLimit"].integer(0);
    setup.rule = start["rules"].integer(0);
    setup.kind = "arena_replay";
    setup.replayWinLose = start["winlose"].integer();
    setup.autoOn = setup.autoForced = setup.enemySkillBlackout = true;
    setup.shownSideIsPlayer = shownSideIsPlayer;
    setup.scripts = skills::scriptLookup();
    auto battle = Battle::start(std::move(setup), tables_);
    EXPECT_TRUE(battle);
    if (!battle) return false;
    fightOut(**battle, 60 * 60 * 10);
    EXPECT_TRUE((*battle)->decided());
    EXPECT_EQ((*battle)->draw.freshDraws(), 0);
    // And it ends where the fight did: every draw of the record taken, none left over.
    EXPECT_EQ((*battle)->draw.drawIndex() - 1,
              static_cast<std::int64_t>(BattleDraw::parseRecord(start["randomData"].text("")).size()));
    return (*battle)->outcome() == Outcome::won;
  }

 private:
  CharaLibrary library_{install::resourceFolder() + "/data"};
  TableLookup tables_ = [this](HeroId id) -> const CharaTables* {
    Result<const CharaTables*> loaded = library_.load(id);
    return loaded ? *loaded : nullptr;
  };
};

}  // namespace hm::server
