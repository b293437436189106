/*
 * Encodes text for request bodies one byte at a time. One encoder serves both body forms; `escape`
 * alone turns line feeds into CR LF on the way in.
 */
#include "core/net/wire_form.h"

namespace hm {
namespace {

bool travelsPlain(unsigned char byte) {
  return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

void percentEncode(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (travelsPlain(byte)) {
      out += c;
    } else if (byte == ' ') {
      out += '+';
    } else {
      // Byte 0xE3 gives "%E3": the high half, 14, picks E and the low half picks 3. The unsigned
      // copy keeps the shift from yielding a negative index.
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
}

}  // namespace

std::string escape(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (const char c : text) {
    if (c == '\n') {
      percentEncode("\r\n", out);
    } else {
      percentEncode(std::string_view(&c, 1), out);
    }
  }
  return out;
}

// Payload "a=1" with id "X" gives "a%3D1=X": the payload's own "=" is encoded, so the first bare
// one marks where the id starts.
std::string gameBody(std::string_view payload, std::string_view udid) {
  std::string body = escape(payload);
  if (!udid.empty()) {
    body += '=';
    body += udid;
  }
  return body;
}

std::string formBody(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += name;
    body += '=';
    percentEncode(value, body);
  }
  return body;
}

}  // namespace hm
