#include "game/pop/KakudaiPop.h"

#include "game/data/SaveDataManager.h"
#include "game/puzzle/KAKUDAI_BASE.h"
#include "game/shell/Main.h"
#include "runtime/core/Numbers.h"

namespace tovra {
namespace {

constexpr int kOpenEndFrame = 5;
constexpr int kCloseEndFrame = 10;
constexpr int kLastViewNo = 9;
constexpr double kResetShrink = 0.95;
/// The window of the card, in a view's own coordinates.
constexpr rt::Crop kWindow{{0, 0, 560, 560}, 14};

/// Whoever has been through the choice of stage 47 once need not solve its puzzle again to choose otherwise.
bool maySkip(SaveDataManager& progress) {
  return progress.lastStageNo() == Pro::STAGE_SWITCH_NO &&
         (progress.getStageStat(Pro::STAGE_ED_BAD) == StageStep::STEP_CLEAR ||
          progress.getStageStat(Pro::STAGE_ED_NEKO) == StageStep::STEP_CLEAR ||
          isCleared(progress.getStageStat(Pro::STAGE_SWITCH_NO)));
}

}  // namespace

RT_CLIP_CLASS(KakudaiPop);

KakudaiPop::KakudaiPop(const rt::Layout& layout)
    : ViewPop(layout),
      sizeDummy(dialogMC->clip("mc_sizeDummy")),
      clearButton(dialogMC->clip("mc_clearButton")) {
  setAnimationEnds(kOpenEndFrame, kCloseEndFrame);
  silence(*closeButton);
  addBackButton(dialogMC->clip("mc_backButton"));
  addResetButton(dialogMC->clip("mc_resetButton"), &BasePop::onReset, kResetShrink);
  makeButton(clearButton, [this] { onSkip(); });
  backButton->hide();
  resetButton->hide();
  clearButton.hide();
  sampleShake();
}

void KakudaiPop::remove() {
  for (const auto& held : views) {
    if (held) held->remove();
  }
  BasePop::remove();
}

KAKUDAI_BASE* KakudaiPop::view(int kakudaiNo) const {
  return kakudaiNo > 0 && kakudaiNo < std::ssize(views) ? views[kakudaiNo].get() : nullptr;
}

// Opening and closing.

void KakudaiPop::kakudaiPopOpen(const std::string& stageTag, int kakudaiNo) {
  if (!std::exchange(viewsCreated, true)) createViews(stageTag);
  KAKUDAI_BASE* asked = view(kakudaiNo);
  if (!asked) {
    // The host lists the pop-up as open whatever happens here.
    if (!shownView()) closePopFlag = 1;
    return;
  }
  // A close that is still playing would hide the new view when it ends.
  if (isDisp() && !shownView()) frameEnd();
  openCommon();
  pushView(kakudaiNo);
  dismissRectangleAd();
  offerSkip();
  showWayOut();
  asked->backButtonFlg = secondPopFlag;
  asked->dispReset();
  asked->hitAreaTrue();
  resetButton->setVisible(asked->notifyParenResetButton);
  playSE("SE_BUTTON");
  if (asked->notifyParentNonClose) closeButton->hide();
  haikeiMC->setInputEnabled(!asked->notifyParentNonClose);
}

void KakudaiPop::createViews(const std::string& stageTag) {
  for (int no = 1; no <= kLastViewNo; ++no) {
    const auto made = rt::create<KAKUDAI_BASE>("KAKUDAI_" + stageTag + "_" + std::to_string(no));
    if (!made) continue;
    made->setPosition(sizeDummy.position());
    made->setCrop(kWindow);
    dialogMC->addChildAt(made, dialogMC->childIndex(*closeButton));
    made->checkPrearrangedItems();
    made->hide();
    views[no] = made;
  }
}

void KakudaiPop::offerSkip() {
  if (maySkip(*main.saveDataManager)) clearButton.show();
}

void KakudaiPop::onSkip() {
  clearButton.hide();
  if (KAKUDAI_BASE* shown = shownView()) {
    shown->notifyParentClearFlg = 1;
    shown->setInputEnabled(false);
  }
}

void KakudaiPop::popClose(bool viewIdle) {
  reportLayerBack();
  if (!viewIdle) return;
  // An open animation is cut short: `closeCommon` would refuse, and leave an empty card with no way out.
  if (shownView()) stop();
  closeCommon();
  for (rt::Clip* button : {closeButton, backButton, resetButton, &clearButton}) button->hide();
  for (const auto& held : views) {
    if (held) held->hide();
  }
  stopShake();
  solving = false;
  dispKakudaiNoVec.clear();
  dispKakudaiNo = 0;
  playSE("SE_BUTTON");
}

void KakudaiPop::frameEnd() {
  BasePop::frameEnd();
  buttonFlg = 0;
}

void KakudaiPop::reportLayerBack() {
  if (main.pro->LAYER_KAKUDAI_NO != dispKakudaiNo) return;
  notifyParentLayerBackFlg = 1;
  main.pro->LAYER_KAKUDAI_NO = 0;
}

// The stack of views.

/// The view on show stays visible beneath the new one.
void KakudaiPop::pushView(int kakudaiNo) {
  if (shownView()) dispKakudaiNoVec.push_back(dispKakudaiNo);
  dispKakudaiNo = kakudaiNo;
  // In front of its fellows, even of one with a higher number.
  dialogMC->setChildIndex(*shownView(), dialogMC->childIndex(*closeButton) - 1);
  shownView()->show();
}

KAKUDAI_BASE& KakudaiPop::popView() {
  shownView()->hide();
  dispKakudaiNo = dispKakudaiNoVec.back();
  dispKakudaiNoVec.pop_back();
  shownView()->show();
  return *shownView();
}

void KakudaiPop::openNested(int kakudaiNo) {
  KAKUDAI_BASE* nested = view(kakudaiNo);
  if (!nested) return;
  pushView(kakudaiNo);
  closeButton->hide();
  resetButton->setVisible(nested->notifyParenResetButton);
  backButton->show();
  nested->backButtonFlg = true;
}

void KakudaiPop::leaveView(bool viewIdle) {
  reportLayerBack();
  shownView()->left();
  if (std::exchange(shownView()->notifyParentCloseFlg, 0)) shownView()->hakoClose();
  if (dispKakudaiNoVec.empty()) {
    popClose(viewIdle);
  } else {
    stepBack();
  }
}

void KakudaiPop::stepBack() {
  KAKUDAI_BASE& below = popView();
  below.hitAreaTrue();
  resetButton->setVisible(below.notifyParenResetButton);
  closeButton->show();
  backButton->setVisible(below.backButtonFlg);
  playSE("SE_BUTTON");
  below.dispReset();
}

// The frame step.

void KakudaiPop::play_loop() {
  stepBackgroundRest();
  if (!isDisp() || playing() || !shownView()) return;
  const int button = takeButton();
  if (shaking) stepShake();

  const bool viewIdle = shownView()->play_loop();
  readReports(*shownView());
  if (shownView()->notifyParentClearFlg && !stepSolve(*shownView())) return;
  // Only this view can free the input that it has just locked, so a button latched before must not leave it.
  if (shownView()->notifyParentGimmicAnim > 0) return;

  if (button == BUTTON_BACK || button == BUTTON_CLOSE) leaveView(viewIdle);
  if (button == BUTTON_RESET) shownView()->gimmicReset();
}

void KakudaiPop::readReports(KAKUDAI_BASE& shown) {
  if (std::exchange(shown.notifyParentFalseAnim, 0)) {
    shaking = true;
    playSE("SE_GIMMIC_FAIL");
  }
  relay(shown.notifyParentStopObj, notifyParentStopObj);
  relay(shown.notifyParentKakudaiClose, notifyParentKakudaiClose);
  if (shown.notifyParentGimmicAnim != 0) lockInput(shown.notifyParentGimmicAnim > 0);
  if (shown.notifyParentGimmicAnim < 0) shown.notifyParentGimmicAnim = 0;
  if (relay(shown.notifyParentTalkFlg, notifyParentTalkFlg)) backButton->hide();
  relay(shown.notifyParentAsideFlg, notifyParentAsideFlg);
  // A view that has done with its reset, such as a solved lock that stays on show, has it go at once.
  if (!shown.notifyParenResetButton) resetButton->hide();
  if (std::exchange(shown.notifyParentClearEffectStartFlg, 0)) {
    solving = true;
    closeButton->hide();
    backButton->hide();
    haikeiMC->setInputEnabled(false);
  }
  if (std::exchange(shown.notifyParentClearEffectEndFlg, 0)) endBoxEffect(shown);
  relay(shown.notifyParentItemGetFlg, notifyParentItemGetFlg);
  relayQueuedItems(shown);
  openNested(std::exchange(shown.notifyParentKakudaiOpen, 0));
  if (std::exchange(shown.notifyParentCloseShow, 0)) {
    closeButton->show();
    haikeiMC->setInputEnabled(true);
  }
}

void KakudaiPop::lockInput(bool locked) {
  setInputEnabled(!locked);
  for (rt::Clip* control : {haikeiMC, closeButton, backButton, resetButton})
    control->setInputEnabled(!locked);
}

void KakudaiPop::endBoxEffect(KAKUDAI_BASE& shown) {
  if (!std::exchange(shown.notifyParentNotClearFlg, 0)) {
    notifyParentClearFlg = 1;
    return;
  }
  // An inner lock: its box stays open and play goes on.
  solving = false;
  shown.hakoRepair();
  notifyParentTouchFlg = 1;
  haikeiMC->setInputEnabled(true);
  closeButton->show();
  backButton->setVisible(shown.backButtonFlg);
}

/// False while the solved lock is held in sight; buttons latched meanwhile are lost.
bool KakudaiPop::stepSolve(KAKUDAI_BASE& solved) {
  if (solveWaiting) {
    if (++solveWaitCnt > HAKO_DERAY_CNT) {
      solveWaiting = false;
      solveWaitCnt = 0;
      solved.clearDerayEndFlg = true;
    }
    return false;
  }
  solving = true;
  notifyParentNonTouchFlg = 1;
  solved.setInputEnabled(false);
  haikeiMC->setInputEnabled(false);
  resetButton->hide();
  if (solved.backButtonFlg && !solved.clearDerayEndFlg) {
    backButton->hide();
    solveWaiting = !solved.notifyParentNoBackFlg;
    if (solveWaiting) return false;
  }

  solved.notifyParentClearFlg = 0;
  // A lock seen close up belongs to the box of the view that it was opened from.
  if (!dispKakudaiNoVec.empty() && !solved.notifyParentNoBackFlg) {
    popView().notifyParentNotClearFlg = solved.notifyParentNotClearFlg;
  }
  playSE("SE_BUTTON");
  shownView()->hakoOpen();
  return true;
}

// The shake at a wrong answer.

/// The motion is authored as a hidden clip, and read off it once a run.
void KakudaiPop::sampleShake() {
  rt::Clip& animation = dialogMC->clip("mc_animation");
  rt::Clip& marker = animation.clip("mc_anim");
  animation.hide();
  animation.gotoAndStop(1);
  std::vector<rt::Point>& offsets = main.pro->falseAnimPoint;
  if (!offsets.empty()) return;
  const int restX = rt::toInt(marker.x());
  for (int frame = 1; frame < animation.totalFrames(); ++frame) {
    animation.gotoAndStop(frame);
    offsets.push_back({static_cast<double>(rt::toInt(restX - marker.x())), 0});
  }
}

void KakudaiPop::stepShake() {
  const std::vector<rt::Point>& offsets = main.pro->falseAnimPoint;
  for (const auto& held : views) {
    if (held) held->setX(held->x() + offsets[shakeFrame].x);
  }
  if (++shakeFrame == offsets.size()) stopShake();
}

void KakudaiPop::stopShake() {
  shaking = false;
  shakeFrame = 0;
  for (const auto& held : views) {
    if (held) held->setX(sizeDummy.x());
  }
}

// What the game scene asks of the view on show.

void KakudaiPop::isDownItem(int itemNo, double posX, double posY) {
  if (itemNo && shownView()) shownView()->isDownItem(itemNo, posX, posY);
}

void KakudaiPop::isMoveItem(int itemNo, double posX, double posY) {
  if (itemNo && shownView()) shownView()->isMoveItem(itemNo, posX, posY);
}

void KakudaiPop::isUpItem(int itemNo, double posX, double posY) {
  if (itemNo && shownView()) shownView()->isUpItem(itemNo, posX, posY);
}

bool KakudaiPop::isHitTestItem(int itemNo, rt::Clip& obj) {
  KAKUDAI_BASE* shown = shownView();
  if (!shown) return false;
  const bool taken = shown->isHitTestItem(itemNo, obj);
  notifyParentItemUseClear = shown->notifyParentItemUseClear;
  return taken;
}

bool KakudaiPop::holds(const rt::DisplayObject& dragged) const { return droppedOn(&sizeDummy, dragged); }

void KakudaiPop::clearPopOpen() {
  if (shownView()) shownView()->hakoOpen();
  closeButton->hide();
}

void KakudaiPop::hitAreaFalse() {
  if (!shownView()) return;
  shownView()->hitAreaFalse();
  shownView()->kakudaiClipsFalse();
}

void KakudaiPop::hitAreaTrue() {
  if (shownView()) shownView()->hitAreaTrue();
}

void KakudaiPop::oldPopFunc() {
  if (backButtonFlg() && !solving) backButton->show();
}

bool KakudaiPop::backButtonFlg() const { return shownView() && shownView()->backButtonFlg; }

}  // namespace tovra
