// The camera app of the phone in stage 41. Three times over it takes a photo, joins its stars and moves on;
// after that it only leafs through the three.
//
// The flash and the cover play on while the player is away from the view, so a label may have been passed.
#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

enum Button { BUTTON_NONE = 0, BUTTON_PHOTO = 1, BUTTON_LINE = 2, BUTTON_NEXT = 3 };

void putAway(rt::Clip& clip) {
  clip.hide();
  clip.gotoAndStop("ANIM_START");
}

/// The app's screens.
class GIMMIC_KEY05_3 : public GIMMIC_BASE {
 public:
  using GIMMIC_BASE::GIMMIC_BASE;

  void startInit() override {
    putAway(flash);
    for (int no = TITLE_LIBRA; no <= TITLE_ORION; ++no) putAway(screens[no]->clip("lineMC"));
    showScreen(TITLE_START);
  }

  bool play_loop() override {
    const Button button = std::exchange(latched, BUTTON_NONE);
    if (sceneState == STAT_START && button == BUTTON_PHOTO) {
      sceneState = STAT_PHOTO;
      Tutility::showAndPlay(flash, "ANIM_START");
      playSE("SE_CAMERA");
    } else if (sceneState == STAT_PHOTO && (flash.reached("ANIM_MID") || !flash.visible())) {
      sceneState = STAT_LINE;
      showNextPhoto();
    } else if (sceneState == STAT_LINE && button == BUTTON_LINE && !flash.visible()) {
      sceneState = STAT_NEXT;
      Tutility::showAndPlay(screens[titlePhotoNum]->clip("lineMC"), "ANIM_START");
      playSE("SE_STAGEOPEN_LIGHT");
    } else if (sceneState == STAT_NEXT && button == BUTTON_NEXT) {
      moveOn();
    }
    if (flash.reached("ANIM_END")) flash.hide();
    return false;
  }

  void onPhoto() { latched = BUTTON_PHOTO; }
  void onLine() { latched = BUTTON_LINE; }
  void onNext() {
    latched = BUTTON_NEXT;
    if (titlePhotoNum == TITLE_ORION) titleClearFlg = true;
  }

  /// The one button that the view is to offer.
  Button offered() const {
    if (sceneState == STAT_NEXT) return BUTTON_NEXT;
    return sceneState == STAT_LINE ? BUTTON_LINE : BUTTON_PHOTO;
  }

  bool titleClearFlg = false;  ///< all three are taken

 private:
  enum class State { STAT_START = 1, STAT_PHOTO = 2, STAT_LINE = 3, STAT_NEXT = 4 };
  using enum State;
  enum { TITLE_START = 1, TITLE_LIBRA = 2, TITLE_CASSIOPEIA = 3, TITLE_ORION = 4 };

  void moveOn() {
    if (titleClearFlg) return showNextPhoto();
    sceneState = STAT_START;
    showScreen(TITLE_START);
  }

  void showNextPhoto() {
    titlePhotoNum = titlePhotoNum == TITLE_ORION ? TITLE_LIBRA : titlePhotoNum + 1;
    showScreen(titlePhotoNum);
  }

  void showScreen(int no) {
    screens.setAllVisible(false);
    screens.setVisible(no, true);
  }

  const OptionalClips screens{this, "mc_title#"};
  rt::Clip& flash = clip("mc_flash");
  State sceneState = STAT_START;
  Button latched = BUTTON_NONE;
  int titlePhotoNum = TITLE_START;  ///< the photo shown last
};
RT_CLIP_CLASS(GIMMIC_KEY05_3);

/// The app's buttons, its start-up screen, and the cover between one photo and the next.
class KAKUDAI_KEY05_5 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    buttons.each([this](int no, rt::Clip& button) { onKeyedTap(button, no, [this, no] { pressed = no; }); });
    camera.startInit();
    putAway(nextFade);
    startUp.gotoAndStop(1);
    buttonVisibleChange(BUTTON_PHOTO);
  }

  bool play_loop() override {
    const int button = std::exchange(pressed, BUTTON_NONE);
    if (startUp.visible()) {
      if (startUp.currentFrame() == 1) startUp.gotoAndPlay(2);
    } else {
      camera.play_loop();
      stepCover();
      onButton(button);
      buttonVisibleChange(camera.offered());
    }
    return KAKUDAI_BASE::play_loop();
  }

 private:
  void stepCover() {
    if (nextFade.reached("ANIM_MID") && std::exchange(nextPending, false)) camera.onNext();
    if (nextFade.reached("ANIM_END")) putAway(nextFade);
  }

  void onButton(int button) {
    if (button == BUTTON_PHOTO) camera.onPhoto();
    if (button == BUTTON_LINE) camera.onLine();
    if (button != BUTTON_NEXT) return;
    if (camera.titleClearFlg) {
      playSE("SE_BUTTON");  // the three are only leafed through now, with no cover between them
      camera.onNext();
    } else if (!nextFade.visible()) {
      nextPending = true;
      Tutility::showAndPlay(nextFade, "ANIM_START");
    }
  }

  /// A button is empty on its first frame.
  void buttonVisibleChange(int offered) {
    buttons.each([offered](int no, rt::Clip& button) { button.gotoAndStop(no == offered ? 2 : 1); });
  }

  GIMMIC_KEY05_3& camera = child<GIMMIC_KEY05_3>("mc_title");
  const OptionalClips buttons{this, "mc_button#"};
  rt::Clip& nextFade = clip("mc_nextFade");
  rt::Clip& startUp = clip("mc_start");
  int pressed = BUTTON_NONE;
  bool nextPending = false;  ///< the cover runs, and the app has yet to move on behind it
};
RT_CLIP_CLASS(KAKUDAI_KEY05_5);

}  // namespace
}  // namespace tovra
