/*
 * Plays a battle setup to its end with no game attached and reports who won, the draw record and
 * which units still stood. The loaded characters' library is kept between fights.
 */
#include "server/fights.h"

#include "battle/sim/battle.h"
#include "battle/sim/sweep.h"
#include "motion/model/chara_library.h"
#include "skills/script_art.h"

namespace hm::server {
namespace {

// Ten minutes of battle time at speed 1: far beyond every kind's clock.
constexpr std::int64_t kMaxSteps = 60 * 60 * 10;

}  // namespace

class Fights::Cast {
 public:
  // The lookup captures this, so a Cast must stay at the address where it was built; Fights holds
  // it by pointer.
  explicit Cast(std::string dataFolder)
      : library(std::move(dataFolder)), tables([this](HeroId id) -> const CharaTables* {
          Result<const CharaTables*> loaded = library.load(id);
          return loaded ? *loaded : nullptr;
        }) {}
  CharaLibrary library;
  TableLookup tables;
};

Fights::Fights(std::string dataFolder) : cast_(std::make_unique<Cast>(std::move(dataFolder))) {}

Fights::~Fights() = default;

std::optional<Fought> Fights::fight(BattleSetup setup) {
  setup.scripts = skills::scriptLookup();
  setup.draws.reset();
  Result<std::unique_ptr<Battle>> battle = Battle::start(std::move(setup), cast_->tables);
  if (!battle) return std::nullopt;
  fightOut(**battle, kMaxSteps);
  // A fight cut off by kMaxSteps has no winner to report.
  if (!(*battle)->decided()) return std::nullopt;
  Fought fought{.won = (*battle)->outcome() == Outcome::won, .draws = (*battle)->draw.recordText()};
  for (const std::unique_ptr<BattleUnit>& unit : (*battle)->units) {
    // Clones and later waves are passed over, so the flags match the setup's own units.
    if (unit->clon || unit->wave > 1) continue;
    (unit->d == 1 ? fought.ownStanding : fought.enemyStanding).push_back(unit->aliveFlag);
  }
  return fought;
}

}  // namespace hm::server
