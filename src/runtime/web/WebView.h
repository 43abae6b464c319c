// A web page that floats over the app. It fetches through the app's HTTP interface, so it reaches nothing but
// http and https addresses. It knows HTML, CSS, PNG and JPEG, runs no scripts, scrolls by a drag and follows
// links. One CSS pixel is one stage unit, unless the page's viewport names a width.
#pragma once

#include <memory>
#include <string>

#include "runtime/core/Signal.h"
#include "runtime/display/Geometry.h"

namespace rt {

class WebView {
 public:
  struct Navigation {
    std::string url;
    bool cancelled = false;
  };

  /// None of them comes within a call. A listener may destroy the view.
  struct Events {
    Signal<Navigation&> locationChanging;  ///< a link was tapped
    Signal<> locationChanged;
    Signal<> complete;  ///< a page has arrived, whatever its HTTP status; its pictures may follow
    Signal<> error;     ///< none came, or one that is too large to lay out
  };

  /// The view port is in the pixels of the device's screen.
  explicit WebView(const Rect& viewPort);
  ~WebView();

  void setViewPort(const Rect& viewPort);
  void setVisible(bool visible);

  /// Throws std::invalid_argument for anything but an http or https address.
  void loadUrl(const std::string& url);
  void stop();
  const std::string& title() const;
  const std::string& location() const;

  Events events;

 private:
  struct State;
  std::shared_ptr<State> state_;
  bool visible_ = true, onScreen_ = false;
};

}  // namespace rt
