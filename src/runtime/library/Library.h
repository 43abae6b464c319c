// The clips and pictures under a folder of assets, by name (docs/clip-format.md).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace rt {

class BitmapData;
struct Layout;

class Library {
 public:
  /// Indexes every SVG file under `folder`. Throws AssetError for a malformed file or a name given twice.
  explicit Library(const std::string& folder);
  ~Library();

  bool hasClip(std::string_view name) const;
  bool hasPicture(std::string_view name) const;

  /// Both give null for a name that the library lacks, and throw AssetError for a malformed one.
  std::shared_ptr<const Layout> layout(std::string_view name);
  std::shared_ptr<const BitmapData> picture(std::string_view name);

 private:
  struct Index;
  std::unique_ptr<Index> index_;
};

}  // namespace rt
