// How text looks.
#pragma once

#include <cstdint>
#include <string>

namespace rt {

struct TextFormat {
  enum class Align { Left, Center, Right };

  std::string font = "Klee One";
  int size = 24;
  std::uint32_t color = 0x3A3040;
  Align align = Align::Left;
  double leading = 0;  ///< extra space between lines
  double letterSpacing = 0;

  bool operator==(const TextFormat&) const = default;
};

}  // namespace rt
