/*
 * Turns a container into a button that shrinks while pressed and, on release, runs its callback
 * and plays a sound. The public methods that register a button differ only in the anchor they hand
 * to add(), which records a Button and hooks onDown(), onUp() and onOut() into the click manager.
 * These handlers find the record by the event's current target, so a button that has been
 * forgotten no longer reacts.
 */
#include "game/shell/ButtonManager.h"

#include <utility>

#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"
#include "game/shell/Shortcuts.h"
#include "game/toolkit/Tutility.h"
#include "runtime/App.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"

namespace tovra {

namespace {

/// A press that comes sooner after the last one is a bounce of the finger.
constexpr int kRepressGuardMs = 100;

// The anchor says where the button's origin lies within its bounds, in shares of its size. For a
// button of 200 by 80, {0.5, 1} puts the picture at (-100, -80), so the origin is the middle of
// the bottom edge.
rt::Clip& addHitArea(rt::Container& button, rt::Point anchor) {
  const double width = button.width(), height = button.height();
  auto picture = std::make_shared<rt::Bitmap>(gameBmp("hitAreaDummyBmp"));
  picture->setWidth(width);
  picture->setHeight(height);
  picture->setPosition(-width * anchor.x, -height * anchor.y);
  picture->setAlpha(0);
  rt::Clip& area = button.addChild(std::make_shared<rt::Clip>());
  area.addChild(std::move(picture));
  Tutility::toEnabled(area, false);
  return area;
}

}  // namespace

struct ButtonManager::Button {
  rt::Watch<rt::DisplayObject> clip;
  rt::Watch<rt::DisplayObject> hitArea;
  rt::Watch<rt::DisplayObject> reduced;  ///< what shrinks: as a rule the clip itself
  TapHandler callback;
  std::string sound;
  double effectScale = 1;
  rt::Point stdScale;
  std::int64_t oldTapTime = 0;  ///< of the last accepted press, or of the registration
  std::int64_t downTimeSa = 0;
  bool rejected = false;  ///< the press under way came too soon

  void setReduced(rt::DisplayObject& object) {
    reduced = &object;
    stdScale = {object.scaleX(), object.scaleY()};
  }

