/*
 * Draws vector art once into a scratch surface, trims it to its ink, and keeps it packed until it
 * is to be shown. Unpacking puts the pixels into memory from a pool with a Cairo surface over
 * them, which painting then reads. The kept boxes are in raster pixels about the art's origin,
 * without any translation. The queries for boxes and the painting share one choice, to copy to
 * whole pixels or to resample, so that they agree on where the pixels land.
 */
#include "runtime/render/Raster.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "runtime/core/Numbers.h"
#include "runtime/render/Canvas.h"

namespace rt {
namespace {

constexpr double kLongestSide = 16000;
/// The rasteriser's scratch surfaces are as large as what it is asked for, so more than this is drawn in
/// bands.
constexpr double kMostBandPixels = 9e5;

// Atomic because rasters are made on several threads at once; the first one gets 1.
std::atomic<std::uint64_t> lastSerial;

bool isOpaque(std::uint32_t pixel) { return pixel >= 0xFF000000; }

// Rounds only the translation, so the box keeps its size: with tx at 10.6, columns 2 to 5 become
// 13 to 16.
PixelBox snapped(const PixelBox& box, const Matrix& toDevice) {
  const PixelBox origin = PixelBox::nearest({toDevice.tx, toDevice.ty, 0, 0});
  return box.moved(origin.left, origin.top);
}

/// The art under `transform`, as a document of its own that shows `box`. The rasteriser loses what it draws
/// through scratch surfaces if its context is mirrored or turned, but not if the document does that itself.
Artwork transformed(const Artwork& artwork, const Matrix& transform, const Rect& box) {
  const auto attribute = [](const std::string& name, std::initializer_list<double> values) {
    std::string text;
    for (const double value : values) text += (text.empty() ? "" : " ") + toText(value);
    return " " + name + "='" + (name == "transform" ? "matrix(" + text + ")" : text) + "'";
  };
  // The art's own text must begin with exactly this, since that many characters are cut off below
  // to slip attributes into its root element.
  const std::string root = "<svg";
  const Rect& own = artwork.box;
  const std::string svg = root + " xmlns='http://www.w3.org/2000/svg'" +
                          attribute("viewBox", {box.x, box.y, box.width, box.height}) + "><g" +
                          attribute("transform", {transform.a, transform.b, transform.c, transform.d, 0, 0}) +
                          ">" + root + attribute("x", {own.x}) + attribute("y", {own.y}) +
                          attribute("width", {own.width}) + attribute("height", {own.height}) +
                          " overflow='visible'" + artwork.svg.substr(root.size()) + "</g></svg>";
  return {svg, box, 0};
}

/// Draws those pixels of the art under `toPixels`.
void renderPart(const Artwork& artwork, const Matrix& toPixels, const PixelBox& part, cairo_t* cairo) {
  const bool turned = toPixels.b != 0 || toPixels.c != 0;
  const bool whole = part == PixelBox::around(toPixels.apply(artwork.box));
  clipTo(cairo, part.rect());
  cairo_matrix_t untransformed;
  cairo_get_matrix(cairo, &untransformed);
  transform(cairo, toPixels);
  // An upright box is cut by the surface's own edges, which leaves no seam between pictures that abut.
  if (turned) clipTo(cairo, artwork.box);
  // Mirrored art also has b and c at 0, hence the test of the signs. A band takes the other way,
  // so that the document handed over is no larger than the band.
  if (whole && !turned && toPixels.a > 0 && toPixels.d > 0) return artwork.paint({cairo});
  // The new document contains the transform already, and would get it twice if the context kept
  // it. The clips stay in force.
  cairo_set_matrix(cairo, &untransformed);
  transformed(artwork, toPixels, part.rect()).paint({cairo});
}

/// The part of a surface that is not transparent.
PixelBox inkedPart(cairo_surface_t* surface) {
  PixelBox inked;
  const int width = cairo_image_surface_get_width(surface);
  for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
    const std::uint32_t* row = rowOf(surface, y);
    int left = 0, right = width;
    while (left < right && row[left] == 0) ++left;
    while (left < right && row[right - 1] == 0) --right;
    // A blank row ends with left equal to right, and such an empty box does not widen the union.
    inked = inked.united({left, y, right, y + 1});
  }
  // A blank surface leaves the empty box of its last row, which is brought to the plain form here.
  return inked.empty() ? PixelBox{} : inked;
}

/// Grows a box from the middle, a row at a time on the side that narrows it less, and keeps the largest.
PixelBox opaquePart(cairo_surface_t* surface, const PixelBox& inked) {
  if (inked.empty()) return {};
  const int middle = inked.left + inked.width() / 2;
  // For each inked row, the opaque stretch that meets the middle column.
  std::vector<PixelBox> runs;
  for (int y = inked.top; y < inked.bottom; ++y) {
    const std::uint32_t* row = rowOf(surface, y);
    int left = middle, right = middle;
    while (right < inked.right && isOpaque(row[right])) ++right;
    while (left > inked.left && isOpaque(row[left - 1])) --left;
    runs.push_back({left, y, right, y + 1});
  }
  PixelBox best;
  // The area may dip before it peaks: 4 rows of 10 make 40, a fifth row that is 6 wide cuts that
  // to 30, yet 8 rows of 6 make 48. Each step adds a row or yields an empty box, so the loop ends.
  for (PixelBox box = runs[inked.height() / 2]; !box.empty();) {
    if (box.area() > best.area()) best = box;
    const auto with = [&](int y) {
      if (y < inked.top || y >= inked.bottom) return PixelBox{};
      const PixelBox& run = runs[y - inked.top];
      return PixelBox{std::max(box.left, run.left), std::min(box.top, y), std::min(box.right, run.right),
                      std::max(box.bottom, y + 1)};
    };
    const PixelBox up = with(box.top - 1), down = with(box.bottom);
    box = up.area() > down.area() ? up : down;
  }
  return best;
}

}  // namespace

