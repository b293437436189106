/*
 * Turns JSON into unit entries and entries back into JSON. makeUnitEntry reads a raw record and
 * derives battle stats such as speed, defence and attack interval from its base attributes.
 * writeUnitEntry stores a finished entry with those results in it, and readUnitEntry takes them
 * back without deriving them again, so a stored entry must not go through makeUnitEntry, which
 * would apply the formulas twice. Both readers return a Failure when a required number is missing.
 * The keys in writeEntry and readEntry have to change together.
 */
#include "battle/sim/unit_entry.h"

#include <cmath>

#include "battle/sim/sim_constants.h"

namespace hm {

// The position in kStatNames is cast straight to Stat, so the names must stand in the order of the
// enum. An unknown name gives nothing.
std::optional<Stat> statNamed(std::string_view name) {
  for (std::size_t i = 0; i < kStatCount; ++i) {
    if (kStatNames[i] == name) return static_cast<Stat>(i);
  }
  return std::nullopt;
}

// Any unknown or empty name falls to the front line.
Line lineNamed(std::string_view name) {
  if (name == "middle") return Line::middle;
  if (name == "back") return Line::back;
  return Line::front;
}

// Only "p" and "m" are recognised; empty text and everything else become HitType::other, which the
// seals on physical and magical hits do not touch.
HitType hitTypeNamed(std::string_view name) {
  if (name == "p") return HitType::physical;
  if (name == "m") return HitType::magical;
  return HitType::other;
}

namespace {

// A cycle may come as a list or as the JSON text of one; an entry that is no whole number is a normal attack.
std::vector<int> cycle(const Json& value) {
  const Json list = value.decoded();
  std::vector<int> entries;
  for (const Json& item : list.items()) entries.push_back(item.integer(0));
  return entries;
}

// Null, empty text and booleans all mean that there is no such skill. They must not turn into a
// number, because a set openSkill makes the unit begin the battle with its opening motion.
std::optional<int> skillNumber(const Json& value) {
  if (value.isNull() || value.text("").empty()) return std::nullopt;
  if (value.kind() == Json::Kind::boolean) return std::nullopt;
  return value.integer();
}

}  // namespace

Result<UnitEntry> makeUnitEntry(const Json& record) {
  // Only these are demanded. A number missing elsewhere becomes 0 or leaves its field at the start
  // value.
  for (const char* required : {"no", "STR", "AGI", "INT", "maxhp", "hpRecover", "ac", "def"}) {
    if (!record[required].number()) return Failure{std::string("the unit record lacks a number for ") + required};
  }
  const auto number = [&](std::string_view key) { return record[key].number(0); };
  UnitEntry e;
  e.no = HeroId(record["no"].integer(0));
  e.dataIndex = record["dataIndex"].text("");
  e.gender = record["gender"].text("");
  e.atb = record["atb"].integer(0);
  auto set = [&](Stat stat, double value) { e.stats[slot(stat)] = value; };
  // The attributes feed the formulas below, which round recovery down and defence up. STR 50 with
  // hpRecover 2.5 gives 17; STR 50 with INT 30 gives an energyRecoverPlus of 9 from 9.5; def 50
  // with ac 5 gives 53 from 52.5.
  const double str = number("STR"), agi = number("AGI"), intel = number("INT");
  set(Stat::STR, str);
  set(Stat::AGI, agi);
  set(Stat::INT, intel);
  set(Stat::animSpeed, 1);
  set(Stat::sizeWidth, unitBaseWidth);
  // Hit points start full; hp_par may lower them further down.
  e.hp = number("maxhp");
  set(Stat::maxhp, number("maxhp"));
  set(Stat::hpRecover, std::floor(str * 0.3 + number("hpRecover")));
  set(Stat::energyRecoverPlus, std::floor(intel * 0.15 + str * 0.1));
  set(Stat::energyRecover, number("energyRecover"));
  set(Stat::ac, number("ac"));
  set(Stat::maxac, number("ac"));
  set(Stat::atk, number("atk"));
  set(Stat::matk, number("matk"));
  set(Stat::def, std::ceil(number("def") * (1 + 0.01 * number("ac"))));
  // These stats are taken over unchanged under their own names, with 0 for a missing one.
  for (const Stat plain : {Stat::mr, Stat::eva, Stat::passAtk, Stat::passMatk, Stat::atkCritical, Stat::magicCritical,
                           Stat::hpAbsorption, Stat::range}) {
    set(plain, number(statName(plain)));
  }
  // AGI 100 adds 1.05 to the base, and speedMax caps the result.
  const double speed = speedBase + 0.015 * agi * 0.7;
  set(Stat::speed, speed < speedMax ? speed : speedMax);
  // AGI shortens the wait: 100 takes off 70 times atkIntervalPerAgi, but never below
  // atkIntervalMin. The same value becomes maxatkInterval, so the first wait is as long as a full
  // one.
  const double interval = atkIntervalBase - atkIntervalPerAgi * agi * 0.7;
  e.atkInterval = interval > atkIntervalMin ? interval : atkIntervalMin;
  set(Stat::maxatkInterval, e.atkInterval);
  e.startCycle = cycle(record["startCycle"]);
  e.loopCycle = cycle(record["loopCycle"]);
  e.line = lineNamed(record["line"].text("front"));
  // Each skill's keys are built from its prefix plus "power", "lv" and "type". A missing type
  // counts as physical, an unknown one as other.
  for (const SkillKind kind : kRecordedSkills) {
    const std::string n(recordOfKind(kind));
    SkillSlot& skill = e.skills[entrySlot(kind)];
    const Json powers = record[n + "power"].decoded();
    // A power that is no number is kept as 0, so the powers after it hold their positions.
    for (const Json& p : powers.items()) skill.power.push_back(p.number(0));
    // An entry read back keeps its own field name; a server record names the level by its colour.
    const Json& lv = record.has(n + "lv") ? record[n + "lv"] : record[n + "lvColor"];
    skill.lv = lv.number(0);
    skill.type = hitTypeNamed(record[n + "type"].text("p"));
  }
  // The key an entry is written with wins over the shorter one of a raw record, and likewise for
  // the voice.
  e.motionFile = HeroId(record[record.has("motionFile") ? "motionFile" : "motion"].integer(0));
  e.voiceFile = HeroId(record[record.has("voiceFile") ? "voiceFile" : "voice"].integer(0));
  e.artFile = HeroId(record["artFile"].integer(0));
  const Json drops = record["drop"].decoded();
  for (const Json& item : drops.items()) {
    // Drops that are no whole number are left out here, while readEntry rejects the entry for
    // them.
    if (auto id = item.integer()) e.drop.push_back(ItemId(*id));
  }
  if (auto gold = record["gold"].number()) e.gold = gold;
  // A raw record without a level counts as level 1; readEntry leaves the level empty instead.
  e.lv = record["lv"].integer().value_or(1);
  if (auto color = record["color"].integer()) e.color = color;
  if (auto rank = record["rank"].integer()) e.rank = rank;
  if (auto master = record["masterNo"].integer()) e.masterNo = master;
  // Without the key the type stays empty, and the battle then treats the attack as physical. A key
  // with an unknown name gives HitType::other instead.
  if (record.has("attackType")) e.attackType = hitTypeNamed(record["attackType"].text(""));
  if (record.has("size")) e.size = record["size"].text("");
  e.bigUnit = record["bigUnit"].flag();
  if (record.has("resist") && !record["resist"].text("").empty()) e.resist = record["resist"].text("");
  e.openSkill = skillNumber(record["openSkill"]);
  e.deadSkill = skillNumber(record["deadSkill"]);
  e.fly = record["fly"].integer(0) == 1;
  // Set only when present, so a record without it keeps the entry's start value rather than 0.
  if (auto hit = record["hit"].number()) e.stats[slot(Stat::hit)] = *hit;
  // A percentage that cuts the current hit points and leaves the maximum alone: with maxhp 2000,
  // hp_par 50 starts the unit at 1000.
  if (auto hp_par = record["hp_par"].number()) e.hp = e.hp * (*hp_par / 100);
  // An en_par of 35 gives 350 energy.
  if (auto en_par = record["en_par"].number()) e.energy = *en_par * 10;
  return e;
}

}  // namespace hm

