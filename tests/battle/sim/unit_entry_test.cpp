// A fighter's entry as a battle record keeps it: written and read back, every character of the cast comes back as
// the same entry, souls and the entry before them included, with nothing derived a second time.
#include <gtest/gtest.h>

#include "base/random.h"
#include "battle/sim/battle_unit.h"
#include "battle/sim/dragon_souls.h"
#include "battle/sim/fixture_cast.h"
#include "battle/sim/unit_entry.h"
#include "motion/model/roster.h"

namespace hm {
namespace {

// Compares field by field with EXPECT, so one run lists all the fields that differ rather than
// stopping at the first. A field added to the entry goes unchecked here until it gets its own
// line.
void expectSame(const UnitEntry& a, const UnitEntry& b, bool withBefore = true) {
  SCOPED_TRACE(a.no.value);
  EXPECT_EQ(a.no, b.no);
  EXPECT_EQ(a.dataIndex, b.dataIndex);
  EXPECT_EQ(a.gender, b.gender);
  EXPECT_EQ(a.atb, b.atb);
  for (std::size_t i = 0; i < kStatCount; ++i) EXPECT_EQ(a.stats[i], b.stats[i]) << kStatNames[i];
  EXPECT_EQ(a.hp, b.hp);
  EXPECT_EQ(a.energy, b.energy);
  EXPECT_EQ(a.maxenergy, b.maxenergy);
  EXPECT_EQ(a.atkInterval, b.atkInterval);
  EXPECT_EQ(a.startCycle, b.startCycle);
  EXPECT_EQ(a.loopCycle, b.loopCycle);
  EXPECT_EQ(a.line, b.line);
  EXPECT_EQ(a.skills, b.skills);
  EXPECT_EQ(a.motionFile, b.motionFile);
  EXPECT_EQ(a.voiceFile, b.voiceFile);
  EXPECT_EQ(a.artFile, b.artFile);
  EXPECT_EQ(a.drop, b.drop);
  EXPECT_EQ(a.gold, b.gold);
  EXPECT_EQ(a.lv, b.lv);
  EXPECT_EQ(a.color, b.color);
  EXPECT_EQ(a.rank, b.rank);
  EXPECT_EQ(a.masterNo, b.masterNo);
  EXPECT_EQ(a.attackType, b.attackType);
  EXPECT_EQ(a.size, b.size);
  EXPECT_EQ(a.bigUnit, b.bigUnit);
  EXPECT_EQ(a.fly, b.fly);
  EXPECT_EQ(a.resist, b.resist);
  EXPECT_EQ(a.openSkill, b.openSkill);
  EXPECT_EQ(a.deadSkill, b.deadSkill);
  // The inner call on the entry before the souls passes false and stops here, so the comparison
  // goes one level deep.
  if (!withBefore) return;
  // Negation turns both holders into plain bools, so this asks whether both or neither keep an
  // earlier entry. ASSERT leaves the function on a mismatch, which keeps the next line from
  // dereferencing an empty b.beforeSouls.
  ASSERT_EQ(!a.beforeSouls, !b.beforeSouls);
  if (a.beforeSouls) expectSame(*a.beforeSouls, *b.beforeSouls, false);
}

// A record with numbers whose derived values are not whole, so that a second derivation would show.
Json recordOf(Random& chance, HeroId no, int place) {
  // Place picks the variant by remainder: place 4 gives the index "guest", gender "f" and the line
  // "middle"; place 5 gives "1_5", "m" and "back".
  const char* lines[] = {"front", "middle", "back"};
  // Values come in mixed forms on purpose of coverage: INT is a number held as text, startCycle is
  // a list held as text, and loopCycle is a real array. The braces evaluate the draws from top to
  // bottom, so moving or adding a draw changes the numbers of all later ones.
  Json record = Json::object({{"no", no},
                              {"dataIndex", place % 4 == 0 ? "guest" : "1_" + std::to_string(place)},
                              {"gender", place % 2 ? "m" : "f"},
                              {"STR", chance.between(10, 400) + 0.3},
                              {"AGI", chance.between(10, 1200) + 0.7},
                              {"INT", std::to_string(chance.between(10, 400))},
                              {"atb", chance.between(0, 6)},
                              {"maxhp", chance.between(800, 6000)},
                              {"hpRecover", chance.between(0, 50) + 0.5},
                              {"energyRecover", chance.between(0, 60)},
                              {"ac", chance.between(0, 5)},
                              {"atk", chance.between(80, 600)},
                              {"def", chance.between(0, 120) + 0.1},
                              {"range", chance.between(40, 220)},
                              {"line", lines[place % 3]},
                              {"startCycle", "[0, 2]"},
                              {"loopCycle", Json::arrayOf(std::vector<int>{0, 3, 0})},
                              {"skill1power", "[120.5, 3]"},
                              {"skill2lvColor", 4},
                              {"skill3type", "m"},
                              {"motion", no},
                              {"voice", no},
                              {"hp_par", 37},
                              {"en_par", 12.5},
                              {"lv", chance.between(1, 80)}});
  // Odd places leave these keys out, so the round trip also covers entries made without them.
  if (place % 2 == 0) {
    record.set("drop", "[1004, 5001]").set("gold", 12.5).set("masterNo", no).set("size", "b").set("bigUnit", 1);
    record.set("attackType", "m").set("resist", "noFlinch").set("openSkill", 2).set("deadSkill", "3");
    record.set("color", 3).set("rank", 2).set("hit", 5);
    // Places 4, 8, 12 and so on name their art; the other even places, such as 2 and 6, do not.
    if (place % 4 == 0) record.set("artFile", 10002);
  }
  return record;
}

TEST(UnitEntryRecord, EveryCharacterOfTheCastComesBackAsTheSameEntry) {
  // A fixed seed makes a failure repeatable as long as the cast keeps its order.
  Random chance(11);
  const DragonSoulSlot soul = readSoulSlot(Json::object({{"no", 30001},
                                                         {"atk", 1.25},
                                                         {"ac", 2},
                                                         {"atkInterval", 0.9},
                                                         {"hp", 300},
                                                         {"attackType", "p"},
                                                         {"startCycle", "[0]/[2,0]/[3,0,2]"}}));
  int place = 0;
  // The place is raised before use, so the first character gets 1.
  for (const HeroId no : wholeCast()) {
    Result<UnitEntry> made = makeUnitEntry(recordOf(chance, no, ++place));
    ASSERT_TRUE(made) << made.error();
    // applySouls works on a list of entries and changes them in place, so the entry is copied into
    // a side of one and read back from its front.
    std::vector<UnitEntry> side{*made};
    // Places 3, 6, 9 and so on go without the soul. As 3 and 4 share no factor, twelve characters
    // in a row pair both cases with each variant of the record.
    if (place % 3 != 0) applySouls({soul}, side);
    const Json written = writeUnitEntry(side.front());
    // The record travels as text.
    Result<UnitEntry> read = readUnitEntry(*Json::parse(written.dump()));
    ASSERT_TRUE(read) << read.error();
    expectSame(side.front(), *read);
    // Writing the entry again must give the same record, which also catches a written value that
    // expectSame does not compare.
    EXPECT_EQ(writeUnitEntry(*read), written);
  }
}

TEST(UnitEntryRecord, AnEntryFromOutsideWithAMissingOrWrongNumberIsRefused) {
  Random chance(3);
  // Place 2 is even, so this entry starts with a drop and a deadSkill for the cases below to
  // replace.
  const Json written = writeUnitEntry(*makeUnitEntry(recordOf(chance, HeroId(10031), 2)));
  // The untouched record has to be accepted first; otherwise the refusals below would prove
  // nothing about the changed key.
  EXPECT_TRUE(readUnitEntry(written));
  // Each case spoils one key. A null value means that the key is taken out, and the last case
  // nests an earlier entry that holds nothing but its number.
  for (const auto& [key, value] :
       std::vector<std::pair<const char*, Json>>{{"hp", Json()},
                                                 {"no", "ten"},
                                                 {"atk", "x"},
                                                 {"drop", "[1]"},
                                                 {"startCycle", Json::array({"a"})},
                                                 {"deadSkill", Json::object()},
                                                 {"beforeSouls", Json::object({{"no", 1}})}}) {
    // A new copy for each case keeps one fault from hiding the next.
    Json broken = written;
    if (value.isNull()) {
      broken.erase(key);
    } else {
      broken.set(key, value);
    }
    EXPECT_FALSE(readUnitEntry(broken)) << key;
  }
  EXPECT_FALSE(readUnitEntry(Json::array()));
}

// A unit may wear one character's sheet and run another's scripts. A record that names no art is written as before,
// so that a record kept by an older build and one kept now read the same in either.
TEST(UnitEntryRecord, ArtAndScriptsAreNamedApartAndTheArtDefaultsToTheScripts) {
  using testing::unitRecord;
  testing::FixtureCast cast;
  std::vector<HeroId> askedScripts;
  Json json = Json::object({{"seed", 1}});
  // The three players cover art and scripts both named, scripts alone, and neither.
  json.set("players", Json::array({unitRecord(10001, {{"motionFile", 10003}, {"artFile", 10002}}),
                                   unitRecord(10002, {{"motionFile", 10003}}), unitRecord(10004)}));
  json.set("waves", Json::array({Json::array({unitRecord(20001)})}));
  Result<BattleSetup> setup = readSetup(json);
  ASSERT_TRUE(setup) << setup.error();
  // The lookup notes each id it is asked for and hands back no scripts. It holds askedScripts by
  // reference, so that list has to outlive the battle's use of it.
  setup->scripts = [&](HeroId id) -> std::optional<SkillScripts> {
    askedScripts.push_back(id);
    return std::nullopt;
  };
  auto battle = Battle::start(*setup, cast.lookup);
  // Units join as the battle steps, so the loop below runs until all three players and the enemy
  // are there.
  ASSERT_TRUE(battle) << battle.error();
  while ((*battle)->units.size() < 4) (*battle)->step();
  const auto wears = [&](int unit) { return (*battle)->unit(unit).clock.tables().id.value; };
  // Unit 0 wears its artFile, unit 1 falls back to its motionFile, and unit 2 has neither and
  // falls back to its own number.
  EXPECT_EQ(wears(0), 10002);
  EXPECT_EQ(wears(1), 10003);
  EXPECT_EQ(wears(2), 10004);
  // Scripts follow motionFile, not art: 10002 is worn but never asked for, and 10003 is asked for
  // once per unit that uses it.
  EXPECT_EQ(askedScripts, (std::vector<HeroId>{HeroId(10003), HeroId(10003), HeroId(10004), HeroId(20001)}));

  const Json plain = writeUnitEntry(*makeUnitEntry(unitRecord(10002, {{"motionFile", 10003}})));
  EXPECT_FALSE(plain.has("artFile"));
  Json older = writeUnitEntry(*makeUnitEntry(unitRecord(10001, {{"artFile", 10002}})));
  EXPECT_EQ(readUnitEntry(older)->artId(), HeroId(10002));
  // Without the key the art falls back to 10001, the number this entry also uses for its motions.
  older.erase("artFile");
  EXPECT_EQ(readUnitEntry(older)->artId(), HeroId(10001));
  // A missing artFile is fine, but one that is present and not a number makes the whole entry
  // refused.
  older.set("artFile", "x");
  EXPECT_FALSE(readUnitEntry(older));
}

}  // namespace
}  // namespace hm
