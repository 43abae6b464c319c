// The fixture for tests of the shell and the toolkit: the real application object, with empty scenes that
// only write down what they are told.
#pragma once

#include <gmock/gmock.h>

#include <utility>

#include "game/Launch.h"
#include "game/shell/Loading.h"
#include "game/shell/Main.h"
#include "game/shell/SceneController.h"
#include "runtime/audio/Audio.h"
#include "runtime/display/Shape.h"
#include "support/AppTest.h"

namespace tovra::test {

using Log = std::vector<std::string>;

class LoggingScene : public rt::Clip, public IFScene {
 public:
  LoggingScene(std::string name, Log& log) : name_(std::move(name)), log_(log) { note("new"); }

  void _start() override { note("start"); }
  void play_loop() override {}
  void _remove() override { note("remove"); }
  void _delete() override { note("delete"); }
  void _taiki() override { note("taiki"); }
  void _fukki() override { note("fukki"); }
  void _chudan() override { note("chudan"); }
  void _active() override { note("active"); }

 private:
  void note(const std::string& call) { log_.push_back(name_ + " " + call); }

  std::string name_;
  Log& log_;
};

class ShellTest : public AppTest {
 protected:
  ShellTest() {
    onLaunch = [this] {
      tovra::launch();
      registerScenes();
    };
  }
  ~ShellTest() override { stop(); }

  void registerScenes() {
    using enum SceneClass;
    for (const auto& entry : {std::pair{TitleScene, "title"}, {SelectScene, "map"}, {GameScene, "game"}}) {
      scenes().registScence(entry.first,
                            [this, entry] { return std::make_shared<LoggingScene>(entry.second, log); });
    }
  }

  /// Runs until the cover has gone, and forgets what was written down so far.
  void settle() {
    ASSERT_TRUE(runUntil([] { return !scenes().loading->isShown(); }));
    log.clear();
  }
  void startAtTitle() {
    start();
    settle();
  }

  static SceneController& scenes() { return *game().sceneController; }
  Log takeLog() { return std::exchange(log, {}); }
  /// A handler that writes that line down.
  auto logs(const std::string& line) {
    return [this, line] { log.push_back(line); };
  }

  /// A clip that is filled over `box`, with its origin at `at`.
  static rt::Clip& addBox(rt::Container& parent, rt::Point at, const rt::Rect& box = {-50, -50, 100, 100}) {
    rt::Clip& clip = parent.addChild(std::make_shared<rt::Clip>());
    clip.addChild(std::make_shared<rt::Shape>()).fillRect(box, {});
    clip.setPosition(at);
    return clip;
  }

  /// The channel on which that library sound plays, or null.
  std::shared_ptr<rt::SoundChannel> channelOf(std::string_view asset) {
    for (const auto& channel : app().audio().playingChannels()) {
      if (channel->name() == asset) return channel;
    }
    return nullptr;
  }

  Log log;
};

}  // namespace tovra::test