namespace hm {
namespace {

// The reverse of hitTypeNamed. HitType::other is written as empty text, which reads back as other
// and not as the default for a missing type.
const char* hitTypeName(HitType type) {
  switch (type) {
    case HitType::physical: return "p";
    case HitType::magical: return "m";
    case HitType::other: break;
  }
  return "";
}

// The reverse of lineNamed.
const char* lineName(Line line) {
  switch (line) {
    case Line::middle: return "middle";
    case Line::back: return "back";
    case Line::front: break;
  }
  return "front";
}

Json writeEntry(const UnitEntry& e, bool withBefore) {
  Json out = Json::object(
      {{"no", e.no.value}, {"dataIndex", e.dataIndex}, {"gender", e.gender}, {"fly", e.fly ? 1 : 0}, {"atb", e.atb}});
  // Every stat goes out under its name from kStatNames, derived ones included, so renaming one
  // there changes the stored format.
  for (std::size_t i = 0; i < kStatCount; ++i) out.set(kStatNames[i], e.stats[i]);
  out.set("hp", e.hp).set("energy", e.energy).set("maxenergy", e.maxenergy).set("atkInterval", e.atkInterval);
  out.set("startCycle", Json::arrayOf(e.startCycle)).set("loopCycle", Json::arrayOf(e.loopCycle));
  out.set("line", lineName(e.line)).set("special", 1);
  for (const SkillKind kind : kRecordedSkills) {
    const std::string n(recordOfKind(kind));
    out.set(n + "power", Json::arrayOf(e.skill(kind).power))
        .set(n + "lv", e.skill(kind).lv)
        .set(n + "type", hitTypeName(e.skill(kind).type));
  }
  out.set("motionFile", e.motionFile.value).set("voiceFile", e.voiceFile.value);
  // Only a unit that wears another's sheet says so, so that a record of one that does not reads the same anywhere.
  if (e.artFile.value != 0) out.set("artFile", e.artFile.value);
  out.set("drop", Json::arrayOf(e.drop, [](ItemId item) { return Json(item.value); }));
  // An empty value leaves its key out, so that nothing and 0 remain different when the entry is
  // read back.
  const auto optional = [&out](std::string_view key, const auto& value) {
    if (value) out.set(key, *value);
  };
  optional("gold", e.gold);
  optional("lv", e.lv);
  optional("color", e.color);
  optional("rank", e.rank);
  optional("masterNo", e.masterNo);
  if (e.attackType) out.set("attackType", hitTypeName(*e.attackType));
  optional("size", e.size);
  if (e.bigUnit) out.set("bigUnit", true);
  optional("resist", e.resist);
  optional("openSkill", e.openSkill);
  optional("deadSkill", e.deadSkill);
  if (withBefore && e.beforeSouls) out.set("beforeSouls", writeEntry(*e.beforeSouls, false));
  return out;
}

// Stricter than makeUnitEntry: a number or list that is present but of the wrong kind fails the
// whole entry. The helpers only raise `wrong` and carry on with a substitute, and one test near
// the end turns that into the Failure.
Result<UnitEntry> readEntry(const Json& in, bool withBefore) {
  if (!in.isObject()) return Failure{"a unit entry is no object"};
  for (const char* required : {"no", "STR", "AGI", "INT", "maxhp", "hp", "atkInterval"}) {
    if (!in[required].number()) return Failure{std::string("the unit entry lacks a number for ") + required};
  }
  // A value that is there must be what its field holds; a missing one takes the field's start.
  bool wrong = false;
  const auto number = [&](std::string_view key, double fallback) {
    const Json& value = in[key];
    if (value.isNull()) return fallback;
    const std::optional<double> read = value.number();
    if (!read) wrong = true;
    return read.value_or(fallback);
  };
  const auto whole = [&](std::string_view key) -> std::optional<int> {
    const Json& value = in[key];
    if (value.isNull()) return std::nullopt;
    const std::optional<int> read = value.integer();
    if (!read) wrong = true;
    return read;
  };
  // Returns a reference into `in`, which outlives the loops that run over it.
  const auto list = [&](std::string_view key) -> const Json& {
    const Json& value = in[key];
    if (!value.isNull() && !value.isArray()) wrong = true;
    return value;
  };
  UnitEntry e;
  e.no = HeroId(in["no"].integer(0));
  e.dataIndex = in["dataIndex"].text("");
  e.gender = in["gender"].text("");
  e.fly = number("fly", 0) == 1;
  e.atb = whole("atb").value_or(0);
  // Set before the loop over the stats, because that loop falls back on the value already in
  // place.
  e.stats[slot(Stat::animSpeed)] = 1;
  e.stats[slot(Stat::sizeWidth)] = unitBaseWidth;
  for (std::size_t i = 0; i < kStatCount; ++i) e.stats[i] = number(kStatNames[i], e.stats[i]);
  e.hp = number("hp", 0);
  e.energy = number("energy", 0);
  e.maxenergy = number("maxenergy", maxEnergy);
  e.atkInterval = number("atkInterval", 0);
  // These two take their start from another value that was read, so they must come after ac and
  // atkInterval.
  if (in["maxac"].isNull()) e.stats[slot(Stat::maxac)] = e.stats[slot(Stat::ac)];
  if (in["maxatkInterval"].isNull()) e.stats[slot(Stat::maxatkInterval)] = e.atkInterval;
  for (const auto& [key, cycle] : {std::pair{"startCycle", &e.startCycle}, std::pair{"loopCycle", &e.loopCycle}}) {
    for (const Json& step : list(key).items()) {
      const std::optional<int> n = step.integer();
      if (!n) wrong = true;
      // The 0 pushed for a bad step never gets out, since `wrong` makes the read fail.
      cycle->push_back(n.value_or(0));
    }
  }
  e.line = lineNamed(in["line"].text("front"));
  for (const SkillKind kind : kRecordedSkills) {
    const std::string n(recordOfKind(kind));
    SkillSlot& skill = e.skills[entrySlot(kind)];
    for (const Json& p : list(n + "power").items()) {
      const std::optional<double> power = p.number();
      if (!power) wrong = true;
      skill.power.push_back(power.value_or(0));
    }
    skill.lv = number(n + "lv", 0);
    skill.type = hitTypeNamed(in[n + "type"].text("p"));
  }
  e.motionFile = HeroId(whole("motionFile").value_or(0));
  e.voiceFile = HeroId(whole("voiceFile").value_or(0));
  e.artFile = HeroId(whole("artFile").value_or(0));
  for (const Json& item : list("drop").items()) {
    const std::optional<int> id = item.integer();
    if (!id) wrong = true;
    e.drop.push_back(ItemId(id.value_or(0)));
  }
  // Asking for the key first keeps gold empty when it is missing; number alone would give 0.
  if (in.has("gold")) e.gold = number("gold", 0);
  e.lv = whole("lv");
  e.color = whole("color");
  e.rank = whole("rank");
  e.masterNo = whole("masterNo");
  if (in.has("attackType")) e.attackType = hitTypeNamed(in["attackType"].text(""));
  if (in.has("size")) e.size = in["size"].text("");
  e.bigUnit = in["bigUnit"].flag();
  if (in.has("resist")) e.resist = in["resist"].text("");
  e.openSkill = whole("openSkill");
  e.deadSkill = whole("deadSkill");
  // Must stay behind the last read through the helpers, or a wrong value found later would slip
  // through.
  if (wrong) return Failure{"a unit entry holds a value of the wrong kind"};
  if (withBefore && in.has("beforeSouls")) {
    // The earlier entry is read under the same strict rules, and its Failure is handed on as it
    // is. Passing false means that a beforeSouls inside it is ignored.
    Result<UnitEntry> before = readEntry(in["beforeSouls"], false);
    if (!before) return before.failure();
    // Shared and const, so copies of the entry can point to the same earlier state without one
    // changing it for another.
    e.beforeSouls = std::make_shared<const UnitEntry>(std::move(*before));
  }
  return e;
}

}  // namespace

// Only the outer entry carries its beforeSouls; the inner one is written without its own, so the
// nesting ends after one level.
Json writeUnitEntry(const UnitEntry& entry) { return writeEntry(entry, true); }

Result<UnitEntry> readUnitEntry(const Json& written) { return readEntry(written, true); }

}  // namespace hm