  // A factor of 1 restores the resting scale. With a resting scale of 0.5 and a factor of 0.9, the
  // clip goes to 0.45 and the hit area to 1 / 0.9, so the area stays at 0.5 overall. When another
  // object shrinks instead, the area needs no correction.
  void scaleBy(double factor) const {
    if (!reduced) return;
    reduced->setScaleX(stdScale.x * factor);
    reduced->setScaleY(stdScale.y * factor);
    // The rectangle keeps its size on screen, or a finger near the edge would slip off.
    if (hitArea && reduced.get() == clip.get()) hitArea->setScale(1 / factor);
  }
};

ButtonManager::ButtonManager() = default;
ButtonManager::~ButtonManager() = default;

void ButtonManager::addEventListenerDownUp(rt::Container& targetMC, TapHandler callBackFunction,
                                           double changeScale, int setKey) {
  add(targetMC, std::move(callBackFunction), changeScale, setKey, {0.5, 0.5});
}

void ButtonManager::addEventListenerDownStandard(rt::Container& targetMC, TapHandler callBackFunction,
                                                 double changeScale, int setKey) {
  add(targetMC, std::move(callBackFunction), changeScale, setKey, {0.5, 1});
}

void ButtonManager::addEventListenerUpStandard(rt::Container& targetMC, TapHandler callBackFunction,
                                               double changeScale, int setKey) {
  add(targetMC, std::move(callBackFunction), changeScale, setKey, {0.5, 0});
}

void ButtonManager::addEventListenerRightStandard(rt::Container& targetMC, TapHandler callBackFunction,
                                                  double changeScale, int setKey) {
  add(targetMC, std::move(callBackFunction), changeScale, setKey, {1, 0.5});
}

void ButtonManager::addEventListenerLeftStandard(rt::Container& targetMC, TapHandler callBackFunction,
                                                 double changeScale, int setKey) {
  add(targetMC, std::move(callBackFunction), changeScale, setKey, {0, 0.5});
}

void ButtonManager::add(rt::Container& targetMC, TapHandler callback, double changeScale, int key,
                        rt::Point anchor) {
  // The old rectangle has to go before forget() drops the record that points to it.
  if (const auto earlier = find(&targetMC); earlier && earlier->hitArea) earlier->hitArea->removeFromParent();
  forget(targetMC);

  auto button = std::make_shared<Button>();
  button->clip = &targetMC;
  button->hitArea = &addHitArea(targetMC, anchor);
  button->setReduced(targetMC);
  button->callback = std::move(callback);
  button->sound = standardSeStr_;
  button->effectScale = changeScale;
  // Counting from the registration also rejects a press in the first 100 ms of the button's life.
  button->oldTapTime = rt::app().uptime();
  buttons_.push_back(std::move(button));
  targetMC.setChildInputEnabled(false);

  MyClickManager& taps = *game().myClickManager;
  taps.addEventListenerDownUp(
      targetMC, [this](const rt::PointerEvent& event) { onDown(event); },
      [this](const rt::PointerEvent& event) { onUp(event); });
  taps.addEventListenerOut(targetMC, [this](const rt::PointerEvent& event) { onOut(event); });
  if (key != NO_KEY) taps.setKey(targetMC, key);
}

std::shared_ptr<ButtonManager::Button> ButtonManager::find(const rt::DisplayObject* targetMC) const {
  for (const auto& button : buttons_) {
    // Without the null test, a null target would match a record whose clip is gone.
    if (targetMC && button->clip.get() == targetMC) return button;
  }
  return nullptr;
}

void ButtonManager::forget(const rt::DisplayObject& targetMC) {
  std::erase_if(buttons_,
                [&](const auto& button) { return !button->clip || button->clip.get() == &targetMC; });
}

void ButtonManager::onDown(const rt::PointerEvent& event) {
  const auto button = find(event.currentTarget.get());
  if (!button) return;
  const std::int64_t now = rt::app().uptime();
  // A press accepted at 1000 rejects one at 1060 and lets one at 1100 through. A rejected press
  // leaves `oldTapTime` alone, so the wait does not start over.
  button->rejected = now - button->oldTapTime < kRepressGuardMs;
  if (button->rejected) return;
  button->scaleBy(button->effectScale);
  button->oldTapTime = now;
  button->downTimeSa = 0;
}

void ButtonManager::onUp(rt::PointerEvent event) {
  const auto button = find(event.currentTarget.get());
  // The release of a rejected press is swallowed, and its mark is cleared for the next one.
  if (!button || std::exchange(button->rejected, false)) return;
  button->scaleBy(1);
  button->downTimeSa = rt::app().uptime() - button->oldTapTime;
  // Enabling a button again also wakes its children, and the key must still be the button's.
  event.target = event.currentTarget;
  // `button` shares ownership of the record, so the record outlives a callback that removes this
  // very button. The press time is already set, so getTimeSa() can be used inside the callback.
  if (button->callback) button->callback(event);
  // A button that its own callback has forgotten stays silent.
  if (const auto still = find(button->clip.get())) playSE(still->sound);
}

void ButtonManager::onOut(const rt::PointerEvent& event) {
  const auto button = find(event.currentTarget.get());
  if (button && !std::exchange(button->rejected, false)) button->scaleBy(1);
}

void ButtonManager::changeSoundEfect(const rt::Container& targetMC, std::optional<std::string> seStr) {
  if (const auto button = find(&targetMC)) button->sound = seStr.value_or(standardSeStr_);
}

// The object's scale at this moment becomes its resting scale, so call this while it is not
// shrunk.
void ButtonManager::setOtherReduction(const rt::Container& targetMC, rt::DisplayObject& reductionMC) {
  if (const auto button = find(&targetMC)) button->setReduced(reductionMC);
}

// How long the last accepted press was held, in milliseconds: down at 5000 and up at 5350 give
// 350. It is 0 while such a press is under way, and for an unknown button.
std::int64_t ButtonManager::getTimeSa(const rt::Container& targetMC) const {
  const auto button = find(&targetMC);
  return button ? button->downTimeSa : 0;
}

void ButtonManager::removeEventListenerAll() {
  // The list is emptied before the loop, so the handlers find no record from then on.
  for (const auto& button : std::exchange(buttons_, {})) {
    if (button->clip) game().myClickManager->removeEventListenerAll(*button->clip);
  }
}

void ButtonManager::removeEventListenerSingle(const rt::Container& targetMC) {
  forget(targetMC);
  game().myClickManager->removeEventListenerAll(targetMC);
}

}  // namespace tovra
