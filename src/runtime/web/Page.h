// One web page: its document, the pictures and style sheets that it fetches, and its layout. Private to the
// web view.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "runtime/net/Http.h"
#include "runtime/render/Pixels.h"
#include "runtime/web/Limits.h"
#include "runtime/web/PagePainter.h"

namespace rt {

/// Sizes and points are in the view's units, from the top of the page.
class Page final : private PagePainter {
 public:
  /// Throws PageTooLarge. `onChange` runs whenever something arrives that changes the page's look.
  Page(std::string html, std::string url, const Rect& view, std::function<void()> onChange);

  const std::string& title() const { return title_; }
  double height() const { return document_ ? document_->height() * zoom() : 0; }
  void resize(const Rect& view);
  void paint(Canvas& canvas, double scroll);
  /// The whole address of the link there, or "".
  std::string linkAt(Point point, double scroll);

 private:
  /// A picture or a style sheet; empty until it has arrived.
  struct Resource {
    HttpLoader loader;
    Surface image;
    std::string css;
  };

  void parse();
  void layOut();
  /// A page that has grown too large goes blank.
  void refresh(void (Page::*step)());
  double zoom() const { return viewportWidth_ > 0 ? view_.width / viewportWidth_ : 1; }
  std::string resolve(const std::string& reference, const char* base = nullptr) const;
  /// Null once the page has asked for too many.
  Resource* fetch(const std::string& url, std::function<void(Resource&, const std::string& body)> arrived);
  cairo_surface_t* imageAt(const std::string& url) const;

  void paintImage(Canvas& canvas, const litehtml::background_paint& background) override;
  void load_image(const char* source, const char* base, bool) override;
  void get_image_size(const char* source, const char* base, litehtml::size& size) override;
  void import_css(std::string& text, const std::string& url, std::string& base) override;
  void set_caption(const char* caption) override;
  void set_base_url(const char* base) override { baseUrl_ = resolve(base ? base : ""); }
  void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
  void set_cursor(const char*) override {}
  void get_client_rect(litehtml::position& client) const override;
  void get_media_features(litehtml::media_features& media) const override;
  litehtml::element::ptr create_element(const char* tag, const litehtml::string_map& attributes,
                                        const litehtml::document::ptr& document) override;

  const std::string html_, url_;
  std::string baseUrl_, title_;
  Rect view_;
  std::function<void()> onChange_;
  int viewportWidth_ = 0;  ///< in CSS pixels, if the page names one
  int imports_ = 0;
  std::map<std::string, Resource> resources_;
  LayoutMeter meter_;
  litehtml::context context_;
  litehtml::document::ptr document_;
};

}  // namespace rt
