// Bounds the time and the memory that a page can take. Private to the web view.
#pragma once

#include <litehtml/litehtml.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <stop_token>
#include <string>

namespace rt {

/// The longest page that is laid out. A longer one is refused as it arrives.
inline constexpr std::size_t kMostPageBytes = 128 << 10;

class PageTooLarge : public std::runtime_error {
 public:
  PageTooLarge() : std::runtime_error("the page is too large to lay out") {}
};

/// Throws PageTooLarge for markup that is too long, has too many elements, or nests too deep.
void checkSize(const std::string& html);

/// A few lines of markup can take exponential time, as nested floats or long selectors do, or paint the whole
/// page a thousand times over. So the work on a page is counted, in steps of about a microsecond.
class Meter {
 public:
  explicit Meter(std::stop_token stop) : stop_(std::move(stop)) {}

  /// Throws PageTooLarge once the count runs over, or a stop is requested.
  void spend(std::int64_t steps);
  /// An element for that tag which counts its work; null for a tag that does none.
  litehtml::element::ptr createElement(std::string_view tag, const litehtml::document::ptr& document);

 private:
  std::stop_token stop_;
  std::int64_t spent_ = 0;
};

}  // namespace rt
