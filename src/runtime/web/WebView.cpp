/*
 * Shows a web page in a pane on the stage and turns fingers and HTTP responses into scrolling,
 * navigation and events. A load goes from the loader to a Page that waits unseen for its first
 * rendering, and only then replaces the one on show. The pane, the loader and both pages hang on a
 * shared State, which can outlive the WebView for the length of an event. A listener may destroy
 * the view, so code that goes on after an event checks the events pointer again.
 */
#include "runtime/web/WebView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/App.h"
#include "runtime/device/Device.h"
#include "runtime/display/Drawable.h"
#include "runtime/display/Stage.h"
#include "runtime/net/Url.h"
#include "runtime/render/Canvas.h"
#include "runtime/web/Page.h"

namespace rt {
namespace {

/// A finger that strays further is scrolling, not tapping.
constexpr double kTapSlack = 10;

/// The view's place in the display tree.
class Pane : public DisplayObject, private Drawable {
 public:
  Pane() {
    setName("WebView");
    setInputEnabled(true);
  }

  void setArea(const Rect& area) {
    setPosition(area.x, area.y);
    size_ = {0, 0, area.width, area.height};
    // A hidden page is not fitted; paint() makes up for it once the pane is shown.
    if (page_ && visible()) page_->fit(size_);
    // The same position is set again because a new size may have moved the end of the page.
    scrollTo(scroll_);
  }

  void open(std::unique_ptr<Page> page) {
    page_ = std::move(page);
    if (visible()) page_->fit(size_);
    scrollTo(0);
  }

  void close() {
    page_.reset();
    removeFromParent();
  }

  const Rect& size() const { return size_; }
  double scroll() const { return scroll_; }
  void scrollTo(double scroll) {
    // A page 1500 high in a view of 960 scrolls from 0 to 540. A shorter page, or none, stays at
    // 0.
    scroll_ = std::clamp(scroll, 0.0, page_ ? std::max(page_->height() - size_.height, 0.0) : 0);
    changed();
  }

  // With the page scrolled by 300, a tap 100 below the pane's top looks for a link at 400.
  std::string linkAt(Point local) const { return page_ ? page_->linkAt({local.x, local.y + scroll_}) : ""; }

  const Drawable* drawable() const override { return this; }

 private:
  Rect bounds() const override { return size_; }

  void paint(Canvas& canvas, double alpha) const override {
    cairo_save(canvas.cairo);
    clipTo(canvas.cairo, size_);
    canvas.setColor(0xFFFFFF, alpha);
    cairo_paint(canvas.cairo);
    if (page_) {
      page_->fit(size_);  // the window may have been resized
      page_->paint(canvas, scroll_, alpha);
    }
    cairo_restore(canvas.cairo);
  }

  Rect size_;
  std::unique_ptr<Page> page_;
  double scroll_ = 0;
};

}  // namespace

/// Whatever tells a listener holds on to the state meanwhile, and stops if the view has gone.
struct WebView::State : std::enable_shared_from_this<State> {
  // Null once the WebView has gone.
  Events* events = nullptr;
  std::shared_ptr<Pane> pane = std::make_shared<Pane>();
  std::vector<Connection> listeners;
  HttpLoader loader;
  std::unique_ptr<Page> coming;  ///< has arrived, and waits for its first rendering
  std::string title, location;

  Point pressedAt;
  double scrollAtPress = 0;
  bool dragged = false;
  Connection drag, lift;  ///< on the stage, since the finger may leave the view

  void listenToFinger() {
    listeners.push_back(pane->listen(PointerPhase::Down, [this](const PointerEvent& event) {
      pressedAt = event.stage;
      scrollAtPress = pane->scroll();
      dragged = false;
      drag =
          app().stage().listen(PointerPhase::Move, [this](const PointerEvent& move) { dragTo(move.stage); });
      // Only the dragging ends here. The flag stays until the next press, so that a click after
      // the finger lifts can still tell a scroll from a tap.
      lift = app().stage().listen(PointerPhase::Up, [this](const PointerEvent&) { drag.reset(); });
    }));
    listeners.push_back(pane->listen(PointerPhase::Click, [this](const PointerEvent& event) {
      if (!dragged) follow(pane->linkAt(event.local));
    }));
  }

