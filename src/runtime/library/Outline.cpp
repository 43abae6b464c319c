/*
 * Grows one bounding box from points, ellipses and path data, all put through the transform. The
 * path reader walks the commands, keeping the pen, the start of the subpath and the last control
 * point, and adds both ends of each drawn segment. For curves and arcs it then needs only the
 * points in between where x or y turns back. Everything ends in include, which widens the box.
 */
#include "runtime/library/Outline.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "runtime/library/Scanner.h"

namespace rt::svg {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

Point between(Point from, Point to, double t) {
  return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

/// Where one coordinate of a cubic curve turns back; values outside (0, 1), and NaN, mean nowhere.
std::array<double, 2> turningPoints(double p0, double p1, double p2, double p3) {
  // A third of the slope is a*t*t + 2*b*t + c. Without the square term one root is left: for 0,
  // 10, 10, 0, a is 0, b is -10 and c is 10, so t is 0.5. A negative value under the root gives
  // NaN.
  const double a = p3 - 3 * p2 + 3 * p1 - p0, b = p2 - 2 * p1 + p0, c = p1 - p0;
  if (std::abs(a) < 1e-9) return {b == 0 ? -1 : -c / (2 * b), -1};
  const double root = std::sqrt(b * b - a * c);
  return {(-b + root) / a, (-b - root) / a};
}

}  // namespace

class Outline::PathReader {
 public:
  PathReader(Outline& outline, std::string_view data) : outline_(outline), scanner_(data) {}

  void read() {
    while (!scanner_.done()) {
      if (const char next = scanner_.peek(); std::isalpha(static_cast<unsigned char>(next))) {
        command_ = next;
        scanner_.take({&next, 1});
      } else if (kind() == 'M') {
        // Further pairs after a move are lines, and stay absolute or relative as the move was.
        command_ = relative() ? 'l' : 'L';
      } else if (kind() == 'Z') {
        fail();
      }
      // The pen moves only once the whole segment is read, so relative coordinates in it count
      // from the segment's start.
      pen_ = segment();
      previous_ = kind();
    }
  }

 private:
  char kind() const { return static_cast<char>(std::toupper(command_)); }
  bool relative() const { return command_ != kind(); }
  [[noreturn]] void fail() const {
    throw SyntaxError(std::string("malformed path data at command ") + command_);
  }

  double number() {
    const auto value = scanner_.listed();
    if (!value) fail();
    return *value;
  }
  bool flag() {
    // Takes a single character, because flags may run together: in "0110 10" the flags are 0 and
    // 1, and the end point is 10, 10.
    const bool set = scanner_.take("1");
    if (!set && !scanner_.take("0")) fail();
    scanner_.take(",");
    return set;
  }
  double x() { return number() + (relative() ? pen_.x : 0); }
  double y() { return number() + (relative() ? pen_.y : 0); }
  // Braces fix the order, x before y; the arguments of a plain call could be read in either order.
  Point point() { return {x(), y()}; }
  Point mirroredControl(char plain, char smooth) const {
    // Going twice the way from the control point to the pen lands on its mirror image.
    return previous_ == plain || previous_ == smooth ? between(control_, pen_, 2) : pen_;
  }

  /// Each of these gives the segment's end.
  Point segment() {
    switch (kind()) {
      case 'M':
        return start_ = point();
      case 'Z':
        return start_;
      case 'L':
        return line(point());
      case 'H':
        return line({x(), pen_.y});
      case 'V':
        return line({pen_.x, y()});
      case 'C':
        return cubic(point());
      case 'S':
        return cubic(mirroredControl('C', 'S'));
      case 'Q':
        return quadratic(point());
      case 'T':
        return quadratic(mirroredControl('Q', 'T'));
      case 'A':
        return arc();
      default:
        fail();
    }
  }
  Point line(Point to) {
    outline_.addPoint(pen_);
    outline_.addPoint(to);
    return to;
  }
  Point cubic(Point first) {
    control_ = point();
    const Point to = point();
    outline_.addCubic(pen_, first, control_, to);
    return line(to);
  }
  Point quadratic(Point control) {
    control_ = control;
    const Point to = point();
    // A quadratic curve equals the cubic whose controls lie two thirds of the way from each end to
    // the single control.
    outline_.addCubic(pen_, between(pen_, control, 2.0 / 3), between(to, control, 2.0 / 3), to);
    return line(to);
  }
  Point arc() {
    const Point radii{std::abs(number()), std::abs(number())};
    const double degrees = number();
    const bool large = flag(), sweep = flag();
    const Point to = point();
    // With a zero radius the arc is a straight line, and addArc could not invert its matrix.
    if (radii.x > 0 && radii.y > 0 && to != pen_) outline_.addArc(pen_, radii, degrees, large, sweep, to);
    return line(to);
  }

