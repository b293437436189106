// What every request shares: the script it goes to and the reader of its reply. A request derives from
// `Request<"script.php", reader>` and adds only its fields and a one-line payload, which names its verb:
//
//   std::optional<LineInfo> readLineInfo(std::string_view reply);
//   struct WarLineInfoAsk : Request<"guild_gvg.php", readLineInfo> {
//     int aid = 0;
//     int line = 0;
//     std::string payload() const { return hm::payload({{"t", "infoLine"}, {"mid", aid}, {"line", line}}); }
//   };
//
// The reply type is what the reader gives, and designated initialisers still build the request.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/net/payload.h"

namespace hm {

// A script's name as a template argument.
template <std::size_t N>
struct ScriptName {
  char text[N]{};
  constexpr ScriptName(const char (&name)[N]) { std::copy_n(name, N, text); }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

// A reader gives nothing for a reply it cannot use; one that gives a plain value reads every reply.
template <class Reader>
struct ReaderOf;
template <class Value>
struct ReaderOf<Value (*)(std::string_view)> {
  using Reply = Value;
};
template <class Value>
struct ReaderOf<std::optional<Value> (*)(std::string_view)> {
  using Reply = Value;
};

template <ScriptName Script, auto Read>
struct Request {
  using Reply = typename ReaderOf<decltype(Read)>::Reply;
  static constexpr std::string_view script = Script.view();
  static std::optional<Reply> parse(std::string_view reply) { return Read(reply); }
};

// For requests whose every answer but a refusal means done.
inline std::optional<bool> readAnyReply(std::string_view) { return true; }

// For requests whose answer is read as it came.
inline std::optional<std::string> readReplyText(std::string_view reply) { return std::string(reply); }

}  // namespace hm
