// One of the maker's own pages in a web view: how it is loaded, judged and shown, and where its links lead.
// It is the base of the controllers of the full-screen ad and of the app wall.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/jisha/NativeWebViewPackage.h"

namespace tovra {

/// Where a page's clip waits while it is not shown.
inline constexpr rt::Point kJishaParking{-3000, -3000};

/// The state of a page's clip.
enum class JishaStat { Loading = 0, Shown = 2, Failed = 9 };

/// The screen in stage units, as the pages are told it. Unlike the shell's figure, it has no limit.
struct JishaDisplay {
  int width, height;

  static JishaDisplay measure();
};

class JishaPage {
 public:
  /// What the controller tells its clip.
  struct Reports {
    std::function<void()> complete, error;
  };

  virtual ~JishaPage() = default;

  /// Creates the view if there is none, and parks it. The area is in stage units.
  void _set(const rt::Rect& area);

  /// No title, or one with a telling word anywhere but at its very start.
  static bool isErrorTitle(std::string_view title);

  bool startFlg = false;  ///< the ad is on the screen
  bool compFlg = false;   ///< a good page has loaded

 protected:
  enum class Result { Good = 0, Failed = 1, None = 99 };

  /// `pathAndQuery` lacks the items that every page is sent.
  JishaPage(const std::string& pathAndQuery, Reports reports);

  /// False if the view refuses.
  bool load();
  void showPage();
  void park();
  virtual void onPageLoaded();
  virtual void onFailure();

  Result ngFlg_ = Result::None;

 private:
  void onLocationChanging(rt::WebView::Navigation& navigation) const;

  const std::string adUrl_;
  std::string adUrl_ram_;  ///< as it was last requested
  Reports reports_;
  rt::Rect area_;
  std::optional<NativeWebViewPackage> webView_;
  std::vector<rt::Connection> listeners_;
};

}  // namespace tovra
