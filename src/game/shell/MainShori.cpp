/*
 * Fits the stage to the screen, creates the device services and steers the app through suspend,
 * resume, restart and exit. `init` connects the platform's events to `activate` and `deactivate`,
 * which the app also calls for its own suspensions. Two flags carry the state: `chudanFlg` on the
 * application object says that the app is suspended, and `chudanSystemFlg` that the app asked for
 * it. Suspending stores the time and the frame rate; resuming restores the rate and uses the time
 * to choose between a restart and a possible ad.
 */
#include "game/shell/MainShori.h"

#include <algorithm>
#include <utility>

#include "game/data/SaveDataManager.h"
#include "game/services/MyAnalytics.h"
#include "game/services/MyNotifications.h"
#include "game/services/MyOptIn.h"
#include "game/services/MyShare.h"
#include "game/services/MyTenjin.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/Loading.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"
#include "game/shell/OSInfo.h"
#include "game/shell/SceneController.h"
#include "game/toolkit/SoundMaster.h"
#include "runtime/App.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Numbers.h"
#include "runtime/device/Device.h"

namespace tovra {

namespace {

constexpr int kMaxAdjY = 80;

std::int64_t nowInSeconds() { return rt::app().wallTime() / 1000; }

/// On iOS a running game keeps the screen lit, and lets the player's own music play on.
void stayAwake() {
  if (!OSInfo::isIos()) return;
  rt::app().device().setIdleMode(rt::IdleMode::KeepAwake);
  rt::app().audio().setAmbient(true);
}

}  // namespace

// While the ticker runs, it stops all audio again on each tick, which also catches sounds started
// during a suspension.
MainShori::MainShori() : BaseClass("MainShori"), silencer_([] { rt::app().audio().stopAll(); }) {}
// Defined here because the `unique_ptr` members need the complete service types to delete them.
MainShori::~MainShori() = default;

MainShori& MainShori::instance() { return *game().mainShori; }

void MainShori::init(bool enableDebugLog) {
  rt::App& app = rt::app();
  isEnabledDebugLog = enableDebugLog;
  if (getFromDB("install", 0).toInt() == 0) setForDB("event_user_kubun", 1, true);
  airVer = getAirVerFromManifest();
  vNo = getAppVerFromManifest();
  stayAwake();
  main->fps = app.frameRate();
  measureScreen();
  createServices();
  listeners_.push_back(app.activated.connect([this] { activate(false); }));
  listeners_.push_back(app.deactivated.connect([this] { deactivate(false); }));
  listeners_.push_back(app.exiting.connect([this] { exit(); }));
}

void MainShori::measureScreen() {
  constexpr double kStageAspect = static_cast<double>(Main::stageHeight) / Main::stageWidth;
  const rt::DeviceInfo& device = rt::app().device().info();
  STAGE_WIDTH = device.screenWidth;
  STAGE_HEIGHT = device.screenHeight;
  // A desktop window may have any shape, so the game there always lays itself out for the bare stage.
  screenResolutionX = OSInfo::isWindows() ? Main::stageWidth : device.screenWidth;
  screenResolutionY = OSInfo::isWindows() ? Main::stageHeight : device.screenHeight;

  // The stage's own aspect is 1120 / 640 = 1.75. A screen of 1536 x 2048 has 1.33, so the height
  // stays 1120 and the width grows to 1120 * 0.75 = 840. One of 1440 x 2880 has 2, so the width
  // stays 640 and the height grows to 1280.
  const double aspect = screenResolutionY / screenResolutionX;
  if (aspect < kStageAspect) {
    main->displayWidth = rt::toInt(Main::stageHeight * (screenResolutionX / screenResolutionY));
  } else if (aspect > kStageAspect) {
    main->displayHeight = rt::toInt(Main::stageWidth * aspect);
  }
  // Taken before the height is capped, so these keep the full 1280 of that second screen while the
  // game lays itself out for 1270.
  originalDisplayWidth = main->displayWidth;
  originalDisplayHeight = main->displayHeight;
  if (main->displayHeight > Main::displayHeightMax) {
    main->displayHeight = Main::displayHeightMax;
    kuroobiFlg = USE_FILL_BLACK;
  }

  // The side used for the scale is one that was neither rounded nor capped: the height on a
  // landscape screen, the width on a tall one. For 1440 x 2880 that is 1440 / 640 = 2.25.
  screenScale = main->displayWidth > main->displayHeight ? screenResolutionY / main->displayHeight
                                                         : screenResolutionX / main->displayWidth;
  // A height of 1270 gives (1270 - 1120) / 2 = 75; a screen wider than the stage gives 0.
  main->adjY = std::min((main->displayHeight - Main::stageHeight) / 2, kMaxAdjY);
}

void MainShori::createServices() {
  // Made before `optIn`, whose callback uses it.
  tenjin = std::make_unique<MyTenjin>();
  tenjin->registerAppForAdNetworkAttribution();
  analytics = std::make_unique<MyAnalytics>();
  optIn = std::make_unique<MyOptIn>([this](const std::string& idfa) { idfaCompletionCallback(idfa); });
  share = std::make_unique<MyShare>();
  notification = std::make_unique<MyNotifications>();
}

void MainShori::idfaCompletionCallback(const std::string& idfa) {
  tenjin->setIDFA(idfa);
  // The ad manager is created after `init` returns, so the callback may come while there is none.
  if (main && main->adManager) main->adManager->setIDFA(idfa);
}

void MainShori::deactivate(bool fromSystem) {
  onDeactivate();
  // Set before the early return, so the app's own request also takes hold when a platform event
  // has already suspended it.
  if (fromSystem) chudanSystemFlg = true;
  if (!main || main->chudanFlg) return;
  rt::App& app = rt::app();
  main->chudanFlg = true;
  if (OSInfo::isIos()) app.device().setIdleMode(rt::IdleMode::Normal);
  setForDB("lastAppData", nowInSeconds(), true);

  main->myClickManager->moveTimerStopAll();
  main->sceneController->_chudan();
  main->soundMaster->chudanBGM();
  main->soundMaster->chudanSEAll();
  main->adManager->hideAllAds();
  analytics->onDeactivate();
  tenjin->onDeactivate();
  main->deactivateCallback();

  app.audio().stopAll();
  silencer_.start();
  // Saved before the rate drops to 0, because `activate` restores it from here.
  main->fps = app.frameRate();
  app.setFrameRate(0);
}

void MainShori::activate(bool fromSystem) {
  onActivate();
  // During the app's own suspension a resume from the platform ends here, and the later call with
  // `fromSystem` true does the work.
  if (chudanSystemFlg && !fromSystem) return;
  if (!main || !main->chudanFlg) return;
  main->chudanFlg = false;
  stayAwake();
  silencer_.stop();
  rt::app().setFrameRate(main->fps);

  main->activateCallback();
  notification->cancelReservedNotifications();
  analytics->onActivate();
  tenjin->onActivate();
  main->soundMaster->rePlayBGM();
  main->soundMaster->rePlaySEAll();
  main->adManager->onActivate();
  main->adManager->unHideAllAds();
  main->sceneController->_active();

  if (chudanSystemFlg) {
    chudanSystemFlg = false;
  } else if (awayTooLong()) {
    reboot();
  } else {
    showInterAd();
  }
}

bool MainShori::awayTooLong() const {
  const double leftAt = getFromDB("lastAppData", 0).toNumber();
  // A stored 0 means that no time is known, and does not count as away. The limit is 15 * 60 = 900
  // seconds, so 899 resumes and 900 restarts.
  return leftAt != 0 && static_cast<double>(nowInSeconds()) - leftAt >= Main::rebootMinutes * 60;
}

void MainShori::reboot() {
  main->rebootCallback();
  chudanSystemFlg = false;
  main->adManager->closeAllAdsAndJisha();
  main->adManager->reset();
  main->soundMaster->stopBGM();
  main->soundMaster->stopSEAll();
  main->sceneController->toScene(Main::titleSceneClass);
}

void MainShori::showInterAd() {
  // It was a consent dialog that took the player away, not the player's own wish.
  if (std::exchange(optIn->dialogDisplayed, false)) return;
  AdManager& ads = *main->adManager;
  if (!ads.getChudanFukkiOn() || !ads.isReadyInterAdRectan() || ads._is_disp_jishaZengamen()) return;
  if (main->sceneController->loading->isShown()) return;
  ads._start_interAdMC(InterAdType::CHUDAN);
  main->sceneController->blackObiDisplay();
}

void MainShori::exit() {
  if (!main) return;
  // Progress waits for the next frame and a volume for the next second; neither will come.
  main->saveDataManager->playLoop();
  // Comes after `playLoop`, so that what it saves is part of the flush.
  flushDB();
  notification->dispose();
  main->exitCallback();
  BaseClass::exit();
  rt::app().exit(0);
}

std::string MainShori::getAppVerFromManifest() {
  constexpr std::string_view kOpen = "<versionNumber>";
  const std::string& descriptor = rt::app().device().descriptor();
  const std::size_t open = descriptor.find(kOpen);
  const std::size_t close = descriptor.find("</versionNumber>", open);
  // One test covers both tags: without the opening tag, `open` is `npos`, and a search from there
  // finds nothing either.
  if (close == std::string::npos) return "";
  return descriptor.substr(open + kOpen.size(), close - open - kOpen.size());
}

std::string MainShori::getAirVerFromManifest() {
  const std::string name = rt::app().device().descriptorNamespace();
  // Keeps what follows the last slash, so "a/b/3.1" gives "3.1". Without a slash, `npos` + 1 wraps
  // to 0 and the whole name is returned.
  return name.empty() ? "0" : name.substr(name.rfind('/') + 1);
}

}  // namespace tovra
