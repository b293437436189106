/*
 * Writes a value as text lines to a log callback in two layouts: `dump`, behind `var_dump` and
 * `prDump`, with braces and tabs to whatever depth the value has, and `print_ro` with a shallow
 * indented listing. Both walk records through `fieldsOf` and do nothing when no callback is set.
 */
#include "core/debug_dump.h"

#include <vector>

#include "base/strings.h"

namespace hm {
namespace {

bool isRecord(const Json& value) { return value.isObject() || value.isArray(); }

std::string kindName(const Json& value) {
  switch (value.kind()) {
    case Json::Kind::null: return "nil";
    case Json::Kind::boolean: return "boolean";
    case Json::Kind::number: return "number";
    case Json::Kind::text: return "string";
    case Json::Kind::array:
    case Json::Kind::object: break;
  }
  return "table";
}

std::string plainText(const Json& value) {
  if (value.kind() == Json::Kind::boolean) return value.flag() ? "true" : "false";
  if (value.isNull()) return "nil";
  return value.text("");
}

// The fields of a record by name: an object's keys, a list's places counted from 1.
std::vector<std::pair<std::string, const Json*>> fieldsOf(const Json& record) {
  // The pointers reach into `record`, so the list is good only while that record lives unchanged.
  std::vector<std::pair<std::string, const Json*>> fields;
  if (record.isObject()) {
    for (const Json::Member& member : record.members()) fields.emplace_back(member.key, &member.value);
  } else {
    for (std::size_t i = 0; i < record.items().size(); ++i)
      fields.emplace_back(std::to_string(i + 1), &record.items()[i]);
  }
  return fields;
}

// Nested records print as they are met, while plain fields wait until after the loop unless
// `fieldPerLine` is set. With a = 1, b = {} and c = 2, b comes first and then "[a] => 1, [c] =>
// 2".
void dumpRecord(const Json& record, const std::string& key, int depth, bool fieldPerLine, const LogLine& print) {
  const std::string tabs(static_cast<std::size_t>(depth), '\t');
  if (record.isNull()) return print(tabs + "[" + key + "](array) = nil");
  print(tabs + "[" + key + "](array) = {");
  std::vector<std::string> plain;
  for (const auto& [name, field] : fieldsOf(record)) {
    if (isRecord(*field)) {
      dumpRecord(*field, name, depth + 1, fieldPerLine, print);
    } else if (fieldPerLine) {
      print(tabs + "\t" + name + " => " + plainText(*field));
    } else {
      plain.push_back("[" + name + "] => " + plainText(*field));
    }
  }
  if (!plain.empty()) print(tabs + "\t" + join(plain, ", "));
  print(tabs + "}");
}

void dump(const Json& value, bool fieldPerLine, const LogLine& print) {
  if (!print) return;
  if (!isRecord(value)) return print("[" + kindName(value) + "] = " + plainText(value));
  // The outermost record has no name of its own and is shown under the key "1".
  dumpRecord(value, "1", 0, fieldPerLine, print);
}

void listEntries(const Json& record, int level, const LogLine& print) {
  const std::string indent(static_cast<std::size_t>(level) * 2, ' ');
  for (const auto& [name, field] : fieldsOf(record)) {
    print(indent + name + " (" + kindName(*field) + ")" + (isRecord(*field) ? "" : " " + plainText(*field)));
    // Entries at level 3 still get their line, but a record among them is not opened, which bounds
    // the listing.
    if (isRecord(*field) && level < 3) listEntries(*field, level + 1, print);
  }
}

}  // namespace

void print_ro(const Json& value, const LogLine& print) {
  if (!print) return;
  print("---- dump ----");
  print(kindName(value));
  if (isRecord(value)) {
    listEntries(value, 1, print);
  } else {
    print(plainText(value));
  }
  print("---- end ----");
}

void var_dump(const Json& value, const LogLine& print) { dump(value, false, print); }

void prDump(const Json& value, const LogLine& print) { dump(value, true, print); }

}  // namespace hm
