/*
 * Turns the raw body of a game request, or of an ordinary form, into decoded name and value pairs,
 * and answers malformed input with a Failure instead of a partial result. A game body passes
 * through two layers: the whole payload is percent-decoded and split at "&" and "@", then the
 * values are decoded once more. Size and device id are checked before any decoding. The Request
 * that comes out is then searched by key in its list of pairs.
 */
#include "server/request.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"

namespace hm::server {
namespace {

// Returns -1 for a character that is no hexadecimal digit, which percentDecode checks for before
// it combines two digits.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A device id is a UUID and a time: letters, digits and "-".
bool isDeviceId(std::string_view text) {
  // Empty text passes, since all_of holds for an empty range; that is how a body without a device
  // id gets through.
  return text.size() <= 80 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-';
         });
}

// Besides limiting memory, this keeps the linear searches through the pairs short.
constexpr std::size_t kMaxPairs = 64;

}  // namespace

// Tells an absent key from one with an empty value, which operator[] answers alike.
bool Request::has(std::string_view key) const {
  return std::any_of(pairs_.begin(), pairs_.end(), [&](const Pair& pair) { return pair.first == key; });
}

// The view points into this request's own pairs, so it must not outlive the request.
std::string_view Request::operator[](std::string_view key) const {
  for (const auto& [name, value] : pairs_) {
    if (name == key) return value;
  }
  return {};
}

std::optional<long long> Request::number(std::string_view key) const { return toInt64((*this)[key]); }

Result<std::string> percentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      decoded += ' ';
    } else if (c != '%') {
      decoded += c;
    } else {
      // Both digits must lie inside the text: "%41" passes with i at 0 and size 3, "%4" does not.
      if (i + 2 >= text.size()) return Failure{"a cut-off percent escape"};
      const int high = hexValue(text[i + 1]);
      const int low = hexValue(text[i + 2]);
      if (high < 0 || low < 0) return Failure{"a broken percent escape"};
      // For "%41" this is 4 * 16 + 1 = 65, the letter A.
      decoded += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return decoded;
}

Result<Request> decodeGameBody(std::string_view body) {
  if (body.size() > kMaxBodyBytes) return Failure{"the body is too long"};
  // Separators inside the payload arrive encoded as "%26", so a bare "&" means a second form
  // field.
  if (contains(body, "&")) return Failure{"a game body is one form field"};
  const std::size_t equals = body.find('=');
  // Without "=", find gives npos and substr takes the whole body as payload.
  const std::string_view encoded = body.substr(0, equals);
  const std::string_view device = equals == std::string_view::npos ? std::string_view{} : body.substr(equals + 1);
  if (!isDeviceId(device)) return Failure{"not a device id"};
  auto payload = percentDecode(encoded);
  if (!payload) return payload.failure();
  if (payload->empty()) return Failure{"an empty payload"};

  const std::vector<std::string> pieces = split(*payload, "&");
  if (pieces.size() > kMaxPairs) return Failure{"too many pairs"};
  // One piece without "@" is a bare word; with more pieces, each needs its "@".
  if (pieces.size() == 1 && !contains(pieces[0], "@")) {
    if (!isIdentifier(pieces[0])) return Failure{"not a word"};
    return Request(std::string(device), {}, pieces[0]);
  }
  std::vector<Request::Pair> pairs;
  for (const std::string& piece : pieces) {
    // The first "@" ends the key, so later ones belong to the value. Decoding again after the
    // split protects separators: "text%40a%2526b" becomes "text@a%26b", and then `text` with the
    // value "a&b".
    const std::size_t at = piece.find('@');
    if (at == std::string::npos) return Failure{"a pair without @"};
    std::string key = piece.substr(0, at);
    if (!isIdentifier(key)) return Failure{"a key that is no word"};
    auto value = percentDecode(std::string_view(piece).substr(at + 1));
    if (!value) return value.failure();
    // Refusing repeats means that a lookup by key has one possible answer.
    const bool repeated = std::any_of(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first == key; });
    if (repeated) return Failure{"a key given twice"};
    pairs.emplace_back(std::move(key), std::move(*value));
  }
  return Request(std::string(device), std::move(pairs));
}

// An empty body is a valid form with no fields. Unlike in a game body, repeated names are kept in
// order.
Result<std::vector<Request::Pair>> decodeForm(std::string_view body) {
  if (body.size() > kMaxBodyBytes) return Failure{"the body is too long"};
  std::vector<Request::Pair> fields;
  if (body.empty()) return fields;
  const std::vector<std::string> pieces = split(body, "&");
  if (pieces.size() > kMaxPairs) return Failure{"too many fields"};
  for (const std::string& piece : pieces) {
    const std::size_t equals = piece.find('=');
    // A field without "=" is all name and gets an empty value.
    auto name = percentDecode(std::string_view(piece).substr(0, equals));
    auto value =
        percentDecode(equals == std::string::npos ? std::string_view{} : std::string_view(piece).substr(equals + 1));
    if (!name || !value) return Failure{"a broken form field"};
    fields.emplace_back(std::move(*name), std::move(*value));
  }
  return fields;
}

}  // namespace hm::server
