/*
 * Runs the shared life cycle of pop-ups and collects their taps. Opening and closing only start a
 * timeline animation; frame scripts at the end of each one call openEnd and frameEnd, which
 * complete the change of state. Tap handlers merely store a code in buttonFlg, and a pop-up's
 * play_loop fetches it with takeButton.
 */
#include "game/pop/BasePop.h"

#include <algorithm>
#include <utility>

#include "game/services/ads/AdManager.h"
#include "game/shell/ButtonManager.h"
#include "game/shell/Main.h"
#include "game/toolkit/Tutility.h"

namespace tovra {
namespace {

constexpr double kParkedX = 2000;

}  // namespace

BasePop::BasePop(const rt::Layout& layout) : Clip(layout), main(game()) { park(); }

void BasePop::park() {
  hide();
  setX(kParkedX);
}

void BasePop::setAnimationEnds(int openEndFrame, int closeEndFrame) {
  // Both calls are virtual, so a subclass that overrides openEnd or frameEnd gets its own version
  // run here.
  addFrameScript(openEndFrame, [this] { openEnd(); });
  addFrameScript(closeEndFrame, [this] { frameEnd(); });
}

bool BasePop::openCommon() {
  if (isDisp()) return false;
  gotoAndPlay("POP_OPEN");
  openDisp();
  closePopFlag = 0;
  if (dialogMC) Tutility::toEnabled(*dialogMC, false);
  return true;
}

void BasePop::openDisp() {
  _stat = 1;
  show();
  setPosition(0, 0);
}

void BasePop::openEnd() {
  stop();
  if (dialogMC) Tutility::toEnabled(*dialogMC, true);
}

void BasePop::closeCommon() {
  if (playing()) return;
  if (dialogMC) Tutility::toEnabled(*dialogMC, false);
  gotoAndPlay("POP_CLOSE");
  closePopFlag = 1;
}

// _stat stays 1 here, so openCommon goes on refusing until frameEnd has run.
void BasePop::closeAtOnce() {
  hide();
  closePopFlag = 1;
}

void BasePop::frameEnd() {
  stop();
  park();
  _stat = 0;
  // Comes last, when _stat is already 0, so that the callback can open this pop-up again.
  if (callBackFunction) callBackFunction();
}

void BasePop::remove() { dispose(*this); }

void BasePop::dismissRectangleAd() {
  // Clears a report left from an earlier close, which would otherwise let the ad back over the
  // dialog.
  notifyParentAdActivate = 0;
  main.adManager->closeRectan();
}

void BasePop::addButton(rt::Clip& button, Handler handler, double sizePer) {
  const auto run = [this, handler] { (this->*handler)(); };
  makeButton(button, run, sizePer);
}

void BasePop::addButton(rt::Clip& button, int code) {
  makeButton(button, [this, code] { buttonFlg = code; });
}

void BasePop::addCloseButton(rt::Clip& button, Handler handler, double sizePer) {
  closeButton = &button;
  addButton(button, handler, sizePer);
}

void BasePop::addBackButton(rt::Clip& button, Handler handler, double sizePer) {
  backButton = &button;
  addButton(button, handler, sizePer);
}

void BasePop::addResetButton(rt::Clip& button, Handler handler, double sizePer) {
  resetButton = &button;
  addButton(button, handler, sizePer);
}

void BasePop::addTap(rt::Clip& area, int code) {
  onTap(area, [this, code] { buttonFlg = code; });
}

void BasePop::silence(rt::Clip& button) { main.buttonManager->changeSoundEfect(button, ""); }

// Holds one code at most: of two taps between calls, the later one wins.
int BasePop::takeButton() { return std::exchange(buttonFlg, 0); }

bool anyPopInTransition(const rt::DisplayObject& root) {
  const rt::Container* container = root.asContainer();
  if (!container) return false;
  const auto* pop = dynamic_cast<const BasePop*>(container);
  // Tested before visibility, so a hidden pop-up in mid-animation still counts, while the children
  // of a hidden container are skipped.
  if (pop && pop->inTransition()) return true;
  return root.visible() && std::ranges::any_of(container->children(),
                                               [](const auto& child) { return anyPopInTransition(*child); });
}

}  // namespace tovra
