// Makes clips into buttons that shrink while pressed, ignore a hurried second press and play a sound.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/TapHandler.h"

namespace rt {
class Container;
}

namespace tovra {

class ButtonManager {
 public:
  static constexpr int NO_KEY = 99999;

  ButtonManager();
  ~ButtonManager();

  /// Makes a button of a clip that is drawn around its origin. It takes taps over a rectangle of its present
  /// size, and is scaled by `changeScale` while pressed. On release the callback runs, then the sound plays.
  void addEventListenerDownUp(rt::Container& targetMC, TapHandler callBackFunction, double changeScale = 1,
                              int setKey = NO_KEY);
  /// The same for a clip whose origin is the middle of its bottom, top, right or left edge.
  void addEventListenerDownStandard(rt::Container& targetMC, TapHandler callBackFunction,
                                    double changeScale = 1, int setKey = NO_KEY);
  void addEventListenerUpStandard(rt::Container& targetMC, TapHandler callBackFunction,
                                  double changeScale = 1, int setKey = NO_KEY);
  void addEventListenerRightStandard(rt::Container& targetMC, TapHandler callBackFunction,
                                     double changeScale = 1, int setKey = NO_KEY);
  void addEventListenerLeftStandard(rt::Container& targetMC, TapHandler callBackFunction,
                                    double changeScale = 1, int setKey = NO_KEY);

  /// "" makes the button silent; no id gives it the standard sound.
  void changeSoundEfect(const rt::Container& targetMC, std::optional<std::string> seStr = std::nullopt);
  /// The sound of the buttons that are made from now on.
  void setStandardSeStr(std::string seStr) { standardSeStr_ = std::move(seStr); }
  /// Has `reductionMC` shrink in the button's place.
  void setOtherReduction(const rt::Container& targetMC, rt::DisplayObject& reductionMC);
  /// How many milliseconds the button's last press lasted; 0 while it is pressed.
  std::int64_t getTimeSa(const rt::Container& targetMC) const;

  /// Forgets every button of the app.
  void removeEventListenerAll();
  void removeEventListenerSingle(const rt::Container& targetMC);

 private:
  struct Button;
  /// `anchor` is where the origin lies in the hit rectangle, in shares of its size.
  void add(rt::Container& targetMC, TapHandler callback, double changeScale, int key, rt::Point anchor);
  std::shared_ptr<Button> find(const rt::DisplayObject* targetMC) const;
  void forget(const rt::DisplayObject& targetMC);
  void onDown(const rt::PointerEvent& event);
  void onUp(rt::PointerEvent event);
  void onOut(const rt::PointerEvent& event);

  std::vector<std::shared_ptr<Button>> buttons_;
  std::string standardSeStr_ = "SE_BUTTON";
};

}  // namespace tovra
