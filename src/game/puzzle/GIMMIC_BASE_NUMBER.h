// A dial: it shows its value as the picture "BMP_<name>STR_<value>" and turns on by one at each tap.
#pragma once

#include <optional>

#include "game/puzzle/GIMMIC_BASE.h"

namespace rt {
class Bitmap;
}

namespace tovra {

class GIMMIC_BASE_NUMBER : public GIMMIC_BASE {
 public:
  explicit GIMMIC_BASE_NUMBER(const rt::Layout& layout, std::string name = "", int min = 0, int max = 9);

  /// Replaces whatever the layout drew in the dial by its first face.
  void startInit() override;
  bool play_loop() override;
  void onTap(int /*key*/) override { tapFlag = true; }
  void gimmicReset() override;

  int getViewStr() const { return viewStr; }
  bool gimmicCheck(int ans) const { return viewStr == ans; }
  /// The player is spinning the dial, so the value that it shows may be one that they are only passing.
  bool isRendaCheck() const;

 protected:
  virtual void changeStrBitmap();

  std::string GIMMIC_NAME;
  int GIMMIC_NUM_MIN, GIMMIC_NUM_MAX;
  int viewStr = 0;  ///< the value shown
  int defStr = 0;   ///< the value after a reset

 private:
  rt::Bitmap* strBitmap = nullptr;
  bool tapFlag = false;
  int gimmicFps = 0;                            ///< steps so far
  std::optional<int> oldPushTime, nowPushTime;  ///< the steps of the last two taps
};

}  // namespace tovra

/// Defines and registers a dial that only names its picture family and its range.
#define TOVRA_DIAL(Class, name, min, max)                                                    \
  struct Class : GIMMIC_BASE_NUMBER {                                                        \
    explicit Class(const rt::Layout& layout) : GIMMIC_BASE_NUMBER(layout, name, min, max) {} \
  };                                                                                         \
  RT_CLIP_CLASS(Class)
