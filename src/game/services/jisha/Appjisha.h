// The app wall: the maker's page of apps, in a frame that fills the screen. It stays open when its page
// fails, and keeps a good page for the next opening.
#pragma once

#include "game/services/jisha/JishaPage.h"
#include "game/shell/BitmapDataMaster.h"
#include "runtime/display/Clip.h"

namespace tovra {

class AdAppJisha : public JishaPage {
 public:
  explicit AdAppJisha(Reports reports);

  void _start();
  void _stop();
};

class Appjisha : public rt::Clip {
 public:
  Appjisha(const rt::Layout& layout, const Picture& haikei, const Picture& closeButton, const Picture& title);

  void _start();
  void call_stop(int flg);

  AdAppJisha adZengamen{{[this] { _complete(); }, [this] { stat = JishaStat::Failed; }}};
  JishaStat stat = JishaStat::Loading;

 private:
  void fitToScreen();
  void _complete();

  rt::Clip& loading_ = clip("loading");
  rt::Connection closeListener_;
};

}  // namespace tovra
