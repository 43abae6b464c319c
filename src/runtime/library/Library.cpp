/*
 * Finds clips and pictures by name and compiles them when they are first asked for. A name leads
 * to an offer, the offer to a cache entry, and a miss to expansion and compilation. The cache
 * remembers what is still alive anywhere, so nothing in use is compiled again, and holds on to
 * recent results itself up to a bound. Prefetching takes the same way and then has the leaves
 * prepare their rasters. Sketches and exports expand their own markup against the same sources and
 * bypass the cache.
 */
#include "runtime/library/Library.h"

#include <algorithm>
#include <cmath>
#include <list>

#include "runtime/core/Numbers.h"
#include "runtime/display/BitmapData.h"
#include "runtime/library/Compiler.h"
#include "runtime/library/Expander.h"
#include "runtime/library/Still.h"
#include "runtime/library/Writer.h"
#include "runtime/render/RasterCache.h"

namespace rt {
namespace {

using Kind = svg::Offer::Kind;

/// Room for a scene with all that it may show.
constexpr size_t kKeptLayoutBytes = 3 << 20, kKeptPictureBytes = 1 << 20;

/// Calls `visit(drawable, transform)` for every leaf of a layout, shown or not.
template <class Visit>
void forEachLeaf(const Layout& layout, const Matrix& transform, const Visit& visit) {
  // Fields are neither of the two kinds tested, so they are passed over. The matrices multiply
  // from the outside in, which gives `visit` the leaf's full transform.
  for (const Placement& child : layout.children) {
    if (const auto* leaf = std::get_if<std::shared_ptr<const Drawable>>(&child.content)) {
      visit(**leaf, transform * child.matrix);
    } else if (const auto* inner = std::get_if<std::shared_ptr<const Layout>>(&child.content)) {
      forEachLeaf(**inner, transform * child.matrix, visit);
    }
  }
}

// An estimate: the length of the SVG text plus a fixed share for the structures around it. A leaf
// without artwork counts for that share alone.
size_t bytesOf(const Drawable& leaf) {
  const auto artwork = leaf.artwork().artwork;
  return sizeof(Layout) + sizeof(Placement) + (artwork ? artwork->svg.size() : 0);
}

size_t bytesOf(const Layout& layout) {
  size_t bytes = sizeof(Layout);
  forEachLeaf(layout, {}, [&](const Drawable& leaf, const Matrix&) { bytes += bytesOf(leaf); });
  return bytes;
}

/// Finds what is still in use, and keeps the things most recently asked for alive up to a bound.
template <class T>
class Compiled {
 public:
  explicit Compiled(size_t bound) : bound_(bound) {}

  template <class Make>
  std::shared_ptr<const T> get(const svg::Offer* offer, Make make) {
    // The weak pointer still finds a thing that was dropped from `kept_` but is used elsewhere.
    std::shared_ptr<const T> made = made_[offer].lock();
    // If `make` throws, nothing is stored and the next request tries again.
    if (!made) made_[offer] = made = make();
    if (const auto kept = std::ranges::find(kept_, made); kept != kept_.end()) {
      // Moves the entry to the end, the recent side, without touching the byte count.
      kept_.splice(kept_.end(), kept_, kept);
      return made;
    }
    bytes_ += bytesOf(*kept_.emplace_back(made));
    // Drops the oldest until the rest fits. Something larger than the bound empties the list,
    // itself included, yet the caller still gets it through `made`. The subtraction matches what
    // was added because the things are const.
    for (; bytes_ > bound_; kept_.pop_front()) bytes_ -= bytesOf(*kept_.front());
    return made;
  }

 private:
  std::map<const svg::Offer*, std::weak_ptr<const T>> made_;
  std::list<std::shared_ptr<const T>> kept_;
  size_t bound_, bytes_ = 0;
};

/// Markup from outside the library, expanded. The nodes point into the file.
struct Sketch {
  // The <g> gives markup with several elements the single root that XML needs.
  Sketch(const svg::Sources& sources, const std::string& markup) : file("(markup)", "<g>" + markup + "</g>") {
    // Must come before expand, so that the markup can refer to its own ids; they go into this
    // file's table, not the library's.
    svg::Sources::index(file, file.privateIds);
    node = svg::expand(sources, {Kind::Drawing, {&file, file.document.document_element()}});
  }