  Outline& outline_;
  Scanner scanner_;
  char command_ = '?', previous_ = '?';
  Point pen_, start_, control_;
};

void Outline::addPath(std::string_view data) { PathReader(*this, data).read(); }

void Outline::addPoint(Point point) { include(transform_.apply(point)); }

void Outline::include(Point point) {
  low_ = {std::min(low_.x, point.x), std::min(low_.y, point.y)};
  high_ = {std::max(high_.x, point.x), std::max(high_.y, point.y)};
}

void Outline::addEllipse(Point centre, double radiusX, double radiusY) {
  const Point middle = transform_.apply(centre);
  // Around the ellipse x varies by a*radiusX*cos + c*radiusY*sin, which peaks at the hypotenuse:
  // with a and c both 1 and radii 3 and 4, the reach is 5.
  const double reachX = std::hypot(transform_.a * radiusX, transform_.c * radiusY);
  const double reachY = std::hypot(transform_.b * radiusX, transform_.d * radiusY);
  include({middle.x - reachX, middle.y - reachY});
  include({middle.x + reachX, middle.y + reachY});
}

void Outline::addCubic(Point from, Point control1, Point control2, Point to) {
  // An affine transform of a Bézier curve is the curve of its transformed controls, so the turning
  // points are sought in the box's own axes.
  const Point p0 = transform_.apply(from), p1 = transform_.apply(control1);
  const Point p2 = transform_.apply(control2), p3 = transform_.apply(to);
  for (const auto axis : {&Point::x, &Point::y}) {
    for (const double t : turningPoints(p0.*axis, p1.*axis, p2.*axis, p3.*axis)) {
      if (!(t > 0 && t < 1)) continue;
      const Point middle = between(p1, p2, t);
      include(between(between(between(p0, p1, t), middle, t), between(middle, between(p2, p3, t), t), t));
    }
  }
}

void Outline::addArc(Point from, Point radii, double degrees, bool large, bool sweep, Point to) {
  // Works in the space in which the ellipse is a circle.
  const Matrix fromCircle = rotation(degrees) * scaling(radii.x, radii.y);
  const Point a = fromCircle.inverted().apply(from), b = fromCircle.inverted().apply(to);
  // Radii too small to span the ends grow: with radii of 5 and ends 20 apart, the chord is 4 and
  // the radius 2, which stands for 10.
  const double chord = std::hypot(b.x - a.x, b.y - a.y), radius = std::max(1.0, chord / 2);
  if (chord == 0) return;
  const double aside = (large == sweep ? -1 : 1) * std::sqrt(radius * radius - chord * chord / 4) / chord;
  const Point centre{(a.x + b.x) / 2 - aside * (b.y - a.y), (a.y + b.y) / 2 + aside * (b.x - a.x)};
  const double start = std::atan2(a.y - centre.y, a.x - centre.x);
  const auto travel = [&](double angle) {
    // fmod keeps the sign of its first operand, so two turns are added: the difference can be as
    // low as one and a half turns below zero.
    return std::fmod((sweep ? 1 : -1) * (angle - start) + 2 * kTurn, kTurn);
  };
  const double whole = travel(std::atan2(b.y - centre.y, b.x - centre.x));

  const Matrix toBox = transform_ * fromCircle;
  // x peaks at the first angle and y at the second, and each has its low half a turn on. Those
  // past the arc's end are skipped.
  for (const double extreme : {std::atan2(toBox.c, toBox.a), std::atan2(toBox.d, toBox.b)}) {
    for (const double angle : {extreme, extreme + kTurn / 2}) {
      if (travel(angle) > whole) continue;
      include(toBox.apply(Point{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)}));
    }
  }
}

std::optional<Rect> Outline::box() const {
  // The starting corners are crossed until the first include. A single point gives a box of zero
  // size, not nothing.
  if (low_.x > high_.x) return std::nullopt;
  return Rect{low_.x, low_.y, high_.x - low_.x, high_.y - low_.y};
}

}  // namespace rt::svg
