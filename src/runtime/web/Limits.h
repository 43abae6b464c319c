// Keeps a page from holding up the game: pages are laid out on its thread. Private to the web view.
#pragma once

#include <litehtml/litehtml.h>

#include <stdexcept>
#include <string>

namespace rt {

class PageTooLarge : public std::runtime_error {
 public:
  PageTooLarge() : std::runtime_error("the page is too large to lay out") {}
};

inline constexpr std::size_t kMaxPageBytes = 128 << 10;

/// Throws PageTooLarge for markup that is too long, has too many elements, or nests too deep.
void checkSize(const std::string& html);

/// Nested tables and floats take exponential time, so the boxes of one layout are counted.
struct LayoutMeter {
  int boxes = 0;

  /// An element for that tag whose layout throws PageTooLarge once the count runs over; null for a tag that
  /// holds no boxes.
  litehtml::element::ptr createElement(std::string_view tag, const litehtml::document::ptr& document);
};

}  // namespace rt
