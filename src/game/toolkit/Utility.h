// Small helpers for geometry and arrays.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/shell/BitmapDataMaster.h"
#include "game/toolkit/MyUtil.h"
#include "runtime/display/Geometry.h"

namespace rt {
class Container;
}

namespace tovra::Utility {

/// The distance between two numbers, and between two points.
inline double _abs2pt(double val1, double val2) { return std::abs(val1 - val2); }
inline double _absXY(rt::Point first, rt::Point second) {
  const double dx = first.x - second.x, dy = first.y - second.y;
  return std::sqrt(dx * dx + dy * dy);
}

/// "1,234.5678".
std::string numberFormat_precise(double n);
/// The number of decimal digits.
int getDigit(int n);

/// Stacks the listed children by their y, in the places that they hold among the others.
void sortY(rt::Container& container, std::vector<rt::DisplayObject*> listed);

/// Rows of equal length.
template <class T>
using Grid = std::vector<std::vector<T>>;

/// A quarter turn clockwise, and one back.
template <class T>
Grid<T> around2dArray(const Grid<T>& grid) {
  Grid<T> turned(grid.empty() ? 0 : grid.front().size());
  for (auto row = grid.rbegin(); row != grid.rend(); ++row) {
    for (std::size_t column = 0; column < turned.size(); ++column) turned[column].push_back((*row)[column]);
  }
  return turned;
}
template <class T>
Grid<T> around2dArrayReverse(const Grid<T>& grid) {
  return around2dArray(around2dArray(around2dArray(grid)));
}

Grid<Picture> bitmapSlicer(const Picture& picture, int columns = 4, int rows = 4);
Grid<Picture> mcSlicer(const rt::DisplayObject& mc, int columns = 4, int rows = 4);

template <class Collection>
auto toArray(const Collection& items) {
  return std::vector(std::begin(items), std::end(items));
}

/// A copy in random order.
template <class T>
std::vector<T> shuffle(std::vector<T> items) {
  for (int last = static_cast<int>(items.size()) - 1; last > 0; --last) {
    std::swap(items[last], items[MyUtil::xGetRandom(0, last)]);
  }
  return items;
}

}  // namespace tovra::Utility
