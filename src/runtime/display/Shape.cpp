/*
 * Records fills and lines as a list of figures and replays them through cairo in that order, so
 * later ones lie on top. Each figure's box is kept up to date as points are added, which lets the
 * bounds be a plain union. Whatever alters the look also calls changed, so that the revision moves
 * on.
 */
#include "runtime/display/Shape.h"

#include <algorithm>

#include "runtime/render/Canvas.h"

namespace rt {
namespace {

Rect around(Point centre, double radius) {
  return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
}

void applyStyle(cairo_t* cairo, const Shape::LineStyle& style) {
  // Indexed by enum value, so both tables must follow the order in which Caps and Joints are
  // declared.
  constexpr cairo_line_cap_t kCaps[] = {CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_SQUARE, CAIRO_LINE_CAP_BUTT};
  constexpr cairo_line_join_t kJoints[] = {CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_JOIN_MITER,
                                           CAIRO_LINE_JOIN_BEVEL};
  cairo_set_line_width(cairo, style.width);
  cairo_set_line_cap(cairo, kCaps[static_cast<int>(style.caps)]);
  cairo_set_line_join(cairo, kJoints[static_cast<int>(style.joints)]);
}

}  // namespace

void Shape::clear() {
  figures_.clear();
  changed();
}

void Shape::fillRect(const Rect& box, Paint paint, double cornerRadius) {
  figures_.push_back({.box = box, .cornerRadius = cornerRadius, .style = {.paint = paint}});
  changed();
}

void Shape::fillCircle(Point centre, double radius, Paint paint) {
  // A square whose corner radius is half its side is a circle: centre (5, 5) and radius 3 give a 6
  // by 6 box at (2, 2).
  fillRect(around(centre, radius), paint, radius);
}

void Shape::fillPolygon(std::vector<Point> corners, Paint paint) {
  // minmax needs at least one element.
  if (corners.empty()) return;
  const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
  const Rect box{left.x, top.y, right.x - left.x, bottom.y - top.y};
  figures_.push_back({.box = box, .style = {.paint = paint}, .corners = std::move(corners)});
  changed();
}

void Shape::moveTo(Point point, const LineStyle& style) {
  // No call to changed here, because a lone starting point paints nothing until lineTo adds a
  // segment.
  figures_.push_back({.line = {point}, .style = style});
}

void Shape::lineTo(Point point) {
  // With no line to continue, because nothing was drawn yet or the last figure is a fill, a line
  // starts at the origin in the default style.
  if (figures_.empty() || figures_.back().line.empty()) moveTo({}, {});
  Figure& figure = figures_.back();
  // The stroke spreads half its width to each side: width 4 from (0, 0) to (10, 0) gives a 14 by 4
  // box at (-2, -2).
  const double reach = figure.style.width / 2;
  figure.box = figure.box.united(around(figure.line.back(), reach)).united(around(point, reach));
  figure.line.push_back(point);
  changed();
}

Rect Shape::bounds() const {
  Rect box;
  for (const Figure& figure : figures_) box = box.united(figure.box);
  return box;
}

void Shape::paint(Canvas& canvas, double alpha) const {
  for (const Figure& figure : figures_) {
    canvas.setColor(figure.style.paint.rgb, figure.style.paint.alpha * alpha);
    if (!figure.corners.empty()) {
      // Filling or stroking clears cairo's path, so the first cairo_line_to of each figure acts as
      // a move.
      for (const Point& point : figure.corners) cairo_line_to(canvas.cairo, point.x, point.y);
      cairo_fill(canvas.cairo);
    } else if (figure.line.empty()) {
      canvas.addRoundRect(figure.box, figure.cornerRadius);
      cairo_fill(canvas.cairo);
    } else {
      for (const Point& point : figure.line) cairo_line_to(canvas.cairo, point.x, point.y);
      applyStyle(canvas.cairo, figure.style);
      cairo_stroke(canvas.cairo);
    }
  }
}

}  // namespace rt
