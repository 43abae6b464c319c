/*
 * Turns script lines into commands, and commands into pointer events on the stage, with frames run
 * in between so that the game can answer. Each line that holds a command goes to run, which looks
 * up its word and hands over the driver; the word then calls back into the waits and gestures
 * here, or into run and runFile again, so scripts nest. Errors travel upwards as exceptions, and
 * each script level they leave adds its own name and line. Waits and gestures pass time through
 * frames, which checks for missing assets after each one.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <utility>

#include "drive/Words.h"
#include "runtime/App.h"
#include "runtime/Simulation.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/Files.h"

namespace tovra::drive {

Driver::Driver(rt::Simulation& simulation, Missing missing) : simulation_(simulation), missing_(missing) {}

void Driver::runScript(std::istream& script, const std::string& name) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      if (const Arguments command = splitLine(line); !command.empty()) run(command);
    } catch (const std::exception& error) {
      throw Failure(name + ":" + std::to_string(number) + ": " + line + "\n  " + error.what());
    }
  }
  checkAssets();
}

void Driver::runScript(std::string_view script, const std::string& name) {
  std::istringstream stream{std::string(script)};
  runScript(stream, name);
}

void Driver::runFile(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path folder = openFiles_.empty() ? "" : fs::path(openFiles_.back()).parent_path();
  // An absolute path replaces the folder. Normalising turns "a/../c" into "c", so the check below
  // recognises a file under either spelling.
  const std::string file = (folder / path).lexically_normal();
  // The whole stack is searched, so a that includes b that includes a fails too. Including a file
  // twice in a row is fine, as it has left the stack by then.
  if (std::ranges::count(openFiles_, file) > 0) throw Failure(file + " includes itself");
  const auto script = rt::files::read(file);
  if (!script) throw Failure("cannot read " + file);

  openFiles_.push_back(file);
  try {
    runScript(*script, file);
  } catch (...) {
    openFiles_.pop_back();
    throw;
  }
  openFiles_.pop_back();
}

void Driver::run(const Arguments& command) {
  const Word* word = Word::named(command.front());
  if (!word) throw Failure("unknown word " + command.front());
  if (rt::app().exitCode() && command.front() != "restart") throw Failure("the app has exited");
  allowInterruption();
  word->run(*this, {command.begin() + 1, command.end()});
  checkAssets();
}

void Driver::checkAssets() {
  if (missing_ == Missing::Allowed) return;
  std::string all;
  for (const std::string& message : simulation_.missingAssets()) all += (all.empty() ? "" : "; ") + message;
  if (!all.empty()) throw Failure(all);
}

void Driver::allowInterruption() {
  // A held pointer keeps the handler out, since its own taps would break into the gesture.
  if (!onInterruption || rt::app().stage().pressed()) return;
  // With the member empty, commands that the handler runs return above instead of calling it
  // again.
  auto handler = std::exchange(onInterruption, {});
  handler();
  onInterruption = std::move(handler);
}

void Driver::frames(int count) {
  for (int i = 0; i < count; ++i) {
    simulation_.frame();
    checkAssets();
  }
}

void Driver::waitFor(const std::string& what, const std::function<bool()>& done, int maxFrames) {
  // The condition is tested before the first frame, so one that already holds costs no time.
  for (int waited = 0; !done(); ++waited) {
    if (waited >= maxFrames) throw Failure("gave up waiting for " + what);
    frames();
    allowInterruption();
  }
}

rt::Point Driver::aimAt(const Target& target) {
  if (!target.named()) return target.position();
  for (int waited = 0; waited <= kPatience; ++waited) {
    // A busy game counts as out of reach, and the target is not even asked.
    if (const auto point = BusyCheck::anyHolds() ? std::nullopt : target.reach()) return *point;
    frames();
    allowInterruption();
  }
  throw Failure(BusyCheck::anyHolds() ? "the game stays busy" : target.whyOutOfReach());
}

void Driver::press(rt::Point point) {
  rt::app().stage().press(point);
  frames();
}

void Driver::move(rt::Point point) {
  if (!rt::app().stage().pressed()) throw Failure("nothing is pressed");
  rt::app().stage().move(point);
  frames();
}

void Driver::release() {
  if (!rt::app().stage().pressed()) throw Failure("nothing is pressed");
  rt::app().stage().release();
  frames();
}

void Driver::tap(rt::Point point) {
  press(point);
  // Letting go straight on the stage avoids the extra frame of release(): a tap takes 1 + 8
  // frames.
  rt::app().stage().release();
  frames(kAfterGesture);
}

void Driver::drag(rt::Point from, rt::Point to, int frameCount) {
  press(from);
  for (int step = 1; step <= frameCount; ++step) {
    // Steps count from 1, so 8 frames from x = 0 to 80 visit 10, 20 and so on, and the last lands
    // exactly on the end.
    const double share = static_cast<double>(step) / frameCount;
    move({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
  }
  rt::app().stage().release();
  frames(kAfterGesture);
}

}  // namespace tovra::drive
