/*
 * Works out the style in force inside a node by copying the style around it and overwriting what
 * the node's own attributes name.
 */
#include "runtime/library/Style.h"

namespace rt::svg {
namespace {

/// `whole` is what 100% and 1em stand for.
double length(std::string_view text, double whole, double otherwise) {
  Scanner scanner(text);
  const auto value = scanner.number();
  if (!value) return otherwise;
  // Other units are ignored, so "3px" gives 3. With a whole of 12, "150%" and "1.5em" both give
  // 18.
  return scanner.take("%") ? *value * whole / 100 : scanner.take("em") ? *value * whole : *value;
}

}  // namespace

Style Style::inside(const Node& node) const {
  Style style = *this;
  // Bound by reference, because the style keeps views of the values; views of a copy would dangle.
  for (const auto& [name, value, definition] : node.attributes) {
    if (name == "fill") style.fill = value;
    if (name == "stroke") style.stroke = value;
    if (name == "text-anchor") style.textAnchor = value;
    if (name == "writing-mode") style.writingMode = value;
    if (name == "fill-opacity") style.fillOpacity = length(value, 1, fillOpacity);
    if (name == "stroke-opacity") style.strokeOpacity = length(value, 1, strokeOpacity);
    if (name == "stroke-width") style.strokeWidth = length(value, fontSize, strokeWidth);
    // Relative sizes count from the outer font size, not from the one being set.
    if (name == "font-size") style.fontSize = length(value, fontSize, fontSize);
    if (name == "letter-spacing") style.letterSpacing = length(value, style.fontSize, 0);
  }
  return style;
}

bool Style::isInherited(std::string_view attribute) {
  // Matches by prefix, so "fill" covers "fill-opacity" as well.
  for (const std::string_view family : {"fill", "stroke", "font-", "text-", "marker", "color",
                                        "letter-spacing", "writing-mode", "paint-order", "shape-rendering"}) {
    if (attribute.starts_with(family)) return true;
  }
  return false;
}

}  // namespace rt::svg
