/*
 * Places posed subjects on a stage and writes it as a picture. saveSheet has layOutOne or
 * layOutMany fill a draft stage; they return the size in pixels, and the final stage is made to
 * that size. Both build their cells with addCell, which scales and crops a subject and then lays
 * the grid and the tap areas over it. Those marks belong to the cell and not to the scaled clip,
 * so their lines and text keep one size at whatever zoom.
 */
#include "Sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "runtime/core/Numbers.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "runtime/text/TextField.h"

namespace tovra::art {
namespace {

constexpr double kGap = 8, kCaptionHeight = 38, kNarrowestCell = 150;
constexpr double kWidestSheet = 2000, kLargestCell = 1120, kSmallestPicture = 480;
constexpr std::uint32_t kSheetColor = 0x2A2A36, kAreaColor = 0xFF2E7E, kGridColor = 0x00E0FF;

// The backing is added first so that it lies under the text, but filled last, because its size is
// known only once the field has fitted itself to the text.
void addLabel(rt::Container& to, const std::string& text, rt::Point at, std::uint32_t ground) {
  auto& backing = to.addChild(std::make_shared<rt::Shape>());
  auto& field = to.addChild(std::make_shared<rt::TextField>());
  field.setFormat({.size = 12, .color = 0xFFFFFF});
  field.setAutoSize(true);
  field.setText(text);
  field.setPosition(std::round(at.x), std::round(at.y));
  backing.fillRect({field.x(), field.y(), field.boxWidth(), field.boxHeight()}, {ground, 0.75});
}

// There must be at least one point, as the first is read unchecked. The line is not closed by
// itself: an outline repeats its first point at the end.
void addLine(rt::Container& to, std::initializer_list<rt::Point> points, const rt::Shape::LineStyle& style) {
  auto& shape = to.addChild(std::make_shared<rt::Shape>());
  shape.moveTo(*points.begin(), style);
  for (const rt::Point point : points) shape.lineTo(point);
}

/// Areas that are hidden, and so take no taps yet, are fainter.
void markAreas(rt::Container& cell, const rt::Clip& root) {
  // Lines and labels go to the cell, so the children being walked here do not change during the
  // walk.
  forEachBelow(root, [&](rt::DisplayObject& object) {
    if (!isTapArea(object)) return;
    // Measured in the cell, the box already includes zoom and offset, so the subject must have
    // been placed before.
    const rt::Rect box = object.boundsIn(cell);
    const bool live = object.parent()->onShow();
    addLine(cell,
            {{box.x, box.y},
             {box.right(), box.y},
             {box.right(), box.bottom()},
             {box.x, box.bottom()},
             {box.x, box.y}},
            {live ? 2.0 : 1.0, {kAreaColor, live ? 1 : 0.6}});
    // An area that begins left of or above the cell has its label moved to the edge, where the
    // crop does not cut it off.
    addLabel(cell, object.parent()->name(), {std::max(box.x, 0.0), std::max(box.y, 0.0)},
             live ? kAreaColor : kSheetColor);
  });
}

void addGrid(rt::Container& cell, const rt::Rect& box, double zoom) {
  // The step is in units, and widens as the zoom falls to keep labels apart: 20 units at zoom 4
  // are 80 pixels, 50 at 1.5 are 75, and 100 at 1 are 100.
  const double step = zoom >= 3 ? 20 : zoom >= 1.5 ? 50 : 100;
  const rt::Shape::LineStyle style{1, {kGridColor, 0.5}};
  // Starts at the first multiple of the step inside the box: from -288 with a step of 100 that is
  // -200, drawn 88 pixels in at zoom 1.
  for (double x = std::ceil(box.x / step) * step; x < box.right(); x += step) {
    const double at = (x - box.x) * zoom;
    addLine(cell, {{at, 0}, {at, box.height * zoom}}, style);
    // Adding 0.0 turns a negative zero into a plain one. A box that starts at -30 gives one, since
    // -0.3 rounds up to -0.
    addLabel(cell, rt::toText(x + 0.0), {at, 0}, kSheetColor);
  }
  for (double y = std::ceil(box.y / step) * step; y < box.bottom(); y += step) {
    const double at = (y - box.y) * zoom;
    addLine(cell, {{0, at}, {box.width * zoom, at}}, style);
    addLabel(cell, rt::toText(y + 0.0), {0, at}, kSheetColor);
  }
}

void addCell(rt::Stage& sheet, const Subject& subject, const Options& options, rt::Point corner,
             double zoom) {
  const rt::Rect frame{0, 0, std::ceil(subject.box.width * zoom), std::ceil(subject.box.height * zoom)};
  auto& cell = sheet.addChild(std::make_shared<rt::Container>());
  cell.setPosition(corner);
  cell.setCrop(rt::Crop{frame});
  cell.addChild(std::make_shared<rt::Shape>()).fillRect(frame, {options.ground});
  cell.addChild(subject.root).setScale(zoom);
  // The position is in the cell's pixels, which the clip's own scale does not touch, hence the
  // product: a box that starts at -20 moves the clip by 40 at zoom 2, and its corner meets the
  // cell's.
  subject.root->setPosition(-subject.box.x * zoom, -subject.box.y * zoom);
  if (options.grid) addGrid(cell, subject.box, zoom);
  if (options.areas) markAreas(cell, *subject.root);
}

void addCaption(rt::Stage& sheet, const std::string& text, rt::Point corner, double width) {
  auto& field = sheet.addChild(std::make_shared<rt::TextField>());
  field.setFormat({.size = 13, .color = 0xFFFFFF});
  field.setBoxSize(width, kCaptionHeight);
  field.setWordWrap(true);
  field.setText(text);
  field.setPosition(corner);
}

rt::Point layOutOne(rt::Stage& sheet, const Subject& subject, const Options& options) {
  const rt::Rect& box = subject.box;
  // Whole steps from 1 to 4: a longer side of 100 gives 4, one of 200 gives 2, and one of 1120
  // gives 0, which is raised to 1.
  const double suitable =
      std::clamp(std::floor(kSmallestPicture / std::max(box.width, box.height)), 1.0, 4.0);
  const double zoom = options.zoom > 0 ? options.zoom : suitable;
  addCell(sheet, subject, options, {}, zoom);
  std::printf("box %g %g %g %g, zoom %g\n", box.x, box.y, box.width, box.height, zoom);
  return {std::ceil(box.width * zoom), std::ceil(box.height * zoom)};
}

/// Rows fill from the left. Unless the zoom is given, large subjects shrink so that the sheet stays viewable.
rt::Point layOutMany(rt::Stage& sheet, const std::vector<Subject>& subjects, const Options& options) {
  // Guesses at a square sheet: ten subjects make four columns, so a cell may be 2000 / 4 - 16 =
  // 484 pixels wide.
  const double largest =
      std::min(kLargestCell, kWidestSheet / std::ceil(std::sqrt(subjects.size())) - 2 * kGap);
  rt::Point pen{kGap, kGap}, size;
  int column = 0;
  for (const Subject& subject : subjects) {
    // A cell may be 1.4 times as high as it is wide. For 640 x 1120 the height decides: 484 / 800
    // = 0.605, which gives 388 x 678 pixels.
    const double fit = largest / std::max(subject.box.width, subject.box.height / 1.4);
    const double zoom = options.zoom > 0 ? options.zoom : std::min(1.0, fit);
    const double width = std::max(kNarrowestCell, std::ceil(subject.box.width * zoom));
    const double height = std::ceil(subject.box.height * zoom);
    // A given number of columns is kept however wide the row gets. Otherwise the width decides,
    // but a row takes its first cell even if that alone is too wide.
    if (options.columns > 0 ? column == options.columns : column > 0 && pen.x + width > kWidestSheet) {
      // size.y is the lowest caption's end so far, so the new row clears the tallest cell above
      // it.
      pen = {kGap, size.y};
      column = 0;
    }
    addCell(sheet, subject, options, pen, zoom);
    addCaption(sheet, subject.caption, {pen.x, pen.y + height}, width);
    pen.x += width + kGap;
    // The pen has already moved past the cell and its gap, which gives the sheet its right margin.
    size = {std::max(size.x, pen.x), std::max(size.y, pen.y + height + kCaptionHeight)};
    ++column;
  }
  return size;
}

}  // namespace

// The subjects are const, but their clips are reached through pointers and do change: they are
// scaled, moved and given a parent.
void saveSheet(const std::vector<Subject>& subjects, const Options& options) {
  // A stage is told its size before its content is known, so the content is laid out on another.
  rt::Stage draft(1, 1);
  const rt::Point size =
      subjects.size() == 1 ? layOutOne(draft, subjects[0], options) : layOutMany(draft, subjects, options);
  // The loop below ends only because adding a child here takes it off the draft. Taking the front
  // one each time keeps the stacking order.
  rt::Stage sheet(size.x, size.y);
  while (draft.numChildren() > 0) sheet.addChild(draft.children().front());
  if (!rt::Renderer(sheet.size(), kSheetColor).saveScreenshot(sheet, options.output)) {
    throw std::runtime_error("cannot write " + options.output);
  }
}

}  // namespace tovra::art
