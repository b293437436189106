// One request as the game sends it: the script it names, the pairs of its payload and the device it comes from.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"

namespace hm::server {

// Bodies beyond this are refused unread: no request of the game comes near it.
inline constexpr std::size_t kMaxBodyBytes = 256 * 1024;

class Request {
 public:
  using Pair = std::pair<std::string, std::string>;

  Request() = default;
  Request(std::string device, std::vector<Pair> pairs, std::string bareWord = {})
      : device_(std::move(device)), pairs_(std::move(pairs)), bareWord_(std::move(bareWord)) {}

  // The device id that came as the form field's value; empty before the game has one.
  const std::string& device() const { return device_; }
  // A payload that is one word and no pair, such as the clock request.
  const std::string& bareWord() const { return bareWord_; }
  const std::vector<Pair>& pairs() const { return pairs_; }

  bool has(std::string_view key) const;
  // The decoded value, or empty when the key is absent.
  std::string_view operator[](std::string_view key) const;
  // The value as a whole number, when it is one.
  std::optional<long long> number(std::string_view key) const;

 private:
  std::string device_;
  std::vector<Pair> pairs_;
  std::string bareWord_;
};

// "%41+b" is "A b". Fails on a "%" not followed by two hexadecimal digits.
Result<std::string> percentDecode(std::string_view text);

// The body of a game request: the percent-encoded payload as one form field name, "=" and the device id as its
// value, or the encoded payload alone. Values are decoded again after the pairs are split, since the game encodes
// outside text before it joins them.
Result<Request> decodeGameBody(std::string_view body);

// An ordinary form body of name=value fields joined by "&".
Result<std::vector<Request::Pair>> decodeForm(std::string_view body);

}  // namespace hm::server
