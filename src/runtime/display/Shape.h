// A display object that code draws on with lines and fills.
#pragma once

#include <cstdint>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Drawable.h"

namespace rt {

class Shape : public DisplayObject, private Drawable {
 public:
  struct Paint {
    std::uint32_t rgb = 0;
    double alpha = 1;
  };
  enum class Caps { Round, Square, None };
  enum class Joints { Round, Miter, Bevel };
  struct LineStyle {
    double width = 1;
    Paint paint;
    Caps caps = Caps::Round;
    Joints joints = Joints::Round;
  };

  void clear();
  void fillRect(const Rect& box, Paint paint, double cornerRadius = 0);
  void fillCircle(Point centre, double radius, Paint paint);
  void fillPolygon(std::vector<Point> corners, Paint paint);
  /// Starts a line, which `lineTo` continues.
  void moveTo(Point point, const LineStyle& style);
  void lineTo(Point point);

  const Drawable* drawable() const override { return this; }

 private:
  struct Figure {
    Rect box;  ///< the fill, or the bounds of the line
    double cornerRadius = 0;
    std::vector<Point> line;
    LineStyle style;
    std::vector<Point> corners;  ///< of a fill that is no rectangle
  };
  Rect bounds() const override;
  void paint(Canvas& canvas, double alpha) const override;

  std::vector<Figure> figures_;
};

}  // namespace rt
