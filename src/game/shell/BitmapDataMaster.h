// The picture cache: library pictures by name and scale, each made once and shared for the whole run.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rt {
class BitmapData;
}

namespace tovra {

using Picture = std::shared_ptr<const rt::BitmapData>;

class BitmapDataMaster {
 public:
  /// Null for a picture that the library lacks, which is also reported as a missing asset.
  Picture getGameBmp(std::string_view tag, double scale = 1);
  /// Ask this first about a picture that need not exist.
  bool hasGameBmp(std::string_view tag) const;

  /// The picture in one colour (0xRRGGBB), and in grey.
  Picture getGameBmpSilhouette(std::string_view tag, std::uint32_t colorCode, double scaleSize = 1);
  Picture getGameBmpColorFilter(std::string_view tag, double scaleSize = 1);

  static Picture glayFilter(const rt::BitmapData& bmp);
  /// A copy tinted toward a colour by the share `lightness`, 0 to 1.
  static Picture colorFilter(const rt::BitmapData& bmp, std::uint32_t clorCode, double lightness);
  static Picture resizeBitmap(const Picture& src, double widthScale, double heightScale);

 private:
  std::map<std::string, Picture> gameBitmaps_;
};

}  // namespace tovra
