// A web view that floats over the app, placed in stage units.
#pragma once

#include <string>

#include "runtime/web/WebView.h"

namespace tovra {

class NativeWebViewPackage {
 public:
  /// It begins off the screen.
  NativeWebViewPackage();

  /// A rectangle with a negative y parks the view: it is passed on as it is.
  void setViewPort(const rt::Rect& area);
  static rt::Rect toDevicePixels(const rt::Rect& area);

  /// Throws if the view refuses the address.
  void loadURL(const std::string& url) { view_.loadUrl(url); }
  void stop() { view_.stop(); }
  const std::string& title() const { return view_.title(); }
  const std::string& location() const { return view_.location(); }
  rt::WebView::Events& events() { return view_.events; }

 private:
  rt::WebView view_;
};

}  // namespace tovra
