// One web page as the app's thread knows it: it fetches the files, and has them rendered in the background
// whenever something changes, so that no page can hold up a frame. Private to the web view.
#pragma once

#include <functional>

#include "runtime/net/Http.h"
#include "runtime/web/PageRenderer.h"

namespace rt {

struct Canvas;

/// Sizes and points are in the view's units, from the top of the page.
class Page {
 public:
  /// `onRendered` follows each attempt to render it, and may destroy the page.
  Page(const HttpResponse& document, const Rect& view, std::function<void(Page&)> onRendered);

  /// How a page is asked for: a reply that is too long to lay out fails as it arrives.
  static HttpRequest request(const std::string& url);

  /// False until an attempt has succeeded; what follows needs it. A later failure leaves the page as it was.
  bool rendered() const { return look_ != nullptr; }
  const std::string& url() const { return source_.url; }
  const std::string& title() const { return look_->title; }
  double height() const { return look_->height * stretch(); }
  void paint(Canvas& canvas, double scroll, double alpha) const;
  /// The whole address of the link there, or "".
  std::string linkAt(Point point) const;

  /// Follows the view's size and the screen's scale. Meanwhile the picture that it has is stretched.
  void fit(const Rect& view);

 private:
  double stretch() const { return source_.view.width / look_->width; }
  void keep(const std::string& url, const std::string& body);
  void render();
  void fetch(const std::string& url);

  PageSource source_;
  std::function<void(Page&)> onRendered_;
  std::shared_ptr<const RenderedPage> look_;
  std::map<std::string, HttpLoader> loaders_;
  /// Shared by all the files that the page fetches.
  std::shared_ptr<ByteBudget> budget_;
  Connection rendering_;
};

}  // namespace rt
