/*
 * Makes scaled, single-coloured and grey versions of library pictures and keeps them in one map,
 * under a key built from name, scale and effect. The coloured versions start from the scaled one,
 * which is thereby cached too. A missing source yields null, and since a null entry counts as not
 * made, the next request tries again.
 */
#include "game/shell/BitmapDataMaster.h"

#include <cmath>

#include "runtime/App.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/BitmapData.h"
#include "runtime/library/Library.h"

namespace tovra {

namespace {

constexpr std::uint32_t kAlphaMask = 0xFF000000;

std::string entryName(std::string_view tag, double scale) {
  return std::string(tag) + "_SIZE_" + rt::toText(scale * 100);
}

std::uint32_t channel(std::uint32_t color, int shift) { return color >> shift & 0xFF; }

/// A copy in which each visible pixel has the colour that `recolour` gives for it, and its own alpha.
template <class Recolour>
Picture recoloured(const rt::BitmapData& source, Recolour recolour) {
  const auto copy = source.toPixels();
  for (int y = 0; y < copy->height(); ++y) {
    for (int x = 0; x < copy->width(); ++x) {
      const std::uint32_t pixel = copy->pixel(x, y);
      // `recolour` must leave the top byte zero, as its result is OR-ed with the pixel's alpha.
      if (pixel & kAlphaMask) copy->setPixel(x, y, (pixel & kAlphaMask) | recolour(pixel));
    }
  }
  return copy;
}

}  // namespace

Picture BitmapDataMaster::getGameBmp(std::string_view tag, double scale) {
  Picture& entry = gameBitmaps_[entryName(tag, scale)];
  if (!entry) entry = resizeBitmap(rt::app().library().picture(tag), scale, scale);
  if (!entry) rt::app().reportMissing("picture", tag);
  return entry;
}

bool BitmapDataMaster::hasGameBmp(std::string_view tag) const { return rt::app().library().hasPicture(tag); }

Picture BitmapDataMaster::getGameBmpSilhouette(std::string_view tag, std::uint32_t colorCode,
                                               double scaleSize) {
  const Picture source = getGameBmp(tag, scaleSize);
  Picture& entry = gameBitmaps_[entryName(tag, scaleSize) + "_COLOR_SILHOUETTE_" + std::to_string(colorCode)];
  // A share of 1 replaces the colour entirely and keeps only the alpha, so soft edges stay soft.
  if (source && !entry) entry = colorFilter(*source, colorCode, 1);
  return entry;
}

Picture BitmapDataMaster::getGameBmpColorFilter(std::string_view tag, double scaleSize) {
  const Picture source = getGameBmp(tag, scaleSize);
  Picture& entry = gameBitmaps_[entryName(tag, scaleSize) + "_COLOR_FILTER_GLAY"];
  if (source && !entry) entry = glayFilter(*source);
  return entry;
}

Picture BitmapDataMaster::glayFilter(const rt::BitmapData& bmp) {
  return recoloured(bmp, [](std::uint32_t pixel) {
    // The mean is cut to a whole number before it is spread over the three channels: 200, 100 and
    // 50 give 350 / 3 = 116, or 0x74, and so 0x747474.
    return (channel(pixel, 16) + channel(pixel, 8) + channel(pixel, 0)) / 3 * 0x010101;
  });
}

Picture BitmapDataMaster::colorFilter(const rt::BitmapData& bmp, std::uint32_t clorCode, double lightness) {
  return recoloured(bmp, [&](std::uint32_t pixel) {
    std::uint32_t mixed = 0;
    for (const int shift : {16, 8, 0}) {
      // A level of 100 tinted toward 200 by 0.25 becomes 75 + 50 = 125. A share above 1 could pass
      // 255 and spill into the next channel.
      const double level = channel(pixel, shift) * (1 - lightness) + channel(clorCode, shift) * lightness;
      mixed |= static_cast<std::uint32_t>(std::lround(level)) << shift;
    }
    return mixed;
  });
}

// Scales of 1 return the very picture passed in, without a copy, and null stays null.
Picture BitmapDataMaster::resizeBitmap(const Picture& src, double widthScale, double heightScale) {
  return !src || (widthScale == 1 && heightScale == 1) ? src : src->scaled(widthScale, heightScale);
}

}  // namespace tovra
