// A running 64-bit hash, for telling content apart within one run of the program.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace rt {

class Hash {
 public:
  Hash& add(std::string_view bytes) {
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15;
    value_ = ((value_ << 5 | value_ >> 59) ^ std::hash<std::string_view>()(bytes)) * kOdd;
    return *this;
  }
  /// For numbers, and structs of numbers that have no padding.
  template <class T>
  requires std::is_trivially_copyable_v<T> Hash& add(const T& plain) {
    return add(std::string_view(reinterpret_cast<const char*>(&plain), sizeof plain));
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0;
};

}  // namespace rt
