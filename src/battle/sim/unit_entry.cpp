#include "battle/sim/unit_entry.h"

#include <cmath>

#include "battle/sim/sim_constants.h"

namespace hm {

std::optional<Stat> statNamed(std::string_view name) {
  for (std::size_t i = 0; i < kStatCount; ++i) {
    if (kStatNames[i] == name) return static_cast<Stat>(i);
  }
  return std::nullopt;
}

Line lineNamed(std::string_view name) {
  if (name == "middle") return Line::middle;
  if (name == "back") return Line::back;
  return Line::front;
}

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

std::optional<int> skillNumber(const Json& value) {
  if (value.isNull() || value.text("").empty()) return std::nullopt;
  if (value.kind() == Json::Kind::boolean) return std::nullopt;
  return value.integer();
}

}  // namespace

Result<UnitEntry> makeUnitEntry(const Json& record) {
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
  const double str = number("STR"), agi = number("AGI"), intel = number("INT");
  set(Stat::STR, str);
  set(Stat::AGI, agi);
  set(Stat::INT, intel);
  set(Stat::animSpeed, 1);
  set(Stat::sizeWidth, kUnitBaseWidth);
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
  for (const Stat plain : {Stat::mr, Stat::eva, Stat::passAtk, Stat::passMatk, Stat::atkCritical, Stat::magicCritical,
                           Stat::hpAbsorption, Stat::range}) {
    set(plain, number(statName(plain)));
  }
  const double speed = kSpeedBase + 0.015 * agi * 0.7;
  set(Stat::speed, speed < kSpeedMax ? speed : kSpeedMax);
  const double interval = kAtkIntervalBase - kAtkIntervalPerAgi * agi * 0.7;
  e.atkInterval = interval > kAtkIntervalMin ? interval : kAtkIntervalMin;
  set(Stat::maxatkInterval, e.atkInterval);
  e.startCycle = cycle(record["startCycle"]);
  e.loopCycle = cycle(record["loopCycle"]);
  e.line = lineNamed(record["line"].text("front"));
  for (int k = 0; k < 3; ++k) {
    const std::string n = std::to_string(k + 1);
    SkillSlot& skill = e.skills[static_cast<std::size_t>(k)];
    const Json powers = record["skill" + n + "power"].decoded();
    for (const Json& p : powers.items()) skill.power.push_back(p.number(0));
    // An entry read back keeps its own field name; a server record names the level by its colour.
    const Json& lv = record.has("skill" + n + "lv") ? record["skill" + n + "lv"] : record["skill" + n + "lvColor"];
    skill.lv = lv.number(0);
    skill.type = hitTypeNamed(record["skill" + n + "type"].text("p"));
  }
  e.motionFile = HeroId(record[record.has("motionFile") ? "motionFile" : "motion"].integer(0));
  e.voiceFile = HeroId(record[record.has("voiceFile") ? "voiceFile" : "voice"].integer(0));
  const Json drops = record["drop"].decoded();
  for (const Json& item : drops.items()) {
    if (auto id = item.integer()) e.drop.push_back(ItemId(*id));
  }
  if (auto gold = record["gold"].number()) e.gold = gold;
  e.lv = record["lv"].integer().value_or(1);
  if (auto color = record["color"].integer()) e.color = color;
  if (auto rank = record["rank"].integer()) e.rank = rank;
  if (auto master = record["masterNo"].integer()) e.masterNo = master;
  if (record.has("attackType")) e.attackType = hitTypeNamed(record["attackType"].text(""));
  if (record.has("size")) e.size = record["size"].text("");
  e.bigUnit = record["bigUnit"].flag();
  if (record.has("resist") && !record["resist"].text("").empty()) e.resist = record["resist"].text("");
  e.openSkill = skillNumber(record["openSkill"]);
  e.deadSkill = skillNumber(record["deadSkill"]);
  e.fly = record["fly"].integer(0) == 1;
  if (auto hit = record["hit"].number()) e.stats[slot(Stat::hit)] = *hit;
  if (auto hpPar = record["hp_par"].number()) e.hp = e.hp * (*hpPar / 100);
  if (auto enPar = record["en_par"].number()) e.energy = *enPar * 10;
  return e;
}

}  // namespace hm