  void dragTo(Point point) {
    // Once set it stays, even if the finger comes back. A move of 6 and 8 is exactly 10 and still
    // a tap; 6 and 9 is a drag.
    dragged = dragged || std::hypot(point.x - pressedAt.x, point.y - pressedAt.y) > kTapSlack;
    // The page follows the finger: pressed at 500 with scroll 200, a finger now at 440 gives 260.
    if (dragged) pane->scrollTo(scrollAtPress - (point.y - pressedAt.y));
  }

  void follow(const std::string& url) {
    if (!Url::parse(url) || !events) return;
    // Keeps this object alive if a listener destroys the view during the event.
    const auto self = shared_from_this();
    Navigation navigation{url};
    events->locationChanging.emit(navigation);
    if (events && !navigation.cancelled) load(url);
  }

  void load(const std::string& url) {
    // Drops a page that was still waiting; the one on show remains until its successor has been
    // rendered.
    coming.reset();
    loader.load(Page::request(url), [this](const HttpResponse& response) { arrive(response); });
  }

  void arrive(const HttpResponse& response) {
    const auto self = shared_from_this();
    if (!response.completed()) return events->error.emit();
    // One callback serves two cases: while the page is still waiting it is put on show, and
    // afterwards its scroll position is clamped to the new height and the pane redrawn.
    coming = std::make_unique<Page>(response, pane->size(), [this](Page& page) {
      &page == coming.get() ? turnPage() : pane->scrollTo(pane->scroll());
    });
  }

  void turnPage() {
    const auto self = shared_from_this();
    // Taken out first, so that a listener that starts another load finds the slot empty.
    std::unique_ptr<Page> page = std::move(coming);
    // On failure the new page is dropped on return, and the old one stays with its title and
    // location.
    if (!page->rendered()) return events->error.emit();
    title = page->title();
    location = page->url();
    pane->open(std::move(page));
    events->locationChanged.emit();
    if (events) events->complete.emit();
  }
};

WebView::WebView(const Rect& viewPort) : state_(std::make_shared<State>()) {
  state_->events = &events;
  state_->listenToFinger();
  setViewPort(viewPort);
  // Just above the app, and so below native ads and the system's dialogs.
  Stage& stage = app().stage();
  // Index 1 lies above the first child; an empty stage gets index 0.
  stage.addChildAt(state_->pane, std::min(stage.numChildren(), 1));
}

WebView::~WebView() {
  // Cleared first, so that an event still being handled sees that the view has gone.
  state_->events = nullptr;
  stop();
  state_->pane->close();
}

void WebView::setViewPort(const Rect& viewPort) {
  const DeviceInfo& device = app().device().info();
  onScreen_ = viewPort.touches({0, 0, 1.0 * device.screenWidth, 1.0 * device.screenHeight});
  // Must come before the area is set, since the pane fits its page only while visible.
  setVisible(visible_);
  state_->pane->setArea(app().deviceToStage().apply(viewPort));
}

void WebView::setVisible(bool visible) {
  // The caller's wish is kept apart from the pane's state, so a view that was off the screen
  // reappears when its port moves back.
  visible_ = visible;
  state_->pane->setVisible(visible_ && onScreen_);
}

void WebView::loadUrl(const std::string& url) {
  if (!Url::parse(url)) throw std::invalid_argument("not an http or https address");
  state_->load(url);
}

void WebView::stop() {
  state_->loader.close();
  state_->coming.reset();
}

const std::string& WebView::title() const { return state_->title; }
const std::string& WebView::location() const { return state_->location; }

}  // namespace rt
