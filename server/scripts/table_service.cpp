// The table service: one row of a few generic tables by a condition, a new or changed row, a count, the clock.
// Table and column names come from the fixed lists below; every value is bound, never written into a statement.
#include <SQLiteCpp/Statement.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/numbers.h"
#include "base/strings.h"
#include "server/masters/master_build.h"
#include "server/rules/player.h"
#include "server/scripts/scripts.h"
#include "server/world.h"

namespace hm::server::scripts {
namespace {

// The shop's record tables take new rows only, for the account of the device that sends them.
struct RecordTable {
  std::string_view name;
  std::array<std::string_view, 6> columns;
};
constexpr std::array kRecordTables{
    RecordTable{"products", {"mid", "product", "receipt", "signature", "device"}},
    RecordTable{"logs", {"mid", "kind", "data"}},
    RecordTable{"mails", {"mid", "title", "text"}},
    RecordTable{"black", {"mid", "reason"}},
};

const RecordTable* recordTable(std::string_view name) {
  for (const RecordTable& table : kRecordTables) {
    if (table.name == name) return &table;
  }
  return nullptr;
}

bool listed(const auto& columns, std::string_view column) {
  return std::find(std::begin(columns), std::end(columns), column) != std::end(columns);
}

// The game writes a value of digits alone as a bare JSON number with those very digits, so a transfer code "01234"
// arrives as 01234, which no JSON reader takes, and a long run of digits would lose its last ones in a number. Every
// value is compared and stored as text here, so each bare number becomes the text of its digits before parsing.
std::string numbersAsText(std::string_view json) {
  std::string out;
  out.reserve(json.size() + 16);
  bool inText = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (inText) {
      out += c;
      if (c == '\\' && i + 1 < json.size()) {
        out += json[++i];
      } else if (c == '"') {
        inText = false;
      }
    } else if (c == '"') {
      inText = true;
      out += c;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      const std::size_t end = json.find_first_not_of("+-.0123456789eE", i);
      out += '"';
      out += json.substr(i, end - i);
      out += '"';
      i = (end == std::string_view::npos ? json.size() : end) - 1;
    } else {
      out += c;
    }
  }
  return out;
}

// A map of the request, sent as JSON text: empty text is an empty map.
Result<Json> decodeMap(std::string_view text) {
  if (text.empty()) return Json::object();
  auto map = Json::parse(numbersAsText(text));
  if (!map || !map->isObject()) return refused("not a map");
  return std::move(*map);
}

// Condition values come as numbers when they are digits and as text otherwise; both are text once decoded.
std::string valueText(const Json& value) { return value.text(""); }

// A code is five digits, quickly guessed one request after another: the fifth wrong try at an account's code spends
// it, and the account's own device must make a new one. A wrong try is answered, not refused, so that it counts.
constexpr int kCodeTries = 5;

bool codeOpens(Exchange& exchange, std::string_view idText, const std::string& pass) {
  const auto id = toInt(idText);
  if (!id || pass.empty()) return false;
  SQLite::Statement code(exchange.db, "SELECT pass FROM ids WHERE id = ?");
  code.bind(1, *id);
  if (!code.executeStep() || code.getColumn(0).getString().empty()) return false;
  const bool opens = code.getColumn(0).getString() == pass;
  SQLite::Statement miss(exchange.db, opens ? "DELETE FROM transfer_misses WHERE id = ?1"
                                            : "INSERT INTO transfer_misses (id, misses) VALUES (?1, 1)"
                                              " ON CONFLICT (id) DO UPDATE SET misses = misses + 1");
  miss.bind(1, *id);
  miss.exec();
  SQLite::Statement misses(exchange.db, "SELECT misses FROM transfer_misses WHERE id = ?1");
  misses.bind(1, *id);
  if (misses.executeStep() && misses.getColumn(0).getInt() >= kCodeTries) {
    SQLite::Statement spend(exchange.db, "UPDATE ids SET pass = '' WHERE id = ?1");
    spend.bind(1, *id);
    spend.exec();
    SQLite::Statement forget(exchange.db, "DELETE FROM transfer_misses WHERE id = ?1");
    forget.bind(1, *id);
    forget.exec();
  }
  return opens;
}

Reply idsRow(Exchange& exchange, const Json& condition) {
  const auto& device = exchange.request.device();
  std::vector<std::string> keys;
  for (const auto& member : condition.members()) keys.push_back(member.key);
  std::sort(keys.begin(), keys.end());

  std::string sql = "SELECT id, oudid, pass FROM ids WHERE ";
  std::vector<std::string> values;
  if (keys == std::vector<std::string>{"oudid"}) {
    // A device finds its own account and no other.
    if (valueText(condition["oudid"]) != device || device.empty()) return refused("another device's account");
    sql += "oudid = ?";
    values = {device};
  } else if (keys == std::vector<std::string>{"id"}) {
    sql += "id = ? AND oudid = ?";
    values = {valueText(condition["id"]), device};
  } else if (keys == std::vector<std::string>{"id", "pass"}) {
    // A transfer code opens the account it was made for, once, and an empty one opens nothing.
    if (valueText(condition["pass"]).empty()) return refused("no transfer code");
    if (!codeOpens(exchange, valueText(condition["id"]), valueText(condition["pass"]))) return std::string("NoData");
    sql += "id = ? AND pass = ?";
    values = {valueText(condition["id"]), valueText(condition["pass"])};
  } else {
    return refused("no such condition on accounts");
  }
  SQLite::Statement query(exchange.db, sql + " ORDER BY id LIMIT 1");
  for (std::size_t i = 0; i < values.size(); ++i) query.bind(static_cast<int>(i) + 1, values[i]);
  if (!query.executeStep()) return std::string("NoData");
  const std::string oudid = query.getColumn(1).getString();
  // The device id of another device is not handed out, not even to the holder of its transfer code.
  return Json::object({{"id", query.getColumn(0).getString()},
                       {"oudid", oudid == device ? oudid : ""},
                       {"pass", oudid == device ? query.getColumn(2).getString() : ""}})
      .dump();
}

// A row of a table kept in memory (the settings row, the stage list): every condition must match as text.
Reply memoryRow(const std::vector<Json>& rows, const Json& condition, const std::vector<std::string>& columns) {
  for (const auto& member : condition.members()) {
    if (!listed(columns, member.key)) return refused("no such column");
  }
  for (const Json& row : rows) {
    const bool matches = std::all_of(condition.members().begin(), condition.members().end(),
                                     [&](const auto& m) { return row[m.key].text("") == valueText(m.value); });
    if (matches) return row.dump();
  }
  return std::string("NoData");
}

bool validOrder(std::string_view order, const std::vector<std::string>& columns) {
  const std::vector<std::string> parts = words(order);
  return parts.size() == 2 && listed(columns, parts[0]) && (parts[1] == "ASC" || parts[1] == "DESC");
}

Reply load(Exchange& exchange) {
  const Request& request = exchange.request;
  if (request["type"] != "first") return refused("only the first row is served");
  auto condition = decodeMap(request["key"]);
  if (!condition) return condition.failure();
  const std::string_view table = request["table"];
  for (const char* number : {"limit", "offset"}) {
    if (request.has(number) && !request[number].empty() && !isDigits(request[number])) return refused("not a count");
  }
  const std::string order = request["order"].empty() ? "id ASC" : std::string(request["order"]);

  if (table == "ids") {
    if (!validOrder(order, {"id", "oudid", "pass"})) return refused("no such order");
    return idsRow(exchange, condition->members().empty() ? Json::object({{"oudid", request.device()}}) : *condition);
  }
  if (table == "appMasters") {
    // A game that names no language of ours reads the settings in Japanese, the world's own.
    const std::string_view asked = request["lang"];
    const bool known = asked == "zHs" || asked == "zHt";
    const std::vector<Json> rows{appMastersRow(exchange.world, known ? asked : "ja")};
    std::vector<std::string> columns;
    for (const auto& member : rows[0].members()) columns.push_back(member.key);
    if (!validOrder(order, columns)) return refused("no such order");
    return memoryRow(rows, *condition, columns);
  }
  if (table == "campaignMasters") {
    const MasterTable stages = campaignMasters(exchange.world, "ja");
    std::vector<Json> rows;
    for (const auto& row : stages.rows) rows.push_back(stages.rowJson(row));
    if (!validOrder(order, stages.columns)) return refused("no such order");
    return memoryRow(rows, *condition, stages.columns);
  }
  return refused("no such table");
}

Reply saveIds(Exchange& exchange, const Json& key, const Json& values) {
  const std::string& device = exchange.request.device();
  if (device.empty()) return refused("no device");
  std::vector<std::string> keys;
  for (const auto& member : key.members()) keys.push_back(member.key);
  std::sort(keys.begin(), keys.end());

  if (keys == std::vector<std::string>{"id"} && valueText(key["id"]).empty()) {
    // A new account, bound to the device that asks, and only one for each device. The game resends when an answer
    // is lost on the way, and waits for ever on any answer but "INSERT": a resend gets it again and makes nothing,
    // and the game's next look-up finds the one account.
    if (values.size() != 1 || valueText(values["oudid"]) != device) return refused("an account for another device");
    SQLite::Statement insert(exchange.db, "INSERT OR IGNORE INTO ids (oudid) VALUES (?)");
    insert.bind(1, device);
    insert.exec();
    return std::string("INSERT");
  }
  if (keys == std::vector<std::string>{"id"}) {
    // The account's own device sets its transfer code.
    const auto id = toInt(valueText(key["id"]));
    if (!id || !isBound(exchange.db, *id, device)) return refused("not this device's account");
    if (values.size() != 1 || !values.has("pass")) return refused("only the transfer code changes");
    SQLite::Statement update(exchange.db, "UPDATE ids SET pass = ? WHERE id = ?");
    update.bind(1, valueText(values["pass"]));
    update.bind(2, *id);
    if (update.exec() != 1) return refused("no such account");
    SQLite::Statement fresh(exchange.db, "DELETE FROM transfer_misses WHERE id = ?");
    fresh.bind(1, *id);
    fresh.exec();
    return std::string("UPDATE");
  }
  if (keys == std::vector<std::string>{"id", "pass"}) {
    // A transfer: the holder of the code binds the account to a new device and spends the code.
    const std::string pass = valueText(key["pass"]);
    const std::string newDevice = valueText(values["oudid"]);
    const bool wellFormed = values.size() == 2 && values.has("pass") && valueText(values["pass"]).empty();
    if (pass.empty() || newDevice.empty() || !wellFormed) return refused("not a transfer");
    if (!codeOpens(exchange, valueText(key["id"]), pass)) return std::string("NoData");
    SQLite::Statement update(exchange.db,
                             "UPDATE ids SET oudid = ?, pass = '' WHERE id = ? AND pass = ?"
                             " AND NOT EXISTS (SELECT 1 FROM ids WHERE oudid = ?)");
    update.bind(1, newDevice);
    update.bind(2, valueText(key["id"]));
    update.bind(3, pass);
    update.bind(4, newDevice);
    return update.exec() == 1 ? Reply(std::string("UPDATE")) : refused("no account with this code");
  }
  return refused("no such key on accounts");
}

Reply saveRecord(Exchange& exchange, const RecordTable& table, const Json& key, const Json& values) {
  if (key.size() != 1 || !valueText(key["id"]).empty()) return refused("records are only added");
  const auto mid = toInt(valueText(values["mid"]));
  if (!mid || !isBound(exchange.db, *mid, exchange.request.device())) return refused("not this device's account");
  std::vector<std::string> columns;
  for (const auto& member : values.members()) {
    if (!listed(table.columns, member.key) || member.key.empty()) return refused("no such column");
    columns.push_back(member.key);
  }
  std::string marks;
  for (std::size_t i = 0; i < columns.size(); ++i) marks += i == 0 ? "?" : ", ?";
  SQLite::Statement insert(
      exchange.db, fmt::format("INSERT INTO {} ({}, at) VALUES ({}, ?)", table.name, join(columns, ", "), marks));
  int i = 0;
  for (const auto& member : values.members()) insert.bind(++i, valueText(member.value));
  insert.bind(++i, exchange.now);
  insert.exec();
  return std::string("INSERT");
}

Reply save(Exchange& exchange) {
  auto key = decodeMap(exchange.request["key"]);
  auto values = decodeMap(exchange.request["values"]);
  if (!key || !values) return refused("not a map");
  const std::string_view table = exchange.request["table"];
  if (table == "ids") return saveIds(exchange, *key, *values);
  if (const RecordTable* record = recordTable(table)) return saveRecord(exchange, *record, *key, *values);
  return refused("no such table");
}

// No screen reads the count; it counts what the asking device may see.
Reply count(Exchange& exchange) {
  const std::string_view table = exchange.request["table"];
  if (table == "ids") {
    SQLite::Statement query(exchange.db, "SELECT COUNT(*) FROM ids WHERE oudid = ?");
    query.bind(1, exchange.request.device());
    query.executeStep();
    return std::to_string(query.getColumn(0).getInt());
  }
  if (table == "appMasters") return std::string("1");
  if (table == "campaignMasters") return std::to_string(exchange.world.stages_.size());
  return refused("no such table");
}

}  // namespace

Reply tableService(Exchange& exchange) {
  if (exchange.request.bareWord() == "getTime") return std::to_string(exchange.now);
  static constexpr std::array kVerbs{Verb{"load", load}, Verb{"save", save}, Verb{"count", count}};
  return dispatch(exchange, "findCase", kVerbs);
}

}  // namespace hm::server::scripts
