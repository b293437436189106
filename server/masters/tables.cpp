// What each master table holds, column by column, and which world entries its rows come from.
#include <fmt/core.h>

#include <map>

#include "base/strings.h"
#include "server/masters/master_build.h"
#include "server/masters/stories.h"
#include "server/rules/heroes.h"
#include "server/rules/skills.h"
#include "server/world.h"

namespace hm::server {
namespace {

// Describes one output column and where its value is read from. `name` and `type` go into the
// master table as they are; `path` is needed when the world keeps the value under another name or
// deeper in the entry.
struct Column {
  std::string name;
  std::string type;
  std::string path;  // where the value lies in an entry: "stats.STR", "skills.0.name"; empty: the column's name
};

// Walks a dotted path from the entry down: a step made of digits indexes an array, any other step
// names a member. So "skills.0.name" goes to `skills`, then its element 0, then `name`. The result
// refers into the entry itself, so the entry must outlive it.
const Json& at(const Json& entry, std::string_view path) {
  const Json* value = &entry;
  for (const std::string& step : split(path, ".")) {
    value = isDigits(step) ? &value->at(static_cast<std::size_t>(std::stoi(step))) : &(*value)[step];
  }
  return *value;
}

// One row per entry, numbered from 1 in the entries' order.
MasterTable table(std::string name, const std::vector<Column>& columns, const std::vector<Json>& entries,
                  std::string_view language) {
  // `id` is put in before the given columns, so a column's place in a row is one more than its
  // place in `columns`.
  MasterTable made{.name = std::move(name), .columns = {"id"}, .types = {"INTEGER"}};
  for (const Column& column : columns) {
    made.columns.push_back(column.name);
    made.types.push_back(column.type);
  }
  int id = 0;
  for (const Json& entry : entries) {
    std::vector<Json> row{Json(++id)};
    for (const Column& column : columns) {
      // The path is looked up in the untranslated entry, and the language is chosen afterwards. A
      // path therefore stops at the value that holds the languages, not at one of them.
      const Json& value = at(entry, column.path.empty() ? column.name : column.path);
      // A missing number becomes 0 and a missing text becomes "" on the next line, so entries may
      // leave out fields that don't apply to them, as monsters or soul stones do.
      row.push_back(value.isNull() && column.type != "TEXT" ? Json(0) : translated(value, language));
      if (row.back().isNull()) row.back() = "";
    }
    made.rows.push_back(std::move(row));
  }
  return made;
}

// The prefix is glued to the key to form the path: "stats." reads `stats.STR`, while "" reads
// `STR` from the top of the entry. The column is named by the bare key either way.
std::vector<Column> statColumns(std::string_view prefix) {
  std::vector<Column> columns;
  for (const char* key : kStatKeys) columns.push_back({key, "REAL", std::string(prefix) + key});
  return columns;
}

// Lets a table's own columns be followed by the shared stat columns in one expression. The left
// operand is taken by value and extended, so neither argument is changed, and the left columns
// keep the lower places.
std::vector<Column> operator+(std::vector<Column> a, const std::vector<Column>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The heroes, then the monsters and bosses: each monster's row joins its names to its line, attribute and reach as a
// stage fields it, with its own number as its voice.
std::vector<Json> heroMasterEntries(const World& world) {
  // Heroes go first so that their ids here match those in heroParaMasters, which numbers the same
  // list from 1 without the monsters.
  std::vector<Json> entries = world.file("heroes")["heroes"].items();
  std::map<int, const Json*> enemies;
  // The map points at the entries of the enemies list instead of copying them. If two enemies
  // share a number, emplace keeps the first.
  for (const Json& enemy : world.file("enemies")["enemies"].items()) enemies.emplace(enemy["no"].integer(0), &enemy);
  const Json& file = world.file("monsters");
  for (const Json& monster : file["monsters"].items()) {
    const int no = monster["no"].integer(0);
    const auto found = enemies.find(no);
    // A monster without an enemy of the same number gets no row, and the ids after it close up,
    // since table() counts only the entries it is given.
    if (found == enemies.end()) continue;
    const Json& enemy = *found->second;
    // The fields are set on a copy, so the world's monster stays as it was. `illust` and `cv` come
    // from the top of the monsters file and are the same for all its monsters.
    Json entry = monster;
    entry.set("line", enemy["line"]);
    entry.set("atb", enemy["atb"]);
    entry.set("defRange", enemy["range"]);
    entry.set("voice", no);
    entry.set("illust", file["illust"]);
    entry.set("cv", file["cv"]);
    entries.push_back(std::move(entry));
  }
  return entries;
}

MasterTable heroMasters(const World& world, std::string_view language) {
  return table("heroMasters",
               {{"no", "INTEGER"},
                {"name", "TEXT"},
                {"nickname", "TEXT"},
                {"line", "TEXT"},
                {"atb", "INTEGER"},
                {"defRange", "INTEGER"},
                {"gender", "INTEGER"},
                {"voice", "INTEGER"},
                {"illust", "TEXT"},
                {"cv", "TEXT"},
                {"intro", "TEXT"},
                {"talent", "TEXT"},
                {"rank", "INTEGER"}},
               heroMasterEntries(world), language);
}

// Covers the heroes without the monsters. The growth columns need paths because their names differ
// from the nested `growth.STR` form of the world.
MasterTable heroParaMasters(const World& world, std::string_view language) {
  return table("heroParaMasters",
               std::vector<Column>{{"no", "INTEGER"},
                                   {"STRGrowth", "REAL", "growth.STR"},
                                   {"AGIGrowth", "REAL", "growth.AGI"},
                                   {"INTGrowth", "REAL", "growth.INT"}} +
                   statColumns("stats."),
               world.file("heroes")["heroes"].items(), language);
}

// Flattens a hero's skills into one wide row. The fields of skill k are renamed with its number in
// front, so `name` of skill 2 becomes `skill2name`, and the column list is built with the same
// pattern; the two formats have to stay alike or the cells come out empty.
MasterTable skillMasters(const World& world, std::string_view language) {
  std::vector<Column> columns{{"no", "INTEGER"}};
  std::vector<Json> entries;
  for (const Json& hero : world.file("heroes")["heroes"].items()) {
    const int no = hero["no"].integer(0);
    Json entry = Json::object({{"no", no}});
    for (int k = 1; k <= kSkillCount; ++k) {
      const Json fields = skillMasterFields(world, no, k, language);
      for (const auto& field : fields.members()) {
        entry.set(fmt::format("skill{}{}", k, field.key), field.value);
      }
    }
    entries.push_back(std::move(entry));
  }
  // This list decides which skill fields reach the table: a field that skillMasterFields returns
  // under another name is set on the entry but never read, and a listed field it leaves out
  // becomes "".
  for (int k = 1; k <= kSkillCount; ++k) {
    for (const char* field : {"name", "dis", "res", "def", "growth"}) {
      columns.push_back({fmt::format("skill{}{}", k, field), "TEXT"});
    }
  }
  // `no` has to stay the first column given here, because the loop below copies row[1] over the
  // id.
  MasterTable made = table("skillMasters", columns, entries, language);
  // The game looks a hero's skills up by an id that is the hero's number.
  for (auto& row : made.rows) row[0] = row[1];
  return made;
}

// Each hero's six slots at each grade come from the slot set of its battle line.
MasterTable heroSlotMasters(const World& world, std::string_view language) {
  std::vector<Json> entries;
  const Json& sets = world.file("slots")["lines"];
  for (const Json& hero : world.file("heroes")["heroes"].items()) {
    // A hero with no line of its own uses the "front" set, the same fallback as in wearerLists.
    // The two must agree, or the item table would name wearers that the slots don't show.
    const Json& grades = sets[hero["line"].text("front")];
    for (std::size_t grade = 0; grade < grades.size(); ++grade) {
      // Grades are counted from 0 in the world and colors from 1 in the table, so a hero whose set
      // has three grades gives three rows with colors 1, 2 and 3.
      Json entry = Json::object({{"no", hero["no"]}, {"color", grade + 1}});
      for (std::size_t slot = 0; slot < 6; ++slot)
        entry.set(fmt::format("slot{}no", slot + 1), grades.at(grade).at(slot));
      entries.push_back(std::move(entry));
    }
  }
  std::vector<Column> columns{{"no", "INTEGER"}, {"color", "INTEGER"}};
  for (int slot = 1; slot <= 6; ++slot) columns.push_back({fmt::format("slot{}no", slot), "INTEGER"});
  return table("heroSlotMasters", columns, entries, language);
}

// Where each item drops: the campaign stages whose drops name it, in stage order, each by its chapter and its number
// within the chapter, as the item's drop list.
std::map<int, Json> dropLists(const World& world) {
  std::map<int, Json> lists;
  for (const Json& stage : world.file("campaign")["stages"].items()) {
    for (const Json& drop : stage["drops"].items()) {
      // Indexing the map creates a null value for an item met for the first time, which the next
      // line turns into an array before anything is pushed. Items that drop nowhere have no key at
      // all.
      Json& list = lists[drop["no"].integer(0)];
      if (list.isNull()) list = Json::array();
      list.push(Json::object({{"chapter", stage["chapter"]}, {"stage", stage["stage"]}}));
    }
  }
  return lists;
}

// Who wears each item: the heroes whose slots ask for it at some grade, in the hero list's order, each once.
std::map<int, std::vector<std::string>> wearerLists(const World& world) {
  std::map<int, std::vector<std::string>> lists;
  const Json& sets = world.file("slots")["lines"];
  for (const Json& hero : world.file("heroes")["heroes"].items()) {
    const std::string no = std::to_string(hero["no"].integer(0));
    for (const Json& grade : sets[hero["line"].text("front")].items()) {
      for (const Json& item : grade.items()) {
        std::vector<std::string>& wearers = lists[item.integer(0)];
        // Comparing with the last wearer is enough, because a hero's grades are finished before
        // the next hero starts. If hero 3 needs an item at grades 1 and 4, the second time finds
        // "3" at the back and adds nothing.
        if (wearers.empty() || wearers.back() != no) wearers.push_back(no);
      }
    }
  }
  return lists;
}

MasterTable itemMasters(const World& world, std::string_view language) {
  // This is a copy, so the fields added below and the soul stones appended later don't touch the
  // world.
  std::vector<Json> entries = world.file("items")["items"].items();
  const std::map<int, Json> drops = dropLists(world);
  const std::map<int, std::vector<std::string>> wearers = wearerLists(world);
  for (Json& entry : entries) {
    // The column is TEXT, so the list is stored as JSON text. An item without drops or wearers
    // keeps the field unset and ends up with "".
    if (auto found = drops.find(entry["no"].integer(0)); found != drops.end()) entry.set("drop", found->second.dump());
    if (auto found = wearers.find(entry["no"].integer(0)); found != wearers.end())
      entry.set("equip", join(found->second, ","));
    // Only a recipe that is an object is written out as JSON text; other values pass through to
    // table() as they are.
    if (entry["recipe"].isObject()) entry.set("recipe", entry["recipe"].dump());
  }
  // Every hero's soul stones are an item of their own, named after the hero; their recipe column names where else
  // the stones are found.
  const Json& stones = world.file("items")["soulStones"];
  for (const Json& hero : world.file("heroes")["heroes"].items()) {
    Json name = Json::object();
    for (const char* code : {"ja", "zHs", "zHt"}) {
      // The name is made in three languages, though one is asked for, because table() picks the
      // language later as it does for the other items. The "{}" in the stones' name is replaced by
      // the hero's name in the same language.
      name.set(code, replaceAll(inLanguage(stones["name"], code), "{}", inLanguage(hero["name"], code)));
    }
    // Ranks start at 1 and the lists at 0, so rank 3 reads element 2 of `summon` and `sources`. A
    // hero without a rank counts as rank 1; a rank below 1 would make no valid index.
    const int rank = hero["rank"].integer(1);
    // The offset turns the hero's number into the item number of its stones, so it has to keep
    // clear of the ordinary items' numbers. Stats, `equipLevel`, `equip` and `drop` are not set
    // here and fall back to 0 or "".
    entries.push_back(Json::object({{"no", hero["no"].integer(0) + kSoulStoneOffset},
                                    {"name", name},
                                    {"type", 2},
                                    {"color", rank},
                                    {"price", stones["price"]},
                                    {"soul", stones["summon"].at(static_cast<std::size_t>(rank - 1))},
                                    {"recipe", stones["sources"].at(static_cast<std::size_t>(rank - 1))}}));
  }
  return table("itemMasters",
               std::vector<Column>{{"no", "INTEGER"},
                                   {"name", "TEXT"},
                                   {"type", "INTEGER"},
                                   {"color", "INTEGER"},
                                   {"price", "INTEGER"},
                                   {"soul", "INTEGER"},
                                   {"recipe", "TEXT"},
                                   {"equip", "TEXT"},
                                   {"drop", "TEXT"},
                                   {"equipLevel", "INTEGER"}} +
                   statColumns(""),
               entries, language);
}

MasterTable mapMasters(const World& world, std::string_view language) {
  return table("mapMasters",
               {{"no", "INTEGER"},
                {"chapter", "INTEGER"},
                {"name", "TEXT"},
                {"img", "TEXT"},
                {"position", "TEXT"},
                {"subQuest", "TEXT"}},
               world.file("campaign")["maps"].items(), language);
}

// A soul's bonuses grow with its level by the world's step.
MasterTable dragonSoulMasters(const World& world, std::string_view language) {
  std::vector<Json> entries;
  const Json& souls = world.file("souls");
  // The step and the top level come from the world, with 0.02 and 5 used when it names none.
  const double step = souls["levelStep"].number(0.02);
  for (const Json& soul : souls["souls"].items()) {
    for (int lv = 1; lv <= souls["maxLevel"].integer(5); ++lv) {
      Json entry = Json::object({{"no", soul["no"]}, {"lv", lv}, {"usetype", soul["usetype"]}, {"name", soul["name"]}});
      // Level 1 gives the base value in both cases. With a step of 0.02, a factor of 1.05 is 1.09
      // at level 3, while an `ac` of 10 is 30. Stats the soul doesn't name become 0 in table().
      for (const auto& bonus : soul["bonus"].members()) {
        const double base = bonus.value.number(0);
        // A factor such as 1.05 grows by the step; a plain amount (`ac`) grows by its own size.
        entry.set(bonus.key, bonus.key == "ac" ? base * lv : base + step * (lv - 1));
      }
      entries.push_back(std::move(entry));
    }
  }
  return table("dragonSoulMasters",
               std::vector<Column>{{"no", "INTEGER"}, {"lv", "INTEGER"}, {"usetype", "INTEGER"}, {"name", "TEXT"}} +
                   statColumns(""),
               entries, language);
}

// Takes the triggers as they stand in the stories file. The table is not among translatedTables(),
// so text that differs by language doesn't belong in it.
MasterTable advMasters(const World& world, std::string_view language) {
  return table("advMasters", {{"campno", "INTEGER"}, {"timing", "TEXT"}, {"data", "TEXT"}},
               world.file("stories")["triggers"].items(), language);
}

MasterTable advTextMasters(const World& world, std::string_view language) {
  std::vector<Json> entries;
  for (const Json& story : world.file("stories")["stories"].items()) {
    // storySteps has already chosen the language, putting the Japanese line in `text` and another
    // language's in `text2`. The steps go into the row as a JSON array, not dumped to text here as
    // recipes and drops are.
    entries.push_back(Json::object({{"no", story["no"]}, {"steps", storySteps(world, story, language)}}));
  }
  return table("advTextMasters", {{"no", "INTEGER"}, {"data", "TEXT", "steps"}}, entries, language);
}

}  // namespace

MasterTable campaignMasters(const World& world, std::string_view language) {
  return table("campaignMasters",
               {{"no", "INTEGER"},
                {"type", "INTEGER"},
                {"chapter", "INTEGER"},
                {"stage", "INTEGER"},
                {"mapno", "INTEGER"},
                {"name", "TEXT"},
                {"heroAdd", "INTEGER"},
                {"stamina", "INTEGER"},
                {"battleImg", "TEXT"},
                {"level", "INTEGER"}},
               world.file("campaign")["stages"].items(), language);
}

// The names have to match those given to table() exactly. The tables left out are heroSlotMasters,
// heroParaMasters and advMasters; a new table with text in several languages needs its name here
// as well as a place in masterTables().
std::vector<std::string> translatedTables() {
  return {"heroMasters", "skillMasters",      "itemMasters",   "campaignMasters",
          "mapMasters",  "dragonSoulMasters", "advTextMasters"};
}

// Every table is built anew from the world on each call, so asking for another language repeats
// the whole work.
std::vector<MasterTable> masterTables(const World& world, std::string_view language) {
  return {heroMasters(world, language),     itemMasters(world, language),       skillMasters(world, language),
          heroSlotMasters(world, language), heroParaMasters(world, language),   campaignMasters(world, language),
          mapMasters(world, language),      dragonSoulMasters(world, language), advMasters(world, language),
          advTextMasters(world, language)};
}

}  // namespace hm::server
