// The platform manager ("shori" is processing): fits the game to the screen at launch, owns the device
// services, and suspends, resumes, restarts and ends the app.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/shell/BaseClass.h"
#include "runtime/core/Scheduler.h"

namespace tovra {

class MyAnalytics;
class MyNotifications;
class MyOptIn;
class MyShare;
class MyTenjin;

class MainShori : public BaseClass {
 public:
  /// Draw black bands whenever the screen is taller than the game's art.
  static constexpr bool USE_FILL_BLACK = false;

  MainShori();
  ~MainShori() override;
  /// That of the application object, which must exist.
  static MainShori& instance();

  /// The launch set-up; the save store must be open.
  void init(bool enableDebugLog = false);

  /// `fromSystem` means that the app suspends itself, for a video or the share sheet. Only its own resume
  /// ends that, and neither restarts the game nor shows an ad. The platform's events pass false.
  void deactivate(bool fromSystem = true);
  void activate(bool fromSystem = true);
  static void _chudan() { instance().deactivate(); }
  static void _active() { instance().activate(); }
  /// Starts again at the title.
  void reboot();
  /// Writes what is not yet saved, and ends the app.
  void exit() override;

  /// From the app descriptor: the app's version or "", and the runtime's or "0".
  static std::string getAppVerFromManifest();
  static std::string getAirVerFromManifest();

  bool chudanSystemFlg = false;  ///< the app's own suspension holds
  bool kuroobiFlg = false;       ///< black bands above and below the stage
  std::string airVer;
  std::string vNo;

  // What the ads need to place their views.
  double STAGE_WIDTH = 0, STAGE_HEIGHT = 0;                    ///< the window, in pixels
  double screenResolutionX = 0, screenResolutionY = 0;         ///< the screen, in pixels
  double originalDisplayWidth = 0, originalDisplayHeight = 0;  ///< the screen in stage units, uncapped
  double screenScale = 0;                                      ///< pixels to a stage unit

  std::unique_ptr<MyTenjin> tenjin;
  std::unique_ptr<MyAnalytics> analytics;
  std::unique_ptr<MyOptIn> optIn;
  std::unique_ptr<MyShare> share;
  std::unique_ptr<MyNotifications> notification;

 private:
  void measureScreen();
  void createServices();
  void idfaCompletionCallback(const std::string& idfa);
  bool awayTooLong() const;
  void showInterAd();

  std::vector<rt::Connection> listeners_;
  rt::Ticker silencer_;
};

}  // namespace tovra
