/*
 * Builds the game in a fixed order: save store, platform set-up, ad manager, scene controller,
 * then the other managers, and asks for the title scene last. The first `Main` claims the pointer
 * behind `game()`, so managers can reach it while the constructor is still running. Afterwards
 * work arrives through callbacks: the scene controller asks whether a change may show an ad, and
 * key presses lead to `goBack`. Teardown takes the scenes and the display tree apart before the
 * members go.
 */
#include "game/shell/Main.h"

#include <stdexcept>

#include "game/data/Pro.h"
#include "game/data/SaveDataManager.h"
#include "game/data/Tables.h"
#include "game/data/TextManager.h"
#include "game/save/MySqlLite.h"
#include "game/services/MyDB.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/BitmapDataMaster.h"
#include "game/shell/ButtonManager.h"
#include "game/shell/MainShori.h"
#include "game/shell/McInBmpDisposer.h"
#include "game/shell/MyClickManager.h"
#include "game/shell/ObiMC.h"
#include "game/shell/SceneController.h"
#include "game/toolkit/SoundMaster.h"
#include "runtime/App.h"
#include "runtime/device/HostSettings.h"
#include "runtime/library/Library.h"

namespace tovra {

namespace {

constexpr int kSecondsBetweenInterstitials = 120;
constexpr const char* kDataFiles[] = {"stageData.txt", "scenarioData.txt", "itemData.txt",
                                      "mapData.txt",   "colorData.txt",    "hintData.txt"};

Main* theInstance = nullptr;

}  // namespace

Main* Main::getInstance() { return theInstance; }

// Throws where `getInstance` would give null, so callers get a reference that needs no test.
Main& game() {
  if (!theInstance) throw std::logic_error("the game is not running");
  return *theInstance;
}

// Only the instance that finds the pointer empty claims it. A second one keeps `first` false, so
// its destructor leaves the pointer to the living owner.
Main::Registration::Registration(Main& main) : first(theInstance == nullptr) {
  if (first) theInstance = &main;
}

Main::Registration::~Registration() {
  if (first) theInstance = nullptr;
}

// Order matters: each step reads what the ones before it have set.
Main::Main() {
  // A second instance stops here with its manager pointers still null.
  if (!registration_.first) return;
  for (const char* first : {"Loading", "TitleScene", "Zengamen"}) rt::app().library().prefetch(first);
  mainShori = std::make_unique<MainShori>();
  myDB = std::make_unique<MyDB>();

  // The store is opened before `init`, which reads and writes saved values.
  so = MySqlLite::getLocal(appPrefix);
  mainShori->init();
  keyListener_ = rt::app().keyDown.connect([this](rt::KeyEvent& event) { keyDown(event); });
  createAdManager();
  createSceneController();
  createManagers();
  saveDataManager->createSaveData();
  myDB->_install(*so);

  // The title should not keep the player waiting for a steady frame rate.
  sceneController->onetime_set_fps_ok_per(60);
  sceneController->onetime_set_fps_ok_sec(0.1);
  sceneController->toScene(SceneClass::TitleScene);
}

// The scenes go first, while every manager that their destructors may ask for is still there.
Main::~Main() {
  // Left to member destruction, the controller would go after the managers declared below it,
  // because members are destroyed in reverse order.
  sceneController.reset();
  // Children left to the base class would be destroyed after `registration_`, when `game()`
  // already throws.
  removeChildren();
  releaseRemoved();
}

void Main::createAdManager() {
  BitmapDataMaster pictures;  // the game's own does not exist yet
  adManager = std::make_unique<AdManager>();
  adManager->useJishaZengamen();
  adManager->useJishaWall(pictures.getGameBmp("JishaHaikei"), pictures.getGameBmp("JishaCloseBtn"),
                          pictures.getGameBmp("JishaTitle"));
  adManager->useInterAdMC(std::bind_front(&Main::interAdStartCallback, this),
                          std::bind_front(&Main::interAdEndCallback, this));
  adManager->setHouchiOn(false);
  adManager->setChudanFukkiOn(false);
}

void Main::createSceneController() {
  sceneController = std::make_unique<SceneController>(*this, *adManager,
                                                      std::bind_front(&Main::interAdCheckCallback, this));
  // These are the standing demands; the constructor eases them to 60 and 0.1 for the first change.
  sceneController->set_fps_ok_per(80);
  sceneController->set_fps_ok_sec(1);
  sceneController->registScence(SceneClass::TitleScene);
  sceneController->registScence(SceneClass::SelectScene);
  sceneController->registScence(SceneClass::GameScene);
}

void Main::createManagers() {
  myClickManager = std::make_unique<MyClickManager>(0);
  pro = std::make_unique<Pro>(*this);
  saveDataManager = std::make_unique<SaveDataManager>();
  soundMaster = std::make_unique<SoundMaster>(*this);
  SoundDG::regist();
  soundMaster->initMasterVolume();
  bitmapDataMaster = std::make_unique<BitmapDataMaster>();
  dataTable = std::make_unique<Tables>();
  textManager = std::make_unique<TextManager>();
  for (const char* file : kDataFiles) textManager->addFile(file);
  buttonManager = std::make_unique<ButtonManager>();
  mcInBmpDisposer = std::make_unique<McInBmpDisposer>();
}

void Main::playSE(std::string_view prefix) { SoundDG::playSE(prefix); }
void Main::playBGM(std::string_view prefix) { SoundDG::playBGM(prefix); }

std::string Main::portalUrl(std::string_view path) const {
  return rt::app().hosts().portal + std::string(path);
}
std::string Main::pushUrl(std::string_view path) const { return rt::app().hosts().push + std::string(path); }
std::string Main::webUrl(std::string_view path) const { return rt::app().hosts().web + std::string(path); }

void Main::obiAdd() {
  // The band is kept and reused by later calls. If its creation gives null, the next call tries
  // again.
  if (!obiMC) obiMC = rt::create<ObiMC>("ObiMC");
  if (obiMC) addChild(obiMC);
}

void Main::keyDown(rt::KeyEvent& event) {
  // Set for every key, not just Back, before the key is looked at.
  event.defaultPrevented = true;
  if (event.key == rt::Key::Back) goBack();
}

// One press closes one thing, and never the app.
void Main::goBack() {
  // Ads are tested before scenes, so a press that closes an ad leaves the scene as it is. On the
  // title scene with no ad showing, nothing happens.
  if (adManager->_is_disp_jishaZengamen()) {
    adManager->_stop_jishaZengamen();
  } else if (adManager->_is_disp_interAdMC()) {
    adManager->_stop_interAdMC();
  } else if (adManager->_is_disp_jishaWall()) {
    adManager->_stop_jishaWall();
  } else if (sceneController->getStartClass() == SceneClass::SelectScene) {
    sceneController->toScene(SceneClass::TitleScene);
  } else if (sceneController->getStartClass() == SceneClass::GameScene) {
    sceneController->toScene(SceneClass::SelectScene);
  }
}

bool Main::interAdCheckCallback(SceneClass maeScene, SceneClass tugiScene) {
  if (adManager->isVideoAdSkipMode() || maeScene == SceneClass::None) return false;
  if (saveDataManager->stageClearNumMax() < Tables::INTER_AD_TIMING) return false;
  // A gap of 119 seconds is too short, and 120 is enough.
  if (adManager->getLastInterVideoSec() < kSecondsBetweenInterstitials) return false;
  // The player has just watched a video for an after-story, and is spared the next ad that could have come.
  if (pro->afterClearFlg == 1) {
    // The flag is spent only after the earlier tests have passed, so a change that they bar does
    // not use it up.
    pro->afterClearFlg = 0;
    return false;
  }
  // Play is not held up on the way into GameScene, while the way back to SelectScene may show an
  // ad.
  return tugiScene != SceneClass::GameScene;
}

}  // namespace tovra
