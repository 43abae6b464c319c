/*
 * Lays out one page with litehtml, paints it onto a surface and collects the boxes of its links.
 * Files are only looked up among those handed in; the address of a missing one is noted in the
 * result, so that a caller can supply it and render again. litehtml calls back into the Document
 * while it parses, lays out and draws, and those callbacks share the page being built, the cache
 * of pictures and the viewport's width. That width has to be known before layout, because it sets
 * the zoom between CSS pixels and the view's units. A standard exception at any point makes the
 * whole result null.
 */
#include "runtime/web/PageRenderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Numbers.h"
#include "runtime/net/Url.h"
#include "runtime/render/Canvas.h"
#include "runtime/web/Images.h"
#include "runtime/web/PagePainter.h"

namespace rt {
namespace {

constexpr std::size_t kLongestStyleSheet = 32 << 10;
/// A style sheet may import itself.
constexpr int kMostImports = 4;
constexpr int kNarrowestViewport = 200, kWidestViewport = 2000;
/// A page is cut off after this many of the view's units, and drawn coarser if it would take more pixels.
constexpr double kLongestPage = 20'000;
// A cairo image surface can be at most 32,767 pixels on a side, and kLongestSurface stays below
// that.
constexpr double kMostPixels = 4 << 20, kLongestSurface = 32'000;
// Decoding is charged to the meter by area: a picture of 800 by 600 has 480,000 pixels and costs
// 60,000.
constexpr int kPixelsDecodedPerStep = 8;
/// The pictures of a page, decoded, take no more than its own picture. Our own pages take 0.3 M.
constexpr std::int64_t kMostPicturePixels = 4 << 20;

// litehtml learns from this sheet how each tag looks. A tag that no rule gives a display is
// inline, as CSS has it, so a new block tag must be added here.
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
  // A viewport that sets only a scale, for example, names no width; 0 then leaves the zoom at 1.
  if (at == std::string_view::npos) return 0;
  const std::string_view value = text.substr(at + key.size());
  // The number ends at the first comma, semicolon or space, or with the text: "width=320,
  // initial-scale=1" yields "320".
  const int width = toInt(value.substr(0, value.find_first_of(",; ")));
  // A named width is brought into range and not refused: 100 becomes 200, and 5000 becomes 2000.
  return width > 0 ? std::clamp(width, kNarrowestViewport, kWidestViewport) : 0;
}

/// Serves litehtml for one rendering.
class Document final : private PagePainter {
 public:
  /// Everything here may throw PageTooLarge.
  Document(const PageSource& source, const std::stop_token& stop) : PagePainter(stop), source_(source) {}
  // Moves the finished page out of the object, so it can be called only once for each Document.
  RenderedPage render();

 private:
  // The view's units to one CSS pixel: a view 640 wide showing a page that names 320 gives 2. It
  // is 0 for a view without width if the page names one, so whoever divides by it must check
  // first.
  double zoom() const { return viewportWidth_ > 0 ? source_.view.width / viewportWidth_ : 1; }
  std::string resolve(const std::string& reference, const char* base = nullptr) const;
  /// Null, and noted as wanted, if it has not arrived.
  const std::string* file(const std::string& url);
  cairo_surface_t* imageAt(const std::string& url);
  void paint(litehtml::document& document);
  void gatherLinks(const litehtml::element& element, std::string url);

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

