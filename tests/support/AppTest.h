// The fixture for tests that need a running app: a virtual clock, a fresh save folder and no network.
//
//   using ChestTest = tovra::test::AppTest;
//   TEST_F(ChestTest, Opens) {
//     start(R"(<g clip="Chest" frames="9"> ... </g>)");  // or start(), for the game's own art
//     auto& chest = stage().addChild(rt::make<Chest>("Chest"));
//     tap(chest);
//     frames(8);
//   }
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/App.h"
#include "runtime/AppConfig.h"
#include "runtime/Simulation.h"
#include "runtime/display/Stage.h"
#include "runtime/net/HttpTransport.h"
#include "runtime/storage/TempFolder.h"

namespace tovra::test {

class AppTest : public ::testing::Test {
 protected:
  AppTest();
  ~AppTest() override;

  /// Starts an app with an empty stage and the game's art, after ending any earlier one. The save stays.
  void start();
  /// The same with only the given art: a whole SVG file, or what goes inside its <svg> element.
  void start(std::string_view svg);
  /// The same with the given art beside the game's.
  void startWithMore(std::string_view svg);
  /// Destroys the app.
  void stop();

  /// Before `start`: adds or replaces a shipped file, or takes one away, for this test alone.
  void ship(const std::string& name, std::string_view bytes);
  void unship(const std::string& name);
  /// Ships a sound of that length: a steady tone.
  void shipSound(const std::string& name, int milliseconds);

  rt::Simulation& simulation() { return *simulation_; }
  rt::App& app() { return rt::app(); }
  rt::Stage& stage() { return rt::app().stage(); }
  std::string savePath(const std::string& name) const { return config.storageDir + "/" + name; }

  void frames(int count = 1) { simulation_->frames(count); }
  /// Runs frames until at least that much time has passed.
  void runFor(int milliseconds);
  /// Runs frames until `done` holds; false if it never did.
  [[nodiscard]] bool runUntil(const std::function<bool()>& done, int maxFrames = 600);

  /// A press, a frame, a release and a frame: at a stage point, or in the middle of an object's bounds.
  void tap(rt::Point point);
  void tap(const rt::DisplayObject& object) { tap(object.globalBounds().centre()); }

  /// Change it before `start`. For a LoopbackServer, set `config.http = rt::makeNetworkTransport()`.
  rt::AppConfig config;
  /// Answers the app's requests, and may be changed at any time. While it is empty they fail.
  rt::LocalTransport::Server server;
  std::vector<rt::HttpRequest> requests;
  std::vector<std::string> missingAssets;

  /// Runs in every app that `start` makes, and again after a restart.
  std::function<void()> onLaunch;

 private:
  void startWith(std::shared_ptr<rt::Library> library);
  std::string ownInstallPath(const std::string& name);

  rt::TempFolder folder_;
  std::unique_ptr<rt::Simulation> simulation_;
};

}  // namespace tovra::test
