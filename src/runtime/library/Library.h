// The clips and pictures under a folder of assets, by name (docs/clip-format.md).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class BitmapData;
struct Layout;
struct Rect;

class Library {
 public:
  struct Entry {
    enum class Kind { Clip, Picture, Drawing };
    std::string name;
    Kind kind;           ///< a Drawing is anything with a dotted id
    std::string tag;     ///< of its element
    std::string source;  ///< "file:line"
  };

  /// Indexes every SVG file under `folder`. Throws AssetError for a malformed file or a name given twice.
  explicit Library(const std::string& folder);
  ~Library();

  bool hasClip(std::string_view name) const;
  bool hasPicture(std::string_view name) const;
  /// In the order of their names.
  std::vector<Entry> entries() const;

  /// Both give null for a name that the library lacks, and throw AssetError for a malformed one.
  std::shared_ptr<const Layout> layout(std::string_view name);
  std::shared_ptr<const BitmapData> picture(std::string_view name);

  /// Starts rasterising, in the background, a clip or picture that will be shown at `scale` later. Does
  /// nothing for an unknown name, or in a program that draws no frames.
  void prefetch(std::string_view name, double scale = 1);
  /// The same for that clip, and then for every clip and picture that is written in its folder.
  void prefetchFolderOf(std::string_view name);

  /// For tools: a nameless clip that holds `markup`, which may use all that the library offers; and its first
  /// frame as a standalone SVG document.
  std::shared_ptr<const Layout> sketch(const std::string& markup) const;
  std::string exportSvg(const std::string& markup, const Rect& box) const;

 private:
  struct Index;
  std::unique_ptr<Index> index_;
};

}  // namespace rt
