/*
 * Keeps a picture as scaled art, as an array of straight colours, or as both. Reading a pixel
 * rasterises art once and keeps the art for painting; writing drops the art, so that painting then
 * goes through a Cairo surface. Writers widen a stale box, and the next paint converts just that
 * box to the premultiplied form that Cairo wants.
 */
#include "runtime/display/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/core/Numbers.h"
#include "runtime/render/Canvas.h"
#include "runtime/render/Pixels.h"

namespace rt {
namespace {

constexpr int kLongestSide = 16000;

template <class Convert>
std::uint32_t withChannels(std::uint32_t argb, Convert convert) {
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 0xFF) return argb;
  // Colour under zero alpha is lost here, which also keeps `straight` from dividing by zero.
  if (alpha == 0) return 0;
  std::uint32_t result = alpha << 24;
  for (const int shift : {0, 8, 16}) result |= convert((argb >> shift) & 0xFF, alpha) << shift;
  return result;
}

std::uint32_t premultiplied(std::uint32_t argb) {
  // Adding 127 rounds to the nearest: a channel of 100 at alpha 128 gives (12800 + 127) / 255 =
  // 50.
  return withChannels(argb,
                      [](std::uint32_t value, std::uint32_t alpha) { return (value * alpha + 127) / 255; });
}

std::uint32_t straight(std::uint32_t argb) {
  return withChannels(argb, [](std::uint32_t value, std::uint32_t alpha) {
    // The way back: 50 at alpha 128 gives (12750 + 64) / 128 = 100. The limit keeps a channel
    // larger than its alpha from spilling into the next one.
    return std::min(255u, (value * 255 + alpha / 2) / alpha);
  });
}

}  // namespace

struct BitmapData::Content {
  // Each side is clamped by itself, so a negative one becomes 0 and an oversized picture may
  // change its proportions.
  Content(int w, int h) : width(std::clamp(w, 0, kLongestSide)), height(std::clamp(h, 0, kLongestSide)) {}

  Matrix fromArt() const {
    // A box at x 10, 40 wide, in a picture 80 wide gives a scale of 2 and a shift of -20: art 10
    // lands on 0, art 50 on 80.
    const double x = width / box.width, y = height / box.height;
    return {x, 0, 0, y, -box.x * x, -box.y * y};
  }

  void paintArt(Canvas& canvas, double alpha) const {
    // A box without width or height makes the scale infinite or NaN, and a matrix that Cairo
    // cannot invert leaves its context in a lasting error state.
    if (!isDrawable(fromArt())) return;
    cairo_save(canvas.cairo);
    // Clipped in picture units, before the transform, so that art reaching beyond the box is cut
    // at the picture's edge.
    clipTo(canvas.cairo, {0, 0, 1.0 * width, 1.0 * height});
    transform(canvas.cairo, fromArt());
    art->paint(canvas, alpha);
    cairo_restore(canvas.cairo);
  }

  /// Art is rasterised only once somebody reads its pixels.
  std::vector<std::uint32_t>& ownPixels() {
    if (!art || !pixels.empty()) return pixels;
    const Surface drawn = makeSurface(width, height);
    const Context cairo(cairo_create(drawn.get()));
    Canvas canvas{cairo.get()};
    paintArt(canvas, 1);
    // Cairo must finish pending drawing before its memory is read directly.
    cairo_surface_flush(drawn.get());
    pixels.resize(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
      std::transform(rowOf(drawn.get(), y), rowOf(drawn.get(), y) + width, pixels.begin() + y * width,
                     straight);
    }
    return pixels;
  }

  /// Notice that the pixels in `part` are about to be written.
  void touch(const PixelBox& part) {
    // The order matters: the pixels are drawn from the art, and once that is gone the array is the
    // only source.
    ownPixels();
    art.reset();
    // One box covers all writes since the last paint, so pixels set at (0, 0) and (9, 9) make 10
    // by 10 stale.
    stale = stale.united(part);
  }

  cairo_surface_t* freshSurface() {
    if (!surface) {
      surface = makeSurface(width, height);
      stale = whole();
    }
    // Cairo requires a flush before its memory is written directly and a mark_dirty afterwards, or
    // it may paint old content.
    cairo_surface_flush(surface.get());
    for (int y = stale.top; y < stale.bottom; ++y) {
      const auto row = pixels.begin() + y * width;
      std::transform(row + stale.left, row + stale.right, rowOf(surface.get(), y) + stale.left,
                     premultiplied);
    }
    cairo_surface_mark_dirty(surface.get());
    stale = {};
    return surface.get();
  }

