/*
 * Formats numbers, restacks children and cuts pictures into grids; `mcSlicer` takes a snapshot of
 * a clip and leaves the cutting to `bitmapSlicer`.
 */
#include "game/toolkit/Utility.h"

#include "game/toolkit/Tutility.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Container.h"

namespace tovra::Utility {

std::string numberFormat_precise(double n) {
  const std::string text = rt::toText(n);
  const std::string whole = MyUtil::numberFormat(std::trunc(std::abs(n)));
  // Joins "-", "1,234" and ".5" for -1234.5. The sign is added apart because a whole part of 0, as
  // in -0.5, would lose it.
  return (n < 0 ? "-" : "") + whole + text.substr(std::min(text.find('.'), text.size()));
}

int getDigit(int n) { return static_cast<int>(std::to_string(n).size()) - (n < 0); }

void sortY(rt::Container& container, std::vector<rt::DisplayObject*> listed) {
  std::erase_if(listed, [&](const auto* child) { return child->parent() != &container; });
  std::vector<std::shared_ptr<rt::DisplayObject>> order = container.children();
  std::ranges::stable_sort(listed, {}, &rt::DisplayObject::y);
  auto next = listed.begin();
  for (auto& slot : order) {
    // Refills only the slots of listed children: P at y 50, X unlisted and Q at y 20 become Q, X,
    // P. The list must name each child once.
    if (std::ranges::count(listed, slot.get()) > 0) slot = (*next++)->shared_from_this();
  }
  for (const auto& child : order) container.bringToFront(*child);
}

Grid<Picture> bitmapSlicer(const Picture& picture, int columns, int rows) {
  // Whole-number division drops the remainder: 103 pixels in 4 columns make pieces of 25, and the
  // last 3 pixels are left out.
  const int width = picture->width() / columns, height = picture->height() / rows;
  Grid<Picture> pieces(rows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const rt::Rect box{1.0 * column * width, 1.0 * row * height, 1.0 * width, 1.0 * height};
      pieces[row].push_back(std::make_shared<rt::BitmapData>(picture, box, width, height));
    }
  }
  return pieces;
}

Grid<Picture> mcSlicer(const rt::DisplayObject& mc, int columns, int rows) {
  return bitmapSlicer(Tutility::mcToBitmapData(mc, mc.localBounds()), columns, rows);
}

}  // namespace tovra::Utility
