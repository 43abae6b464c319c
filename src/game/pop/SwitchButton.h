// The face of a route button: its picture, and the padlock of the true ending.
#pragma once

#include "runtime/display/Clip.h"

namespace tovra {

class SwitchButton : public rt::Clip {
 public:
  explicit SwitchButton(const rt::Layout& layout);

  /// Shows the picture "BMP_ROOT_<tag>". Only the first call counts.
  void startInit(const std::string& tag);

  // The unlock animation, which the pop-up watches.
  void startUnlock();
  void changeKeyVis();
  void keyAlphaDis();
  void keyHide();

 private:
  rt::Clip& lockedMark = clip("mc_keyC");
  rt::Clip& openedMark = clip("mc_keyO");
  bool started = false;
};

}  // namespace tovra
