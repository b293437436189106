// The kinds of bad reply and what each does to the send it strikes.
#include <string>

#include "base/json.h"
#include "tools/faults/faults.h"

namespace hm::faults {
namespace {

using Meddling = WatchedHttp::Meddling;

// A page a proxy gives when the game server behind it is down.
constexpr std::string_view kHtmlPage =
    "<!DOCTYPE html>\n<html><head><title>502 Bad Gateway</title></head>\n"
    "<body><h1>Bad Gateway</h1><p>The server did not answer.</p></body></html>\n";

// Gives a value of another kind than the one passed in, so that a reader expecting a number meets
// a text, and one expecting an object meets an array.
Json wrongValue(const Json& value) {
  switch (value.kind()) {
    case Json::Kind::null: return Json::object();
    case Json::Kind::boolean: return Json("yes");
    case Json::Kind::number: return Json("many");
    case Json::Kind::text: return Json::array({Json(1), Json(2)});
    case Json::Kind::array: return Json(3);
    case Json::Kind::object: return Json::array();
  }
  return Json();
}

}  // namespace

std::string_view kindName(Kind kind) {
  switch (kind) {
    case Kind::dead: return "dead";
    case Kind::error: return "error";
    case Kind::empty: return "empty";
    case Kind::html: return "html";
    case Kind::cut: return "cut";
    case Kind::shape: return "shape";
    case Kind::maintenance: return "maintenance";
    case Kind::late: return "late";
  }
  return {};
}

std::optional<Kind> kindNamed(std::string_view name) {
  for (const Kind kind : kKinds)
    if (kindName(kind) == name) return kind;
  return std::nullopt;
}

// The result is valid JSON of a shape that `variant` picks: remainder 0 gives "[]", 1 gives "7",
// and 2 keeps the keys but spoils each value. Variant 5 turns {"gem":5,"name":"Rio"} into
// {"gem":"many","name":[1,2]}.
std::string wrongShape(const std::string& reply, int variant) {
  const Result<Json> parsed = Json::parse(reply);
  // An empty object has no value to spoil and would come out unchanged, so it gets "[]" like a
  // reply that is no object or does not parse.
  if (variant % 3 == 2 && parsed && parsed->isObject() && parsed->size() > 0) {
    Json wrong = Json::object();
    for (const Json::Member& member : parsed->members()) wrong.set(member.key, wrongValue(member.value));
    return wrong.dump();
  }
  return variant % 3 == 1 ? "7" : "[]";
}

// Describes what happens to a single send. For `dead`, runCase() itself fails the sends that
// follow, and for `late` it releases the held reply once the scene has been left or the tries are
// used up.
Meddling meddlingOf(Kind kind, int variant) {
  switch (kind) {
    case Kind::dead: return {.kind = Meddling::Kind::fail};
    case Kind::error: return {.kind = Meddling::Kind::answer, .text = "error"};
    case Kind::empty: return {.kind = Meddling::Kind::answer, .text = ""};
    case Kind::html: return {.kind = Meddling::Kind::answer, .text = std::string(kHtmlPage)};
    case Kind::cut:
      // The half is rounded down: 9 bytes leave 4, and a single byte leaves an empty reply.
      return {.kind = Meddling::Kind::alter,
              .alter = [](const std::string& reply) { return reply.substr(0, reply.size() / 2); }};
    case Kind::shape:
      // `variant` is captured by value because the function runs after this call has returned.
      return {.kind = Meddling::Kind::alter,
              .alter = [variant](const std::string& reply) { return wrongShape(reply, variant); }};
    case Kind::maintenance: return {.kind = Meddling::Kind::answer, .text = R"({"maintenanceMode":"1"})"};
    case Kind::late: return {.kind = Meddling::Kind::hold};
  }
  return {};
}

}  // namespace hm::faults
