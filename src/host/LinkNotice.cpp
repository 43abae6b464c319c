/*
 * Wraps a browser opener so that a link to a built-in host puts a notice on the stage, which
 * removes itself after three seconds.
 */
#include "host/LinkNotice.h"

#include "host/Network.h"
#include "runtime/App.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"

namespace tovra::host {
namespace {

constexpr int kShownMs = 3000;

/// It takes no taps, and needs no ticks.
class LinkNotice : public rt::Clip {
 public:
  explicit LinkNotice(const rt::Layout& layout) : Clip(layout) {
    timer_.start(kShownMs, [this] { removeFromParent(); });
  }

 private:
  rt::Timer timer_;
};

}  // namespace

UrlOpener noticeOr(UrlOpener browser) {
  // With an empty `browser` other links do nothing; the check is needed because calling an empty
  // `std::function` throws.
  return [browser = std::move(browser)](const std::string& url) {
    if (isBuiltInUrl(url)) {
      rt::app().stage().addChild(rt::make<LinkNotice>("LinkNotice"));
    } else if (browser) {
      browser(url);
    }
  };
}

}  // namespace tovra::host
