// Points, boxes and the transforms of the display tree.
#pragma once

namespace rt {

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  /// True for a box with no extent either way, such as the bounds of an emptied clip.
  bool empty() const { return width <= 0 && height <= 0; }
  /// Edges count, in both tests.
  bool contains(Point point) const;
  bool touches(const Rect& other) const;
  /// The box around both; an empty box adds nothing.
  Rect united(const Rect& other) const;
  Rect intersected(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// x' = a x + c y + tx, y' = b x + d y + ty, as in SVG.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point apply(Point point) const;
  /// The upright box around the transformed one.
  Rect apply(const Rect& box) const;
  /// `outer * inner` applies `inner` first.
  Matrix operator*(const Matrix& inner) const;
  /// A matrix that flattens the plane has no inverse and gives one that maps everything to the origin.
  Matrix inverted() const;
  bool operator==(const Matrix&) const = default;
};

/// Each channel becomes channel * multiplier + offset, on a scale of 0 to 255.
struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0;
  bool operator==(const ColorTransform&) const = default;
};

/// A rectangular mask, which may have round corners.
struct Crop {
  Rect box;
  double radius = 0;
  bool operator==(const Crop&) const = default;
};

}  // namespace rt
