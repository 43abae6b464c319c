// The application object: the root of the game's display tree, its constants, and every manager that lives
// for the whole run.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/shell/IFScene.h"
#include "runtime/display/Container.h"

namespace rt {
struct KeyEvent;
}

namespace tovra {

class AdManager;
class BitmapDataMaster;
class ButtonManager;
class MainShori;
class McInBmpDisposer;
class MyClickManager;
class MyDB;
class MySqlLite;
class ObiMC;
class Pro;
class SaveDataManager;
class SceneController;
class SoundMaster;
class Tables;
class TextManager;
enum class InterAdType;

class Main : public rt::Container {
  /// The first member, so that `game()` answers for as long as any manager lives.
  struct Registration {
    explicit Registration(Main& main);
    ~Registration();
    const bool first;
  } registration_{*this};

 public:
  static constexpr int appID = 206;  ///< the app's number at the portal
  static constexpr int stageWidth = 640;
  static constexpr int stageHeight = 1120;
  static constexpr int displayHeightMax = 1270;
  /// After this long in the background, a resume starts again at `titleSceneClass`.
  static constexpr int rebootMinutes = 15;
  static constexpr SceneClass titleSceneClass = SceneClass::TitleScene;
  static inline const std::string appName = "ミルトヴァ";
  static inline const std::string appPrefix = "tovra";
  static inline const std::string push_app_id = "qv-" + appPrefix;
  static inline const std::string push_client_id = "1";

  /// Builds the system and asks for the title scene. While one `Main` lives, a second does nothing.
  Main();
  ~Main() override;

  /// Null while there is none.
  static Main* getInstance();

  static void playSE(std::string_view prefix);
  static void playBGM(std::string_view prefix);

  /// A whole address for a path that begins with "/": on the portal, the push server, the maker's web site.
  std::string portalUrl(std::string_view path) const;
  std::string pushUrl(std::string_view path) const;
  std::string webUrl(std::string_view path) const;

  /// Puts the band above everything else; each scene calls it first in `_start`.
  void obiAdd();
  void keyDown(rt::KeyEvent& event);
  /// Whether the change from `maeScene` to `tugiScene` may show an interstitial.
  bool interAdCheckCallback(SceneClass maeScene, SceneClass tugiScene);

  // Moments that the shell and the ads announce. This game has nothing to do at any of them.
  void interAdStartCallback(bool /*isVideoAd*/, InterAdType /*kubun*/) {}
  void interAdEndCallback(bool /*isVideoAd*/, InterAdType /*kubun*/) {}
  void appStartCallback() {}
  void activateCallback() {}
  void deactivateCallback() {}
  void exitCallback() {}
  void rebootCallback() {}
  void call_zengamen_ok() {}
  void call_zengamen_ng() {}
  void call_zengamen_stop(int /*flg*/) {}
  void call_appJisha_stop(int /*flg*/) {}

  bool chudanFlg = false;  ///< the app is suspended
  int fps = 24;
  /// How much of the stage the screen shows, in stage units.
  int displayWidth = stageWidth;
  int displayHeight = stageHeight;
  int adjY = 0;  ///< half the extra height

  std::shared_ptr<MySqlLite> so;
  std::unique_ptr<MainShori> mainShori;
  std::unique_ptr<MyDB> myDB;
  std::unique_ptr<AdManager> adManager;
  std::unique_ptr<SceneController> sceneController;
  std::unique_ptr<MyClickManager> myClickManager;
  std::unique_ptr<Pro> pro;
  std::unique_ptr<SaveDataManager> saveDataManager;
  std::unique_ptr<SoundMaster> soundMaster;
  std::unique_ptr<BitmapDataMaster> bitmapDataMaster;
  std::unique_ptr<Tables> dataTable;
  std::unique_ptr<TextManager> textManager;
  std::unique_ptr<ButtonManager> buttonManager;
  std::unique_ptr<McInBmpDisposer> mcInBmpDisposer;
  std::shared_ptr<ObiMC> obiMC;

 private:
  void createAdManager();
  void createSceneController();
  void createManagers();
  void goBack();

  rt::Connection keyListener_;
};

/// The application object, which must exist.
Main& game();

}  // namespace tovra
