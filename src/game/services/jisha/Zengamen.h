// The maker's full-screen ad: a page from the portal in a frame. If the page fails or is slow, the ad gets
// out of the way. Each clip is started once.
#pragma once

#include "game/services/jisha/JishaPage.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Clip.h"

namespace tovra {

class AdZengamen : public JishaPage {
 public:
  explicit AdZengamen(Reports reports);

  void _start();
  void _stop();

 private:
  void onPageLoaded() override;
};

class Zengamen : public rt::Clip {
 public:
  /// The frame speaks Japanese for `_jp_en` 0 and 1, and English otherwise.
  explicit Zengamen(const rt::Layout& layout, int _jp_en = 1);

  void set_alpha(double alpha = 0.6) { clip("haikei").setAlpha(alpha); }
  void _start();
  void call_zengamen_stop(int flg);

  AdZengamen adZengamen{{[this] { _complete(); }, [this] { _error(); }}};
  JishaStat stat = JishaStat::Loading;

 private:
  void _complete();
  void _error();
  void onTimeout();

  rt::Clip& loading_ = clip("loading");
  rt::Clip& ad_waku_ = clip("ad_waku");
  rt::Timer timer_;
  rt::Connection closeListener_;
};

}  // namespace tovra
