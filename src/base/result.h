// Failures as values: a function that can fail returns either what was asked for or a line that says why not.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace hm {

struct Failure {
  std::string message;
};

template <class T = void>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Failure failure) : failure_(std::move(failure)) {}

  explicit operator bool() const { return value_.has_value(); }
  T& operator*() & { return *value_; }
  const T& operator*() const& { return *value_; }
  T&& operator*() && { return std::move(*value_); }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

  const Failure& failure() const { return failure_; }
  const std::string& error() const { return failure_.message; }

 private:
  std::optional<T> value_;
  Failure failure_;
};

// `return {};` is success.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : ok_(false), failure_(std::move(failure)) {}

  explicit operator bool() const { return ok_; }
  const Failure& failure() const { return failure_; }
  const std::string& error() const { return failure_.message; }

 private:
  bool ok_ = true;
  Failure failure_;
};

}  // namespace hm
