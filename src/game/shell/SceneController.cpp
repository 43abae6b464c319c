/*
 * Runs scene changes as a small state machine behind the cover. A request replaces `target_`,
 * moves the old slot to `leaving_` or `waiting_`, and closes the cover; `changeLoop` then swaps
 * the scenes, waits for the frame rate and a due interstitial, and starts the target.
 * `showInterNow` uses the same cover and counters with a ticker of its own. The two tickers must
 * not run together, so `beginChange` stops the other one and `showInterNow` refuses during a
 * change.
 */
#include "game/shell/SceneController.h"

#include <stdexcept>
#include <utility>

#include "game/save/DataIkouPop.h"
#include "game/save/MySqlLite.h"
#include "game/services/MyOptIn.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/Interstitials.h"
#include "game/shell/Loading.h"
#include "game/shell/Main.h"
#include "game/shell/MainShori.h"
#include "game/shell/McInBmpDisposer.h"
#include "game/shell/MyClickManager.h"
#include "game/shell/StatsOverlay.h"
#include "game/toolkit/SoundMaster.h"
#include "runtime/App.h"
#include "runtime/display/Shape.h"

namespace tovra {

namespace {

constexpr std::size_t kMaxWaiting = 2;
/// The notice of an ad stays up for `fps` divided by this many frames.
constexpr double kChangeNoticeDivisor = 2.5;
// At 60 fps this gives 60 / 1.2 = 50 frames, against 60 / 2.5 = 24 frames during a scene change.
constexpr double kMidSceneNoticeDivisor = 1.2;
constexpr double kBandHeight = 150;

std::shared_ptr<rt::Shape> makeBlackBand(double top) {
  auto band = std::make_shared<rt::Shape>();
  band->fillRect({0, top, Main::stageWidth, kBandHeight}, {});
  return band;
}

/// A scene that fails must not leave the app half suspended, or frozen.
void tell(IFScene& scene, void (IFScene::*call)()) {
  try {
    (scene.*call)();
  } catch (const std::exception& error) {
    BaseClass::logError("SceneController", error.what());
  }
}

}  // namespace

// Null for an empty slot as well as for a clip that is no `IFScene`.
IFScene* SceneController::Slot::scene() const { return dynamic_cast<IFScene*>(clip.get()); }

SceneController::SceneController(Main& main, AdManager& adManager, AdCheck interAdCheckCallback)
    : loading(rt::make<Loading>("Loading")),
      interstitials(std::make_unique<Interstitials>(adManager)),
      main_(main),
      adManager_(adManager),
      interAdCheckCallback_(std::move(interAdCheckCallback)) {
  loading->changeToLoading();
  blackObiDisplay();
}

SceneController::~SceneController() = default;

void SceneController::registScence(SceneClass regClass, SceneFactory factory) {
  if (!factory) factory = [regClass] { return rt::createClip(nameOf(regClass)); };
  sceneArr_[regClass] = std::move(factory);
}

// Asking for a change.

void SceneController::toScene(SceneClass targetClass) {
  // `retarget` runs before `leave`, so inside `_remove` the old scene is no longer the running
  // one. A target that was never created has no clip, and `leave` ignores it.
  leave(retarget({targetClass}));
  // The stack is emptied before any `_remove` runs, so a request made from there cannot change the
  // vector under this loop.
  for (Slot& slot : std::exchange(waiting_, {})) leave(std::move(slot));
  beginChange();
}

void SceneController::addScene(SceneClass targetClass) {
  // Checked before anything is altered, so a refused call leaves the running scene untouched.
  if (waiting_.size() >= kMaxWaiting) throw std::logic_error("★ERROR:addSceneは二回まで！！！");
  Slot running = retarget({targetClass});
  // Only a scene that has started can wait; one still behind the cover is dropped. A scene on its
  // way back from the stack already counts as started.
  if (running.started) {
    running.scene()->_taiki();
    waiting_.push_back(std::move(running));
  } else {
    leave(std::move(running));
  }
  beginChange();
}

void SceneController::returnToWaiting(int depth) {
  if (!waiting(depth).clip) return;
  leave(retarget(waiting(depth)));
  // With A and B waiting, B the later, depth 2 makes A the target and drops B; depth 1 brings back
  // B and leaves A waiting. Nothing is erased until both slots have been read.
  if (depth > 1) leave(waiting(1));
  waiting_.erase(waiting_.end() - depth, waiting_.end());
  beginChange();
}

SceneController::Slot SceneController::waiting(int depth) const {
  return depth <= std::ssize(waiting_) ? waiting_[waiting_.size() - depth] : Slot{};
}

SceneController::Slot SceneController::retarget(Slot next) {
  is_start_ = false;
  // A target that was replaced before its clip existed does not count as left. Going from A to B
  // and at once on to C leaves A as the class before.
  if (target_.clip) beforeClass_ = target_.sceneClass;
  return std::exchange(target_, std::move(next));
}

void SceneController::leave(Slot slot) {
  if (!slot.clip) return;
  // The slot keeps the clip alive until `swapScenes`, as the scene is still on the stage while the
  // cover closes.
  leaving_.push_back(slot);
  slot.scene()->_remove();
}

void SceneController::beginChange() {
  // The change takes the cover over from an interstitial that was about to show.
  midSceneTicker_.stop();
  // The first scene of a run follows `None` and is not counted as a change.
  if (beforeClass_ != SceneClass::None) adManager_.addSceneChangeCnt();
  showInterFlg_ = interAdCheckCallback_(beforeClass_, target_.sceneClass) && interstitials->mayShow();
  adManager_.closeAllAdsAndJisha();
  frameRateCheck_.begin();
  changeTicker_.start();

  if (showInterFlg_) {
    loading->changeToPreInter();
  } else {
    loading->changeToLoading();
  }
  closeCover("SceneChange");
  if (main_.soundMaster) main_.soundMaster->sm.no_play_del_all();
  blackObiDisplay();
}

// Carrying it out.

void SceneController::changeLoop() {
  if (main_.chudanFlg) return;
  frameRateCheck_.countFrame();
  if (loading->isFadingOut()) return;
  // `coverHeld_` also records that the swap is done. `closeCover` clears it, so a request in the
  // middle of a change leads to another swap.
  if (!coverHeld_) swapScenes();
  if (!frameRateCheck_.passed()) {
    frameRateCheck_.judge(main_.fps);
    return;
  }
  if (interstitials->onScreen() || (showInterFlg_ && waitsForInterstitial())) return;
  startScene();
}

void SceneController::swapScenes() {
  for (const Slot& slot : std::exchange(leaving_, {})) deleteScene(slot);
  // Waiting scenes leave the stage only now that the cover hides them; their slots keep them
  // alive.
  for (const Slot& slot : waiting_) slot.clip->removeFromParent();
  // A scene returning from the stack still has its clip and must not be created again.
  if (!target_.clip) createScene();
  if (target_.clip) main_.addChild(target_.clip);
  main_.so->backupEXE();

  // Cover, bands, statistics and ad are raised in this order above the newly added scene.
  holdCover();
  blackObiDisplay();
  if (statsmc_) main_.addChild(statsmc_);
  if (adManager_._is_disp_interAdMC()) adManager_.interAdKeepTop();
  MyOptIn& optIn = *main_.mainShori->optIn;
  if (beforeClass_ == Main::titleSceneClass && optIn.shouldShowOptInDialogs()) optIn.showOptInDialogs();
}

void SceneController::deleteScene(const Slot& slot) {
  // The scene is told first, while its tree is whole. The handlers must go before the tree is
  // emptied, because they are found by what it contains.
  slot.scene()->_delete();
  main_.myClickManager->removeEventListenerAll(*slot.clip);
  if (autoDelFlg) main_.mcInBmpDisposer->deleteDisplayObject(*slot.clip);
  slot.clip->removeFromParent();
  // This is a plain pointer, so it must be cleared before the last owner of the scene lets go.
  if (chudanScene_ == slot.scene()) chudanScene_ = nullptr;
}

void SceneController::createScene() {
  const std::string name(nameOf(target_.sceneClass));
  const auto registered = sceneArr_.find(target_.sceneClass);
  if (registered == sceneArr_.end()) {
    throw std::logic_error("★ERROR:" + name + "はシーンコントローラーに登録されていません！！");
  }
  // Runs the start callback once, just before the first scene is made.
  if (!std::exchange(firstLoadFlg_, true)) main_.appStartCallback();
  target_.clip = registered->second();
  if (!target_.scene()) {
    // The empty slot lets the change finish: the cover opens, but no scene starts.
    target_.clip = nullptr;
    rt::app().reportMissing("clip", name);
  }
}

void SceneController::startScene() {
  openCover();
  // Stopped before the scene is called, so that a change requested inside `_start` or `_fukki` can
  // start the ticker again.
  changeTicker_.stop();
  // One-time limits hold for a single change; the standing ones apply again afterwards.
  frameRateCheck_.onetime = {};
  if (main_.so->torikomiSaikidou || main_.so->data.get("dataikou").toInt() == 1) {
    DataIkouPop::show();
  } else {
    DataIkouPop::close();
  }

  IFScene* scene = target_.scene();
  if (!scene) return;
  is_start_ = true;
  if (std::exchange(target_.started, true)) {
    scene->_fukki();
  } else {
    scene->_start();
  }
}

// Interstitials.

bool SceneController::waitsForInterstitial() {
  switch (interPhase_) {
    case InterPhase::Idle:
      interPhase_ = InterPhase::Counting;
      return true;
    case InterPhase::Counting:
      // At 60 fps the 24th count makes the ad due, and the attempt follows on the next tick.
      if (++interCount_ >= main_.fps / kChangeNoticeDivisor) interPhase_ = InterPhase::Due;
      return true;
    case InterPhase::Due:
      break;
  }
  return startInterstitial();
}

/// Makes the one attempt that each closing of the cover has.
bool SceneController::startInterstitial() {
  // The flag is cleared by the attempt itself. Once the ad has closed, the next call gives false,
  // which lets the cover open.
  return std::exchange(cm_disp_checkFlg_, false) && interstitials->start(currentInterEventTag_);
}

void SceneController::showInterNow(const std::string& eventName) {
  // A scene may still ask in the frame in which it was left, but then the cover belongs to the change.
  if (changeTicker_.running() || !interstitials->mayShow()) return;
  loading->changeToShowInterNow();
  adManager_.hideAllAds();
  closeCover(eventName);
  midSceneTicker_.start();
}

void SceneController::midSceneLoop() {
  if (main_.chudanFlg || loading->isFadingOut()) return;
  if (!coverHeld_) holdCover();
  if (interstitials->onScreen()) return;
  // Ticks before the limit only count. After that the single attempt is made; if it fails or was
  // already used, the cover opens.
  if (++interCount_ < main_.fps / kMidSceneNoticeDivisor || startInterstitial()) return;
  openCover();
  midSceneTicker_.stop();
}

// The cover.

void SceneController::closeCover(std::string eventTag) {
  currentInterEventTag_ = std::move(eventTag);
  cm_disp_checkFlg_ = true;
  interPhase_ = InterPhase::Idle;
  interCount_ = 0;
  coverHeld_ = false;
  main_.addChild(loading);
  loading->startFadeOut();
}

void SceneController::holdCover() {
  coverHeld_ = true;
  main_.addChild(loading);
  loading->keepFadeOut();
}

void SceneController::openCover() {
  loading->startFadeIn([&ads = adManager_] { ads.unHideAllAds(); });
}

// The running scene, and what lies above it.

void SceneController::_chudan() {
  if (!is_start_) return;
  // Remembered so that `_active` reaches only the scene that was told of the suspension, not one
  // that started later.
  chudanScene_ = target_.scene();
  tell(*chudanScene_, &IFScene::_chudan);
}

void SceneController::_active() {
  if (is_start_ && target_.scene() == chudanScene_) tell(*chudanScene_, &IFScene::_active);
}

SceneClass SceneController::getBeforeClass() const {
  return waiting_.empty() ? beforeClass_ : getTaikiClass();
}

IFScene* SceneController::getParentScene(const rt::DisplayObject& mc) const {
  return target_.clip && target_.clip->contains(mc) ? target_.scene() : nullptr;
}

void SceneController::blackObiDisplay() {
  if (!main_.mainShori->kuroobiFlg) return;
  // On a display 100 units taller than the stage, `extra` is 50: the upper band spans -200 to -50,
  // and the lower one begins 50 below the stage.
  const double extra = (main_.displayHeight - Main::stageHeight) / 2.0;
  if (blackBands_.empty())
    blackBands_ = {makeBlackBand(-extra - kBandHeight), makeBlackBand(Main::stageHeight + extra)};
  for (const auto& band : blackBands_) main_.addChild(band);
}

void SceneController::set_debug_on(double x, double y) {
  if (!statsmc_) statsmc_ = std::make_shared<StatsOverlay>();
  main_.addChild(statsmc_).setPosition(x, y);
}

}  // namespace tovra
