/*
 * Repeats a cycle until the page is complete: `render` works on a copy of the source, its result
 * names the files still wanted, `fetch` loads them, and each one that arrives is kept and starts
 * the next render. Painting and link lookup use the latest picture, scaled to the current view.
 */
#include "runtime/web/Page.h"

#include <algorithm>
#include <cmath>

#include "runtime/App.h"
#include "runtime/core/Background.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Canvas.h"
#include "runtime/web/Limits.h"

namespace rt {
namespace {

constexpr std::size_t kMostFiles = 48;
/// Each file is refused as soon as it is known to be longer, and all of them together may take no more than
/// this. Our own pages take 0.2 MB.
constexpr std::size_t kLargestFile = 2 << 20, kMostFileBytes = 4 << 20;

double screenScale() { return app().stage().toScreen().a; }

}  // namespace

Page::Page(const HttpResponse& document, const Rect& view, std::function<void(Page&)> onRendered)
    : source_{.url = document.url, .view = view, .scale = screenScale()},
      onRendered_(std::move(onRendered)),
      budget_(std::make_shared<ByteBudget>(kMostFileBytes)) {
  // The document is one of the files, under its own address. It must be in place before `render`
  // copies the source.
  keep(document.url, document.body);
  render();
}

HttpRequest Page::request(const std::string& url) { return {.url = url, .maxBytes = kMostPageBytes}; }

void Page::keep(const std::string& url, const std::string& body) {
  // The first body kept for an address stands. Bodies are shared, so copying the source for a
  // render does not copy them.
  source_.files.emplace(url, std::make_shared<const std::string>(body));
}

void Page::fit(const Rect& view) {
  if (view == source_.view && screenScale() == source_.scale) return;
  source_.view = view;
  source_.scale = screenScale();
  render();
}

void Page::render() {
  // The outer function uses only its copy of the source; the page itself is touched only in the
  // function it returns.
  rendering_ = app().background().start([this, source = source_](const std::stop_token& stop) {
    return [this, look = renderPage(source, stop)] {
      if (look) {
        look_ = look;
        for (const std::string& url : look->wantedFiles) fetch(url);
      }
      // The callback may destroy the page and `onRendered_` with it, so a copy is called, and
      // nothing may follow it.
      const auto tell = onRendered_;
      tell(*this);
    };
  });
}

void Page::fetch(const std::string& url) {
  // Loaders stay in the map even after a failure. So each address is tried once, and a file that
  // cannot be had does not start the cycle again and again.
  if (loaders_.size() >= kMostFiles || loaders_.contains(url) || budget_->left() == 0) return;
  loaders_[url].load({.url = url, .maxBytes = kLargestFile, .budget = budget_},
                     [this, url](const HttpResponse& response) {
                       if (!response.completed() || response.status >= 400) return;
                       keep(url, response.body);
                       render();
                     });
}

void Page::paint(Canvas& canvas, double scroll, double alpha) const {
  // From a whole pixel, or the text would blur.
  const Matrix toDevice = currentMatrix(canvas.cairo);
  const Point corner = toDevice.apply(Point{0, -scroll});
  // The picture already holds `look_->scale` pixels per unit. At a screen scale of 2, one made for
  // 2 and not stretched is drawn pixel for pixel.
  const double scale = toDevice.a * stretch() / look_->scale;
  const Matrix placed{.a = scale, .d = scale, .tx = std::round(corner.x), .ty = std::round(corner.y)};
  if (!isDrawable(placed)) return;
  // `placed` leads straight to device pixels, so the canvas's own matrix must not apply as well.
  cairo_identity_matrix(canvas.cairo);
  transform(canvas.cairo, placed);
  paintSurface(canvas.cairo, look_->pixels.get(), 0, 0, alpha);
}

std::string Page::linkAt(Point point) const {
  // Link boxes keep the units of the layout: with a stretch of 1.25, a point at 250 is looked up
  // at 200.
  const Point onPicture{point.x / stretch(), point.y / stretch()};
  // Searched from the end, so the later link wins where boxes overlap.
  const auto link =
      std::find_if(look_->links.rbegin(), look_->links.rend(),
                   [&](const RenderedPage::Link& each) { return each.box.contains(onPicture); });
  return link == look_->links.rend() ? "" : link->url;
}

}  // namespace rt
