// Changes scenes behind the loading cover, and shows interstitials there.
//
// A change removes the old scene at once, deletes it and creates the new one when the cover has closed, waits
// for the frame rate to settle and for an ad if one is due, and starts the new scene as the cover opens.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/FrameRateCheck.h"
#include "game/shell/IFScene.h"
#include "runtime/core/Scheduler.h"

namespace rt {
class Clip;
class DisplayObject;
}  // namespace rt

namespace tovra {

class AdManager;
class Interstitials;
class Loading;
class Main;
class StatsOverlay;

class SceneController {
 public:
  using AdCheck = std::function<bool(SceneClass maeScene, SceneClass tugiScene)>;
  /// Makes a clip that is also an IFScene.
  using SceneFactory = std::function<std::shared_ptr<rt::Clip>()>;

  SceneController(Main& main, AdManager& adManager, AdCheck interAdCheckCallback);
  ~SceneController();

  /// Without a factory, the scene is made from the library clip of its name.
  void registScence(SceneClass regClass, SceneFactory factory = {});

  /// The running scene gets `_remove` inside this call, and lives on until the cover has closed. Of several
  /// requests the last one decides.
  void toScene(SceneClass targetClass);
  /// Shows an interstitial behind the cover without changing the scene, if one may show now.
  void showInterNow(const std::string& eventName);

  /// The running scene; none from the request of a change until the new scene starts.
  SceneClass getStartClass() const { return is_start_ ? target_.sceneClass : SceneClass::None; }
  IFScene* getStartScene() const { return is_start_ ? target_.scene() : nullptr; }
  /// The waiting class if there is one, else the class last left.
  SceneClass getBeforeClass() const;
  /// The running scene, if `mc` lies inside it.
  IFScene* getParentScene(const rt::DisplayObject& mc) const;

  /// Tell the running scene that the app is suspended, and that it resumes. What it throws is swallowed.
  void _chudan();
  void _active();

  /// The share of the frames, in per cent, that must arrive within the window before the cover opens.
  void set_fps_ok_per(int per = 80) { frameRateCheck_.standing.share = per / 100.0; }
  void set_fps_ok_sec(double sec = 0.5) { frameRateCheck_.standing.seconds = sec; }
  void onetime_set_fps_ok_per(int per = 80) { frameRateCheck_.onetime.share = per / 100.0; }
  void onetime_set_fps_ok_sec(double sec = 0.5) { frameRateCheck_.onetime.seconds = sec; }

  /// The wait stack: `addScene` changes scene but keeps the running one waiting, two at most. The next two
  /// delete the running scene and bring back the latest waiting one, or the one before it.
  void addScene(SceneClass targetClass);
  void toTaikiFukki() { returnToWaiting(1); }
  void toTaikiAndTaikiFukki() { returnToWaiting(2); }
  SceneClass getTaikiClass() const { return waiting(1).sceneClass; }
  IFScene* getTaikiScene() const { return waiting(1).scene(); }
  SceneClass getTaikiAndTaikiClass() const { return waiting(2).sceneClass; }
  IFScene* getTaikiAndTaikiScene() const { return waiting(2).scene(); }

  /// Raises the black bands above and below the stage, where the platform set-up asks for them.
  void blackObiDisplay();
  /// Shows the measured frame rate at that point of the stage.
  void set_debug_on(double x, double y);

  const std::shared_ptr<Loading> loading;
  std::unique_ptr<Interstitials> interstitials;
  /// Take a deleted scene's tree apart too, for scenes that do not do so themselves.
  bool autoDelFlg = false;

 private:
  struct Slot {
    SceneClass sceneClass = SceneClass::None;
    std::shared_ptr<rt::Clip> clip;
    bool started = false;
    IFScene* scene() const;
  };
  /// The wait between the cover's closing and an interstitial.
  enum class InterPhase { Idle = 0, Counting = 2, Due = 3 };

  /// Gives the target that `next` replaces.
  Slot retarget(Slot next);
  void leave(Slot slot);
  void returnToWaiting(int depth);
  Slot waiting(int depth) const;
  void beginChange();
  void changeLoop();
  void swapScenes();
  void deleteScene(const Slot& slot);
  void createScene();
  void startScene();

  bool waitsForInterstitial();
  bool startInterstitial();
  void midSceneLoop();
  void closeCover(std::string eventTag);
  void holdCover();
  void openCover();

  Main& main_;
  AdManager& adManager_;
  AdCheck interAdCheckCallback_;
  std::map<SceneClass, SceneFactory> sceneArr_;

  Slot target_;
  std::vector<Slot> leaving_;  ///< removed, and deleted when the cover has closed
  std::vector<Slot> waiting_;  ///< the latest last
  SceneClass beforeClass_ = SceneClass::None;
  IFScene* chudanScene_ = nullptr;
  bool is_start_ = false;
  bool firstLoadFlg_ = false;
  bool coverHeld_ = false;
  FrameRateCheck frameRateCheck_;

  bool showInterFlg_ = false;
  bool cm_disp_checkFlg_ = false;  ///< the one attempt to start the interstitial is still open
  std::string currentInterEventTag_;
  InterPhase interPhase_ = InterPhase::Idle;
  int interCount_ = 0;

  std::vector<std::shared_ptr<rt::DisplayObject>> blackBands_;
  std::shared_ptr<StatsOverlay> statsmc_;
  rt::Ticker changeTicker_{[this] { changeLoop(); }};
  rt::Ticker midSceneTicker_{[this] { midSceneLoop(); }};
};

}  // namespace tovra
