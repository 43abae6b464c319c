// The inherited presentation attributes that bear on bounds, opacity and text fields.
#pragma once

#include "runtime/library/Node.h"

namespace rt::svg {

/// Its texts point into the nodes that it was read from.
struct Style {
  std::string_view fill = "#3A3040";
  std::string_view stroke = "none";
  std::string_view textAnchor;
  std::string_view writingMode;
  double fillOpacity = 1, strokeOpacity = 1, strokeWidth = 1;
  double fontSize = 12, letterSpacing = 0;

  /// The style within `node`.
  Style inside(const Node& node) const;
  bool fills() const { return fill != "none"; }
  bool strokes() const { return stroke != "none"; }

  static bool isInherited(std::string_view attribute);
};

}  // namespace rt::svg