bool sameShape(const Matrix& one, const Matrix& other) {
  constexpr double kTolerance = 1e-5;
  // Within this tolerance a point 10000 units out moves by a tenth of a pixel at most.
  return std::abs(one.a - other.a) + std::abs(one.b - other.b) + std::abs(one.c - other.c) +
             std::abs(one.d - other.d) <
         kTolerance;
}

// Pango makes a new default map when one is next needed, at the cost of loading the fonts again.
void forgetRasterFonts() { pango_cairo_font_map_set_default(nullptr); }

Raster::Raster(const Artwork& artwork, const Matrix& toDevice, double mostPixels, PixelPool& pool)
    : serial_(++lastSerial), wanted_{toDevice.a, toDevice.b, toDevice.c, toDevice.d} {
  const Rect size = wanted_.apply(artwork.box);
  // The root is there because the reduction applies to both sides: 4000 by 4000 with 4e6 allowed
  // gives 0.5, and so 2000 by 2000.
  const double reduction = std::min({1.0, std::sqrt(mostPixels / (size.width * size.height)),
                                     kLongestSide / std::max(size.width, size.height)});
  // Once reduced, this differs from `wanted_`, so the raster still counts as made for its
  // transform but is painted by resampling.
  toPixels_ = Matrix{.a = reduction, .d = reduction} * wanted_;
  box_ = PixelBox::around(toPixels_.apply(artwork.box));
  if (box_.empty() || !isDrawable(toPixels_)) {
    box_ = {};
    return;
  }
  const Surface drawn = makeSurface(box_.width(), box_.height());
  const int bands = toInt(std::ceil(box_.area() / kMostBandPixels));
  for (int i = 0; i < bands; ++i) {
    // Neighbouring bands share an edge, so no row is missed or drawn twice: 1000 rows in 3 bands
    // split at 333 and 666.
    const auto top = [&](int band) { return box_.top + box_.height() * band / bands; };
    // A new context for each band, since the clip of the last one could not be widened again.
    const Context cairo(cairo_create(drawn.get()));
    cairo_translate(cairo.get(), -box_.left, -box_.top);
    renderPart(artwork, toPixels_, {box_.left, top(i), box_.right, top(i + 1)}, cairo.get());
  }
  // Cairo must finish its drawing before the pixels are read directly.
  cairo_surface_flush(drawn.get());
  const PixelBox inked = inkedPart(drawn.get());
  packed_ = PackedPixels(drawn.get(), inked, pool);
  // The ink is measured from the surface's corner, so this needs the old `box_`, which the next
  // line replaces.
  opaque_ = opaquePart(drawn.get(), inked).moved(box_.left, box_.top);
  box_ = inked.moved(box_.left, box_.top);
}

void Raster::unpack(PixelPool& pool) {
  const PixelBox size = stored();
  pixels_ = pool.take(size.area());
  if (const auto color = packed_.flatColor()) {
    pixels_[0] = *color;
  } else {
    packed_.unpack(pixels_.get());
  }
  surface_ = surfaceOver(pixels_.get(), size.width(), size.height());
}

void Raster::pack() {
  // The surface points into the pixels, so it goes first.
  surface_.reset();
  pixels_.reset();
}

std::size_t Raster::packedBytes() const {
  constexpr std::size_t kOverhead = 512;
  return kOverhead + packed_.bytes();
}

PixelBox Raster::box(const Matrix& toDevice) const {
  // The test for an empty box also keeps a matrix that may have no inverse from being inverted
  // below.
  if (box_.empty() || copies(toDevice)) return snapped(box_, toDevice);
  // Smoothing spreads the edge pixels outwards, hence the margin of one.
  return PixelBox::around((toDevice * toPixels_.inverted()).apply(box_.grown(1).rect()));
}

PixelBox Raster::opaqueBox(const Matrix& toDevice) const {
  return copies(toDevice) ? snapped(opaque_, toDevice) : PixelBox{};
}

void Raster::paint(cairo_t* cairo, const Matrix& toDevice, double alpha) const {
  if (box_.empty()) return;
  cairo_save(cairo);
  // `toDevice` is the whole transform; whatever matrix the caller had set is put aside until the
  // end.
  cairo_identity_matrix(cairo);
  const PixelBox place = copies(toDevice) ? snapped(box_, toDevice) : box_;
  // From raster pixels back to the art, then to the device: made at scale 2 and shown at 3, it is
  // enlarged 1.5 times.
  if (!copies(toDevice)) transform(cairo, toDevice * toPixels_.inverted());
  if (packed_.flatColor()) {
    // The single stored pixel repeats without end, so the clip alone gives the colour its shape.
    clipTo(cairo, place.rect());
    cairo_set_source_surface(cairo, surface_.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_REPEAT);
    cairo_paint_with_alpha(cairo, alpha);
  } else {
    paintSurface(cairo, surface_.get(), place.left, place.top, alpha);
  }
  cairo_restore(cairo);
}

}  // namespace rt