  // Held by reference, so the source has to outlive the Document.
  const PageSource& source_;
  RenderedPage page_;
  // Initialised from source_, which must therefore stay declared above it.
  std::string baseUrl_ = source_.url;
  int viewportWidth_ = 0;  ///< in CSS pixels, if the page names one
  int imports_ = 0;
  // Also holds a null surface for each picture that was missing or failed to decode, so that it is
  // not tried again in this rendering.
  std::map<std::string, Surface> images_;
  std::int64_t picturePixels_ = 0;  ///< of those in `images_`
};

RenderedPage Document::render() {
  const std::string* html = file(source_.url);
  if (!html) throw PageTooLarge();
  checkSize(*html);
  // The document is given this object's address, so it is declared first and destroyed last.
  litehtml::context context;
  context.load_master_stylesheet(kDefaultStyle);
  const auto document = litehtml::document::createFromUTF8(html->c_str(), this, &context);

  litehtml::position client;
  get_client_rect(client);
  // By now the meta tags have been seen, so the client's width is final. Media queries have to be
  // judged against it before layout, since they can change the styles.
  document->media_changed();
  document->render(client.width);
  // At least one unit each way, which keeps the divisions in paint() away from zero.
  page_.width = std::max(source_.view.width, 1.0);
  // A short page is stretched to the view's height. A document 15,000 CSS pixels high at zoom 2
  // would be 30,000 units and is cut to 20,000.
  page_.height = std::clamp(std::max(document->height() * zoom(), source_.view.height), 1.0, kLongestPage);
  paint(*document);
  // Comes after layout, which is what gives the elements their places.
  if (document->root()) gatherLinks(*document->root(), "");
  return std::move(page_);
}

void Document::paint(litehtml::document& document) {
  // Both sides grow with the scale, so the area grows with its square; hence the root. A page of
  // 640 by 20,000 asked for at scale 2 is limited to about 0.57 by its area and to 1.6 by its
  // longer side, and so gets 0.57.
  page_.scale = std::min({source_.scale, std::sqrt(kMostPixels / (page_.width * page_.height)),
                          kLongestSurface / std::max(page_.width, page_.height)});
  const PixelBox box = PixelBox::around({0, 0, page_.width * page_.scale, page_.height * page_.scale});
  page_.pixels = makeSurface(box.width(), box.height());
  // The surface is already there, so a view without width still gets a picture, and the divisions
  // below are not reached.
  if (zoom() <= 0) return;
  const Context cairo(cairo_create(page_.pixels.get()));
  Canvas canvas{cairo.get()};
  // litehtml draws in CSS pixels; the zoom takes them to the view's units, and the scale takes
  // those to the surface's pixels.
  cairo_scale(canvas.cairo, page_.scale * zoom(), page_.scale * zoom());
  // The area to draw, in CSS pixels. Rounding up keeps the last part of a pixel: 1001 units at
  // zoom 2 are 500.5, so 501.
  const litehtml::position whole{0, 0, toInt(std::ceil(page_.width / zoom())),
                                 toInt(std::ceil(page_.height / zoom()))};
  // The canvas travels as a plain number and comes back in the drawing callbacks, so it must live
  // until draw() returns.
  document.draw(reinterpret_cast<Handle>(&canvas), 0, 0, &whole);
}

/// A link covers its own box, and the words and pictures inside it.
void Document::gatherLinks(const litehtml::element& element, std::string url) {
  // Hides the whole subtree: the children of an invisible element are not visited either.
  if (!element.is_visible()) return;
  const char* target = element.get_attr("href");
  // The address is a copy of the caller's, so a link reaches its descendants but not its siblings,
  // and a link inside another replaces it for its own subtree.
  if (target && element.get_tagName() == std::string_view("a")) url = resolve(target);
  if (!url.empty()) {
    // The address is copied for every element inside the link, so a long one around many elements
    // has to be paid for each time.
    meter.spend(url.size());
    // The placement is the content alone; padding and borders are added so that the whole visible
    // box can be tapped.
    litehtml::position box = element.get_placement();
    box += element.get_paddings();
    box += element.get_borders();
    page_.links.push_back({Matrix{.a = zoom(), .d = zoom()}.apply(rectOf(box)), url});
  }
  for (std::size_t i = 0; i < element.get_children_count(); ++i) gatherLinks(*element.get_child(i), url);
}

// A missing or empty base falls back to the page's own, which a base tag may have changed.
std::string Document::resolve(const std::string& reference, const char* base) const {
  return resolveUrl(base && *base ? base : baseUrl_, reference);
}

const std::string* Document::file(const std::string& url) {
  const auto found = source_.files.find(url);
  if (found != source_.files.end()) return found->second.get();
  page_.wantedFiles.insert(url);
  return nullptr;
}

void Document::import_css(std::string& text, const std::string& url, std::string& base) {
  // Counted over the whole rendering, not by depth: the first four calls go through, and later
  // ones leave the text as it was.
  if (++imports_ > kMostImports) return;
  // The caller's base becomes the sheet's own address, so that relative addresses inside the sheet
  // are resolved against it.
  base = resolve(url, base.c_str());
  const std::string* sheet = file(base);
  if (sheet && sheet->size() <= kLongestStyleSheet) text = *sheet;
}

cairo_surface_t* Document::imageAt(const std::string& url) {
  // The entry is made before the file is looked up, so even a failure is remembered and a picture
  // used many times is decoded once.
  const auto [entry, isNew] = images_.try_emplace(url);
  Surface& image = entry->second;
  const std::string* bytes = isNew ? file(url) : nullptr;
  // The decoder is told what is left of the page's allowance: after 3,000,000 pixels, 1,194,304
  // remain.
  if (bytes && (image = decodeImage(*bytes, kMostPicturePixels - picturePixels_))) {
    // Widened before the multiplication, so the product is not computed in int.
    const std::int64_t pixels = std::int64_t{cairo_image_surface_get_width(image.get())} *
                                cairo_image_surface_get_height(image.get());
    picturePixels_ += pixels;
    meter.spend(pixels / kPixelsDecodedPerStep);
  }
  return image.get();
}

void Document::load_image(const char* source, const char* base, bool) {
  // Called for its effects: the picture is decoded into the cache, or its address is noted as
  // wanted.
  if (source && *source) imageAt(resolve(source, base));
}

void Document::get_image_size(const char* source, const char* base, litehtml::size& size) {
  cairo_surface_t* image = source && *source ? imageAt(resolve(source, base)) : nullptr;
  // A picture that is not there counts as 0 by 0, so the layout may shift in a later rendering
  // that has it.
  size.width = image ? cairo_image_surface_get_width(image) : 0;
  size.height = image ? cairo_image_surface_get_height(image) : 0;
}

void Document::paintImage(Canvas& canvas, const litehtml::background_paint& background) {
  cairo_surface_t* image = imageAt(resolve(background.image, background.baseurl.c_str()));
  const auto [width, height] = background.image_size;
  // A scale of zero cannot be inverted and would put the cairo context into an error state, after
  // which it draws nothing more.
  if (!image || width <= 0 || height <= 0) return;
  cairo_translate(canvas.cairo, background.position_x, background.position_y);
  const bool once = background.repeat == litehtml::background_repeat_no_repeat;
  // Padding extends the edge pixels without end, so a picture shown once has to be clipped to its
  // box.
  if (once) clipTo(canvas.cairo, {0, 0, 1.0 * width, 1.0 * height});
  // From here on one unit is one pixel of the picture: 100 by 50 shown at 200 by 100 is scaled by
  // 2.
  cairo_scale(canvas.cairo, 1.0 * width / cairo_image_surface_get_width(image),
              1.0 * height / cairo_image_surface_get_height(image));
  cairo_set_source_surface(canvas.cairo, image, 0, 0);
  // Filter and extend belong to the pattern that setting the source has just created, so they must
  // come after it.
  cairo_pattern_set_filter(cairo_get_source(canvas.cairo), CAIRO_FILTER_BILINEAR);
  cairo_pattern_set_extend(cairo_get_source(canvas.cairo), once ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_REPEAT);
  cairo_paint(canvas.cairo);
}

void Document::set_caption(const char* caption) {
  page_.title = caption ? caption : "";
  litehtml::trim(page_.title);
}

void Document::get_client_rect(litehtml::position& client) const {
  // Turns the view's units into CSS pixels: 640 units at zoom 2 are 320. A zoom of 0 gives 0
  // rather than a division by zero.
  const auto pixels = [this](double units) { return zoom() > 0 ? toInt(std::round(units / zoom())) : 0; };
  client = {0, 0, pixels(source_.view.width), pixels(source_.view.height)};
}

void Document::get_media_features(litehtml::media_features& media) const {
  litehtml::position client;
  get_client_rect(client);
  media.type = litehtml::media_type_screen;
  media.width = media.device_width = client.width;
  media.height = media.device_height = client.height;
  media.color = 8;
  media.resolution = 96;
}

litehtml::element::ptr Document::create_element(const char* tag, const litehtml::string_map& attributes,
                                                const litehtml::document::ptr& document) {
  // The first viewport tag with a usable width wins; once it is set, later ones are not read.
  if (tag == std::string_view("meta") && viewportWidth_ == 0) viewportWidth_ = viewportWidthIn(attributes);
  return meter.createElement(tag, document);
}

}  // namespace

std::shared_ptr<const RenderedPage> renderPage(const PageSource& source, const std::stop_token& stop) {
  try {
    // The Document is a temporary that lasts to the end of this statement, so everything but the
    // returned page is released here.
    return std::make_shared<const RenderedPage>(Document(source, stop).render());
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace rt
