/*
 * Estimates how much room a node tree takes, without rendering it. The walk carries the transform
 * and style down and unites two boxes on the way up: `bounds`, which counts half the stroke, and
 * `reach`, which leaves room for mitres and for text of uncertain width. Shapes are traced into an
 * Outline that applies the transform. Text is laid out roughly from fixed advances in its own
 * coordinates and transformed at the end. A clip path is measured the same way and cuts both
 * boxes.
 */
#include "runtime/library/Measure.h"

#include <cmath>

#include "runtime/library/Outline.h"
#include "runtime/library/Style.h"
#include "runtime/text/Utf8.h"

namespace rt::svg {
namespace {

// In ems.
constexpr double kAscent = 0.88, kNarrowAdvance = 0.58, kSpaceAdvance = 0.3, kTextSlack = 0.6;
// In stroke widths, at the default mitre limit.
constexpr double kLongestMitre = 2;

void unite(Extent& extent, const Extent& other) {
  extent = {extent.bounds.united(other.bounds), extent.reach.united(other.reach)};
}

Rect overlap(const Rect& a, const Rect& b) {
  const Rect both = a.intersected(b);
  // Boxes that are apart or merely touch give a default Rect, not one with a zero or negative
  // size.
  return both.width > 0 && both.height > 0 ? both : Rect{};
}

Rect grown(const Rect& box, double margin, const Matrix& transform) {
  // The margin is in the shape's own units. At scale 2 a margin of 3 adds 6 on each side; a pure
  // rotation leaves it at 3.
  const double x = margin * std::hypot(transform.a, transform.c),
               y = margin * std::hypot(transform.b, transform.d);
  return {box.x - x, box.y - y, box.width + 2 * x, box.height + 2 * y};
}

Extent stroked(const Rect& bounds, const Rect& reach, const Style& style, const Matrix& transform,
               bool hasCorners = true) {
  const double width = style.strokes() ? style.strokeWidth : 0;
  // A stroke of 10 adds 5 to the bounds, and 20 to the reach if there are corners. SVG's default
  // limit of 4 widths is the mitre's full length, of which half lies beyond the line's centre.
  return {grown(bounds, width / 2, transform),
          grown(reach, width * (hasCorners ? kLongestMitre : 0.5), transform)};
}

void trace(const Node& shape, Outline& outline) {
  const auto point = [&](const char* x, const char* y) { return Point{shape.number(x), shape.number(y)}; };
  if (shape.tag == "path") {
    outline.addPath(shape.get("d"));
  } else if (shape.tag == "rect") {
    const Point corner = point("x", "y"), size = point("width", "height");
    // A rect without a size draws nothing, so its stroke must not count either.
    if (size.x <= 0 || size.y <= 0) return;
    // All four corners are needed, because the outline's transform may turn the rect.
    for (const double x : {corner.x, corner.x + size.x}) {
      for (const double y : {corner.y, corner.y + size.y}) outline.addPoint({x, y});
    }
  } else if (shape.tag == "circle") {
    outline.addEllipse(point("cx", "cy"), shape.number("r"), shape.number("r"));
  } else if (shape.tag == "ellipse") {
    outline.addEllipse(point("cx", "cy"), shape.number("rx"), shape.number("ry"));
  } else if (shape.tag == "line") {
    outline.addPoint(point("x1", "y1"));
    outline.addPoint(point("x2", "y2"));
  } else {
    const std::vector<double> n = parseNumbers(shape.get("points"));
    // A last number without a partner is ignored: "0 0 10 10 5" gives two points.
    for (size_t i = 0; i + 1 < n.size(); i += 2) outline.addPoint({n[i], n[i + 1]});
  }
}

/// Follows the pen through a <text>. Each x or y starts a chunk, which is anchored by itself.
class TextEstimate {
 public:
  Extent of(const Node& text, const Style& style, const Matrix& transform) {
    vertical_ = style.writingMode.starts_with("tb") || style.writingMode.starts_with("vertical");
    follow(text, style);
    endChunk();
    if (extent_.bounds.empty()) return {};
    return stroked(transform.apply(extent_.bounds), transform.apply(extent_.reach), style, transform);
  }

 private:
  static double position(const Node& node, const char* name, const Style& style, double otherwise) {
    Scanner scanner(node.get(name));
    // Reads the first number of a list. "1.5em" at font size 16 gives 24; a missing or unreadable
    // value gives `otherwise`.
    const auto value = scanner.number();
    return !value ? otherwise : scanner.take("em") ? *value * style.fontSize : *value;
  }