  PixelBox whole() const { return {0, 0, width, height}; }
  bool holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  int width, height;
  std::shared_ptr<const Drawable> art;
  Rect box;
  std::vector<std::uint32_t> pixels;
  Surface surface;  ///< the pixels as Cairo wants them, but for the part that is `stale`
  PixelBox stale;
};

BitmapData::BitmapData(int width, int height, std::uint32_t fill)
    : content_(std::make_unique<Content>(width, height)) {
  content_->pixels.assign(content_->whole().area(), fill);
}

BitmapData::BitmapData(std::shared_ptr<const Drawable> art, const Rect& box, int width, int height)
    : content_(std::make_unique<Content>(width, height)) {
  content_->art = std::move(art);
  content_->box = box;
}

BitmapData::~BitmapData() = default;

int BitmapData::width() const { return content_->width; }
int BitmapData::height() const { return content_->height; }
Rect BitmapData::bounds() const { return content_->whole().rect(); }

std::shared_ptr<const BitmapData> BitmapData::scaled(double scaleX, double scaleY) const {
  // 80 * (65.0 / 80) must not come to 66.
  const auto size = [](double exact) { return toInt(std::ceil(exact - 1e-9)); };
  // Art is passed on and so stays sharp. Pixels are copied first, so later changes to this picture
  // do not reach the scaled one.
  return std::make_shared<BitmapData>(content_->art ? content_->art : toPixels(),
                                      content_->art ? content_->box : bounds(), size(width() * scaleX),
                                      size(height() * scaleY));
}

std::shared_ptr<BitmapData> BitmapData::toPixels() const {
  auto copy = std::make_shared<BitmapData>(content_->art, content_->box, width(), height());
  copy->content_->pixels = content_->pixels;
  // Rasterises the art if nobody has yet, then drops it. The box may be empty because the copy has
  // no surface, and a new surface starts out wholly stale.
  copy->content_->touch({});
  return copy;
}

std::uint32_t BitmapData::pixel(int x, int y) const {
  return content_->holds(x, y) ? content_->ownPixels()[y * width() + x] : 0;
}

void BitmapData::setPixel(int x, int y, std::uint32_t argb) {
  if (!content_->holds(x, y)) return;
  content_->touch({x, y, x + 1, y + 1});
  content_->pixels[y * width() + x] = argb;
  changed();
}

void BitmapData::fill(std::uint32_t argb) {
  // Dropped before `touch`, which would otherwise rasterise art only for it to be overwritten.
  content_->art.reset();
  content_->touch(content_->whole());
  content_->pixels.assign(content_->whole().area(), argb);
  changed();
}

void BitmapData::stamp(const BitmapData& stamp, int x, int y, std::uint32_t argb, int alphaThreshold) {
  if (x >= width() || y >= height()) return;
  const PixelBox part = stamp.content_->whole().moved(x, y).intersected(content_->whole());
  if (part.empty()) return;
  content_->touch(part);
  const std::vector<std::uint32_t>& shape = stamp.content_->ownPixels();
  for (int row = part.top; row < part.bottom; ++row) {
    for (int column = part.left; column < part.right; ++column) {
      // With the stamp at (5, 3), picture pixel (7, 4) reads stamp pixel (2, 1). The colour
      // replaces what was there, without blending.
      const int alpha = shape[(row - y) * stamp.width() + column - x] >> 24;
      if (alpha > alphaThreshold) content_->pixels[row * width() + column] = argb;
    }
  }
  changed();
}

void BitmapData::paint(Canvas& canvas, double alpha) const {
  if (content_->whole().empty()) return;
  if (content_->art) return content_->paintArt(canvas, alpha);
  cairo_save(canvas.cairo);
  if (const Matrix toDevice = currentMatrix(canvas.cairo);
      toDevice == Matrix{.tx = toDevice.tx, .ty = toDevice.ty}) {
    // A picture that is only shifted is moved to whole device pixels, so it is not blurred: 10.3
    // goes to 10, and 10.5 to 11.
    cairo_translate(canvas.cairo, std::floor(toDevice.tx + 0.5) - toDevice.tx,
                    std::floor(toDevice.ty + 0.5) - toDevice.ty);
  }
  paintSurface(canvas.cairo, content_->freshSurface(), 0, 0, alpha);
  cairo_restore(canvas.cairo);
}

void BitmapData::prepare(const Matrix& toDevice) const {
  if (content_->art) content_->art->prepare(toDevice * content_->fromArt());
}

PlacedArtwork BitmapData::artwork() const {
  // A box that takes only part of the art would need a cut, so there is no artwork to offer for
  // it.
  if (!content_->art || content_->art->paintBounds() != content_->box) return {};
  const PlacedArtwork inner = content_->art->artwork();
  return {inner.artwork, content_->fromArt() * inner.transform};
}

}  // namespace rt
