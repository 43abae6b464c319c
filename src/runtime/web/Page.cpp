#include "runtime/web/Page.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Numbers.h"
#include "runtime/net/Url.h"
#include "runtime/render/Canvas.h"
#include "runtime/web/Images.h"

namespace rt {
namespace {

constexpr std::size_t kMostResources = 48;
constexpr std::size_t kLongestStyleSheet = 32 << 10;
/// Counted for each parse, since a style sheet may import itself.
constexpr int kMostImports = 4;
constexpr int kNarrowestViewport = 200, kWidestViewport = 2000;

constexpr const char* kDefaultStyle = R"(
  html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, center, form, hr, pre, blockquote,
  header, footer, main, nav, section, article, aside, figure { display: block }
  head, title, meta, link, style, script, base, template { display: none }
  html { width: 100%; height: 100% }
  body { margin: 8px }
  p, ul, ol, dl, pre, h3, h4, h5, h6 { margin: 1em 0 }
  h1 { font-size: 2em; margin: .67em 0 }
  h2 { font-size: 1.5em; margin: .83em 0 }
  h3 { font-size: 1.17em }
  small { font-size: .83em }
  ul, ol, dd, blockquote { padding-left: 40px }
  li { display: list-item }
  br { display: block }
  hr { margin: .5em 0; border-top: 1px solid #999 }
  pre { white-space: pre }
  center, th { text-align: center }
  img { display: inline-block }
  a:link, u { text-decoration: underline }
  a:link { color: #2A4FB8 }
  table { display: table; border-spacing: 2px }
  thead, tbody, tfoot { display: table-row-group }
  tr { display: table-row }
  td, th { display: table-cell; vertical-align: middle; padding: 1px }
)";

/// From <meta name="viewport" content="width=320">; 0 if it names no number.
int viewportWidthIn(const litehtml::string_map& meta) {
  const auto name = meta.find("name"), content = meta.find("content");
  if (name == meta.end() || name->second != "viewport" || content == meta.end()) return 0;
  const std::string_view key = "width=", text = content->second;
  const std::size_t at = text.find(key);
  if (at == std::string_view::npos) return 0;
  const std::string_view value = text.substr(at + key.size());
  const int width = toInt(value.substr(0, value.find_first_of(",; ")));
  return width > 0 ? std::clamp(width, kNarrowestViewport, kWidestViewport) : 0;
}

}  // namespace

Page::Page(std::string html, std::string url, const Rect& view, std::function<void()> onChange)
    : html_(std::move(html)), url_(std::move(url)), view_(view), onChange_(std::move(onChange)) {
  checkSize(html_);
  context_.load_master_stylesheet(kDefaultStyle);
  parse();
}

void Page::parse() {
  baseUrl_ = url_;
  imports_ = 0;
  document_ = litehtml::document::createFromUTF8(html_.c_str(), this, &context_);
  layOut();
}

void Page::layOut() {
  if (!document_) return;
  litehtml::position client;
  get_client_rect(client);
  meter_.boxes = 0;
  document_->media_changed();
  document_->render(client.width);
}

void Page::refresh(void (Page::*step)()) {
  try {
    (this->*step)();
  } catch (const PageTooLarge&) {
    document_.reset();
  }
  onChange_();
}

void Page::resize(const Rect& view) {
  if (view == view_) return;
  view_ = view;
  refresh(&Page::layOut);
}

void Page::paint(Canvas& canvas, double scroll) {
  if (!document_ || zoom() <= 0) return;
  litehtml::position client;
  get_client_rect(client);
  cairo_scale(canvas.cairo, zoom(), zoom());
  document_->draw(reinterpret_cast<Handle>(&canvas), 0, -toInt(scroll / zoom()), &client);
}

std::string Page::linkAt(Point point, double scroll) {
  if (!document_ || !document_->root()) return "";
  const int x = toInt(point.x / zoom()), y = toInt(point.y / zoom());
  auto element = document_->root()->get_element_by_point(x, y, x, y - toInt(scroll / zoom()));
  for (; element; element = element->parent()) {
    const char* target = element->get_attr("href");
    if (target && element->get_tagName() == std::string_view("a")) return resolve(target);
  }
  return "";
}

std::string Page::resolve(const std::string& reference, const char* base) const {
  return resolveUrl(base && *base ? base : baseUrl_, reference);
}

Page::Resource* Page::fetch(const std::string& url,
                            std::function<void(Resource&, const std::string& body)> arrived) {
  if (resources_.size() >= kMostResources && !resources_.contains(url)) return nullptr;
  const auto [entry, isNew] = resources_.try_emplace(url);
  Resource& resource = entry->second;
  if (isNew) {
    resource.loader.load({url}, [&resource, arrived = std::move(arrived)](const HttpResponse& response) {
      if (response.completed() && response.status < 400) arrived(resource, response.body);
    });
  }
  return &resource;
}

void Page::import_css(std::string& text, const std::string& url, std::string& base) {
  if (++imports_ > kMostImports) return;
  base = resolve(url, base.c_str());
  const Resource* sheet = fetch(base, [this](Resource& resource, const std::string& body) {
    if (body.size() > kLongestStyleSheet) return;
    resource.css = body;
    refresh(&Page::parse);
  });
  if (sheet) text = sheet->css;
}

void Page::load_image(const char* source, const char* base, bool) {
  if (!source || !*source) return;
  fetch(resolve(source, base), [this](Resource& resource, const std::string& body) {
    resource.image = decodeImage(body);
    if (resource.image) refresh(&Page::layOut);
  });
}

cairo_surface_t* Page::imageAt(const std::string& url) const {
  const auto found = resources_.find(url);
  return found == resources_.end() ? nullptr : found->second.image.get();
}

void Page::get_image_size(const char* source, const char* base, litehtml::size& size) {
  cairo_surface_t* image = source ? imageAt(resolve(source, base)) : nullptr;
  size.width = image ? cairo_image_surface_get_width(image) : 0;
  size.height = image ? cairo_image_surface_get_height(image) : 0;
}

void Page::paintImage(Canvas& canvas, const litehtml::background_paint& background) {
  cairo_surface_t* image = imageAt(resolve(background.image, background.baseurl.c_str()));
  const auto [width, height] = background.image_size;
  if (!image || width <= 0 || height <= 0) return;
  cairo_translate(canvas.cairo, background.position_x, background.position_y);
  const bool once = background.repeat == litehtml::background_repeat_no_repeat;
  if (once) clipTo(canvas.cairo, {0, 0, 1.0 * width, 1.0 * height});
  cairo_scale(canvas.cairo, 1.0 * width / cairo_image_surface_get_width(image),
              1.0 * height / cairo_image_surface_get_height(image));
  cairo_set_source_surface(canvas.cairo, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(canvas.cairo), CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(cairo_get_source(canvas.cairo), once ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_REPEAT);
  cairo_paint(canvas.cairo);
}

void Page::set_caption(const char* caption) {
  title_ = caption ? caption : "";
  litehtml::trim(title_);
}

void Page::get_client_rect(litehtml::position& client) const {
  const auto pixels = [this](double units) { return zoom() > 0 ? toInt(std::round(units / zoom())) : 0; };
  client = {0, 0, pixels(view_.width), pixels(view_.height)};
}

void Page::get_media_features(litehtml::media_features& media) const {
  litehtml::position client;
  get_client_rect(client);
  media.type = litehtml::media_type_screen;
  media.width = media.device_width = client.width;
  media.height = media.device_height = client.height;
  media.color = 8;
  media.resolution = 96;
}

litehtml::element::ptr Page::create_element(const char* tag, const litehtml::string_map& attributes,
                                            const litehtml::document::ptr& document) {
  if (tag == std::string_view("meta") && viewportWidth_ == 0) viewportWidth_ = viewportWidthIn(attributes);
  return meter_.createElement(tag, document);
}

}  // namespace rt