  void follow(const Node& node, const Style& style) {
    // The chunk is closed before the pen jumps. dx and dy move the pen within the same chunk.
    if (node.has("x") || node.has("y")) endChunk();
    pen_.x = position(node, "x", style, pen_.x) + position(node, "dx", style, 0);
    pen_.y = position(node, "y", style, pen_.y) + position(node, "dy", style, 0);
    for (const Node& child : node.children) {
      if (child.tag.empty()) {
        addRun(child.text, style);
      } else {
        // The pen is shared, so text after a <tspan> goes on where the <tspan> ended.
        follow(child, style.inside(child));
      }
    }
  }

  void addRun(std::string_view text, const Style& style) {
    const double size = style.fontSize;
    double advance = 0;
    for (const std::string_view word : split(text)) {
      if (advance > 0) advance += kSpaceAdvance * size + style.letterSpacing;
      for (const std::string& character : utf8::split(word)) {
        // A single byte is taken as a narrow character, anything longer as a full em. The missing
        // 0.42 em goes into the doubt, so at size 10 a letter adds 5.8 to the advance and 4.2 to
        // the doubt.
        const double ems = character.size() == 1 ? kNarrowAdvance : 1;
        advance += ems * size + style.letterSpacing;
        doubt_ += (1 - ems) * size;
      }
    }
    if (advance <= 0) return;
    // The first run decides the anchor for the whole chunk.
    if (chunk_.empty()) anchor_ = style.textAnchor == "middle" ? 0.5 : style.textAnchor == "end" ? 1 : 0;
    doubt_ += kTextSlack * size;
    // Horizontal text hangs from its ascent: at size 10 on a baseline at 100 the box runs from
    // 91.2 to 101.2. Vertical text is centred on the pen.
    chunk_ = chunk_.united(vertical_ ? Rect{pen_.x - size / 2, pen_.y, size, advance}
                                     : Rect{pen_.x, pen_.y - kAscent * size, advance, size});
    (vertical_ ? pen_.y : pen_.x) += advance;
  }

  void endChunk() {
    // The anchor can be applied only now that the chunk's full length is known: a middle anchor
    // moves a chunk 40 wide back by 20.
    if (chunk_.empty()) return;
    (vertical_ ? chunk_.y : chunk_.x) -= anchor_ * (vertical_ ? chunk_.height : chunk_.width);
    // Grown without a transform, since the chunk is still in the text's own coordinates.
    unite(extent_, {chunk_, grown(chunk_, doubt_, {})});
    chunk_ = {};
    doubt_ = 0;
  }

  Extent extent_;
  Rect chunk_;
  Point pen_;
  double anchor_ = 0;
  double doubt_ = 0;  ///< how far off the chunk's estimate may be
  bool vertical_ = false;
};

Extent measure(const Node& node, const Matrix& outer, const Style& outerStyle) {
  if (node.get("display") == "none") return {};
  const Matrix transform = outer * node.transform;
  const Style style = outerStyle.inside(node);
  Extent extent;
  if (node.tag == "g" || node.tag == "clipPath") {
    for (const Node& child : node.children) unite(extent, measure(child, transform, style));
  } else if (node.tag == "text") {
    extent = TextEstimate().of(node, style, transform);
  } else {
    Outline outline(transform);
    node.source.blame([&] { trace(node, outline); });
    if (const auto box = outline.box()) {
      // Stripes and rings are drawn as very wide strokes, whose mitres would make a vast, empty raster.
      const bool smooth =
          node.tag == "circle" || node.tag == "ellipse" || box->width == 0 || box->height == 0;
      extent = stroked(*box, *box, style, transform, !smooth);
    }
  }
  const Attribute* clip = node.find("clip-path");
  // A clip path in objectBoundingBox units is not followed, which leaves the extent uncut and so
  // never too small on its account.
  if (clip && clip->definition && clip->definition->get("clipPathUnits") != "objectBoundingBox") {
    // Measured under the node's own transform, because the clip path lies in the node's
    // coordinates, and with a fresh style, so that the node's stroke does not widen it.
    const Extent window = measure(*clip->definition, transform, {});
    extent = {overlap(extent.bounds, window.bounds), overlap(extent.reach, window.reach)};
  }
  return extent;
}

}  // namespace

Extent measure(const Node& node) { return measure(node, {}, {}); }

}  // namespace rt::svg
