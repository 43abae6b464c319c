// Plays an app from a script (docs/driver.md), through the same pointer path as a player's finger.
#pragma once

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Target.h"

namespace rt {
class Simulation;
}

namespace tovra::drive {

/// A command could not be carried out, or an expectation did not hold.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Arguments = std::vector<std::string>;

class Driver {
 public:
  /// How long a command waits for what it needs, and how long the game gets to answer a gesture, in frames.
  static constexpr int kPatience = 600;
  static constexpr int kAfterGesture = 8;
  static constexpr int kDragFrames = 8;

  enum class Missing { Fails, Allowed };
  explicit Driver(rt::Simulation& simulation, Missing missing = Missing::Fails);

  /// A Failure from any of these begins with `name` and the number of the line.
  void runScript(std::istream& script, const std::string& name);
  void runScript(std::string_view script, const std::string& name);
  /// Within a script, a relative path starts from that script's folder.
  void runFile(const std::string& path);
  /// One command: its word, then its arguments.
  void run(const Arguments& command);

  /// Takes each line that a word prints.
  std::function<void(const std::string& line)> print = [](const std::string&) {};

  /// Deals with whatever may get in the way at any moment. It runs before each command and in each frame of a
  /// wait, but not within itself.
  std::function<void()> onInterruption;

  // What words are made of.

  rt::Simulation& simulation() { return simulation_; }
  void frames(int count = 1);
  void allowInterruption();
  /// Runs frames until `done` holds, or fails with "gave up waiting for" and `what`.
  void waitFor(const std::string& what, const std::function<bool()>& done, int maxFrames = kPatience);
  /// Waits until the game is calm and a press would reach the target, and says where to press.
  rt::Point aimAt(const Target& target);

  /// A frame each.
  void press(rt::Point point);
  void move(rt::Point point);
  void release();

  /// Whole gestures, each followed by kAfterGesture frames.
  void tap(const Target& target) { tap(aimAt(target)); }
  void tap(rt::Point point);
  void drag(rt::Point from, rt::Point to, int frameCount = kDragFrames);

 private:
  void checkAssets();

  rt::Simulation& simulation_;
  Missing missing_;
  std::vector<std::string> openFiles_;  ///< the scripts that are being run, outermost first
};

}  // namespace tovra::drive
