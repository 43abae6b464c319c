// Sets rich text in lines with Pango. Private to the runtime.
#pragma once

#include <memory>
#include <optional>

#include "runtime/display/Geometry.h"
#include "runtime/text/RichText.h"

namespace rt {

struct Canvas;

class Typesetter {
 public:
  Typesetter();
  ~Typesetter();

  /// Paragraphs that stand unchanged at the head of the text are not set again, so a log grows cheaply.
  void set(const RichText& text, std::optional<double> wrapWidth);

  double width() const { return width_; }
  double height() const { return height_; }
  int lineCount() const { return lineCount_; }

  /// Paints from the origin, each line aligned within `room`; with a caret behind the last if asked.
  void paint(Canvas& canvas, double room, double alpha, bool caret) const;

 private:
  struct Block;
  std::vector<Block> blocks_;
  std::optional<double> wrapWidth_;
  double width_ = 0, height_ = 0;
  int lineCount_ = 0;
};

}  // namespace rt
