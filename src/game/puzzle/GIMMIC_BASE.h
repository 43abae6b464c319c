// The base of puzzle pieces: the dials, tiles and figures that a zoom view places, steps and judges.
#pragma once

#include "runtime/display/Clip.h"

namespace tovra {

class GIMMIC_BASE : public rt::Clip {
 public:
  using Clip::Clip;

  virtual void startInit() {}
  /// What the result means is agreed between a piece and its view.
  virtual bool play_loop() { return false; }
  virtual void onTap(int /*key*/) {}
  virtual void gimmicReset() {}
  /// Only a piece that holds more than its children needs it: the view's tree is disposed as a whole.
  virtual void remove() {}

 protected:
  virtual bool isClear() { return false; }
};

}  // namespace tovra
