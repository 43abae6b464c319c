// The base of every pop-up but the tutorial overlay: one life cycle, one latch for taps, one set of reports.
//
//   closed --openCommon--> opening --openEnd--> open --closeCommon--> closing --frameEnd--> closed
//
// The host calls `play_loop` every frame, open or not, reads the reports and writes 0 back.
#pragma once

#include <deque>
#include <functional>

#include "game/shell/Shortcuts.h"
#include "runtime/display/Clip.h"

namespace tovra {

class Main;

class BasePop : public rt::Clip {
 public:
  // The codes that taps latch. A pop-up's own buttons use small numbers that it does not take from here.
  static constexpr int BUTTON_TITLE = 2;
  static constexpr int BUTTON_MAP = 3;
  static constexpr int BUTTON_TWITTER = 4;
  static constexpr int BUTTON_SHARE = 5;
  static constexpr int BUTTON_LINE = 6;
  static constexpr int BUTTON_REVIEW = 7;
  static constexpr int BUTTON_RESET = 8;
  static constexpr int BUTTON_APP = 9;
  static constexpr int BUTTON_CLOSE = 100;
  static constexpr int BUTTON_BACK = 200;

  explicit BasePop(const rt::Layout& layout);

  /// The plain request to open. Pop-ups that need arguments have an operation of their own.
  virtual void popOpen() {}
  virtual void play_loop() {}
  /// Starts the close animation and raises `closePopFlag`. Ignored while the clip plays.
  virtual void closeCommon();
  /// The end of the close animation. Called directly, it makes the pop-up vanish at once.
  virtual void frameEnd();
  /// Only the share dialog has contents to reload. Stage 0 is the title screen.
  virtual void reloadShareContents(int /*stageNo*/ = 0) {}
  /// Drops the tap handlers and takes the pop-up apart. It is unusable afterwards.
  virtual void remove();

  /// Runs at every `frameEnd` from now on.
  void setCallBackFunction(std::function<void()> callback) { callBackFunction = std::move(callback); }

  /// 1 from the start of the open animation to the end of the close animation, else 0.
  int stat() const { return _stat; }
  bool isDisp() const { return _stat > 0; }
  /// Opening or closing: a tap now would be lost or held back.
  virtual bool inTransition() const { return isDisp() && playing() && totalFrames() > 1; }

  // Tap handlers.
  virtual void onClose() { buttonFlg = BUTTON_CLOSE; }
  void onBack() { buttonFlg = BUTTON_BACK; }
  void onTitle() { buttonFlg = BUTTON_TITLE; }
  void onMap() { buttonFlg = BUTTON_MAP; }
  void onTwitter() { buttonFlg = BUTTON_TWITTER; }
  void onShare() { buttonFlg = BUTTON_SHARE; }
  void onLine() { buttonFlg = BUTTON_LINE; }
  void onReview() { buttonFlg = BUTTON_REVIEW; }
  void onReset() { buttonFlg = BUTTON_RESET; }
  void onApp() { buttonFlg = BUTTON_APP; }

  int closePopFlag = 0;  ///< rises when closing starts, while `stat` is still 1
  int oldPopFlag = 0;    ///< the game scene's mark on a pop-up that a newer one covers
  int notifyParentOnTitle = 0;
  int notifyParentOnMap = 0;
  int notifyParentOnTwitter = 0;
  int notifyParentOnShare = 0;
  int notifyParentOnLine = 0;
  int notifyParentOnReview = 0;
  int notifyParentChangeWriteSpeed = 0;  ///< the text speed just stored, 1 to 3
  int notifyParentAdActivate = 0;        ///< the rectangle ad may come back
  int notifyParentNextItemGetFlg = 0;    ///< `nextItemNoVec` has items to hand out
  std::deque<int> nextItemNoVec;         ///< one is handed out at each close, from the front

 protected:
  using Handler = void (BasePop::*)();

  /// Hooks `openEnd` and `frameEnd` to the last frames of the two animations.
  void setAnimationEnds(int openEndFrame, int closeEndFrame);
  /// Plays "POP_OPEN". Refused, with false, unless the pop-up is closed.
  bool openCommon();
  /// Shows the pop-up without an animation.
  void openDisp();
  virtual void openEnd();
  /// The close step of pop-ups that have no close animation.
  void closeAtOnce();
  /// The rectangle ad floats above everything, so it has to go while a dialog is up.
  void dismissRectangleAd();

  /// Press-to-shrink buttons that run one of the handlers above, or latch a code of the pop-up's own.
  void addButton(rt::Clip& button, Handler handler, double sizePer = kButtonShrink);
  void addButton(rt::Clip& button, int code);
  void addCloseButton(rt::Clip& button, Handler handler = &BasePop::onClose, double sizePer = kButtonShrink);
  void addBackButton(rt::Clip& button, Handler handler = &BasePop::onBack, double sizePer = kButtonShrink);
  void addResetButton(rt::Clip& button, Handler handler = &BasePop::onReset, double sizePer = kButtonShrink);
  /// A plain tap, with no shrinking and no sound, that latches `code`.
  void addTap(rt::Clip& area, int code);
  void silence(rt::Clip& button);
  /// The latched code, which is thereby cleared; 0 for none.
  int takeButton();

  Main& main;
  int _stat = 0;
  int buttonFlg = 0;
  /// Its input is off from `openCommon` until `openEnd`. A pop-up without an `openEnd` leaves it unset.
  rt::Clip* dialogMC = nullptr;
  rt::Clip* haikeiMC = nullptr;
  rt::Clip* closeButton = nullptr;
  rt::Clip* backButton = nullptr;
  rt::Clip* resetButton = nullptr;

 private:
  void park();

  std::function<void()> callBackFunction;
};

/// Whether any pop-up at or below `root` is opening or closing.
bool anyPopInTransition(const rt::DisplayObject& root);

}  // namespace tovra