  // Declared before `node`, so that it is destroyed after the nodes that point into it.
  svg::SourceFile file;
  svg::Node node;
};

}  // namespace

struct Library::Index {
  explicit Index(const std::string& folder) : sources(folder) {}

  const svg::Offer* find(std::string_view name, Kind kind) const {
    const svg::Offer* offer = sources.find(name);
    // A name of another kind counts as missing.
    return offer && offer->kind == kind ? offer : nullptr;
  }

  // The caches use the addresses of these offers as keys, so an offer must keep its place while
  // they live.
  svg::Sources sources;
  Compiled<Layout> layouts{kKeptLayoutBytes};
  Compiled<BitmapData> pictures{kKeptPictureBytes};
};

Library::Library(const std::string& folder) : index_(std::make_unique<Index>(folder)) {}
// Defined here because destroying the unique_ptr needs the complete Index.
Library::~Library() = default;

bool Library::hasClip(std::string_view name) const { return index_->find(name, Kind::Clip); }
bool Library::hasPicture(std::string_view name) const { return index_->find(name, Kind::Picture); }

std::vector<Library::Entry> Library::entries() const {
  std::vector<Entry> entries;
  for (const auto& [name, offer] : index_->sources.offers()) {
    const auto kind = offer.kind == Kind::Clip      ? Entry::Kind::Clip
                      : offer.kind == Kind::Picture ? Entry::Kind::Picture
                                                    : Entry::Kind::Drawing;
    entries.push_back({name, kind, offer.element.xml.name(), offer.element.where()});
  }
  return entries;
}

std::shared_ptr<const Layout> Library::layout(std::string_view name) {
  const svg::Offer* offer = index_->find(name, Kind::Clip);
  if (!offer) return nullptr;
  return index_->layouts.get(offer, [&] {
    // expand returns a holder around the clip; the clip itself is its first child.
    return svg::compileClip(std::move(svg::expand(index_->sources, *offer).children.front()));
  });
}

std::shared_ptr<const BitmapData> Library::picture(std::string_view name) {
  const svg::Offer* offer = index_->find(name, Kind::Picture);
  if (!offer) return nullptr;
  return index_->pictures.get(offer, [&] {
    svg::Node node = svg::expand(index_->sources, *offer);
    // Read before the node is moved into compilePicture.
    const Rect box = node.children.front().box("box").box;
    // The pixel size is rounded up: a box 100.2 wide gets 101 pixels.
    return std::make_shared<const BitmapData>(svg::compilePicture(std::move(node), box), box,
                                              toInt(std::ceil(box.width)), toInt(std::ceil(box.height)));
  });
}

void Library::prefetch(std::string_view name, double scale) {
  const double onScreen = scale * RasterCache::shared().screenScale();
  if (onScreen == 0) return;
  const Matrix toDevice = svg::scaling(onScreen, onScreen);
  // Either lookup gives null if the name is of the other kind.
  if (const auto data = picture(name)) data->prepare(toDevice);
  if (const auto clip = layout(name)) {
    // Leaves are prepared where their placements put them; positions that come from tracks are not
    // considered.
    forEachLeaf(*clip, toDevice,
                [](const Drawable& leaf, const Matrix& transform) { leaf.prepare(transform); });
  }
}

void Library::prefetchFolderOf(std::string_view name) {
  const svg::Offer* first = index_->find(name, Kind::Clip);
  if (!first || RasterCache::shared().screenScale() == 0) return;
  // The named clip goes first, so that its rasters are asked for ahead of the others.
  prefetch(name);
  const std::string& path = first->element.file->path;
  // "ui/menu/a.svg" gives "ui/menu/", so files in deeper folders match as well. A path without a
  // slash gives an empty folder, which matches every file.
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  for (const auto& [other, offer] : index_->sources.offers()) {
    if (offer.kind != Kind::Drawing && offer.element.file->path.starts_with(folder)) prefetch(other);
  }
}

std::shared_ptr<const Layout> Library::sketch(const std::string& markup) const {
  Sketch sketch(index_->sources, markup);
  return svg::compileClip(std::move(sketch.node));
}

std::string Library::exportSvg(const std::string& markup, const Rect& box) const {
  Sketch sketch(index_->sources, markup);
  svg::makeStill(sketch.node);
  return svg::writeDocument(sketch.node, box);
}

}  // namespace rt
