// Finds the box around a shape's outline, as seen through a transform.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/display/Geometry.h"

namespace rt::svg {

class Outline {
 public:
  explicit Outline(const Matrix& transform) : transform_(transform) {}

  void addPoint(Point point);
  void addEllipse(Point centre, double radiusX, double radiusY);
  /// The `d` of a path. Throws SyntaxError.
  void addPath(std::string_view data);

  /// Nothing if no point was added.
  std::optional<Rect> box() const;

 private:
  class PathReader;
  void include(Point transformed);
  void addCubic(Point from, Point control1, Point control2, Point to);
  void addArc(Point from, Point radii, double degrees, bool large, bool sweep, Point to);

  Matrix transform_;
  Point low_{1e300, 1e300}, high_{-1e300, -1e300};
};

}  // namespace rt::svg
