// The words for what a player does, and for the passing of time.
#include <cmath>

#include "drive/Words.h"
#include "runtime/App.h"
#include "runtime/Simulation.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace tovra::drive {
namespace {

void tap(Driver& driver, const Arguments& arguments) { driver.tap(Target(arguments[0])); }

// Leaves the pointer down for later move and release commands. Until it is let go,
// allowInterruption does nothing.
void press(Driver& driver, const Arguments& arguments) { driver.press(driver.aimAt(Target(arguments[0]))); }

// Takes the position at once: aimAt's wait for a calm game and a reachable target matters for a
// press, not for a pointer that is already down.
void move(Driver& driver, const Arguments& arguments) { driver.move(Target(arguments[0]).position()); }

void release(Driver& driver, const Arguments&) { driver.release(); }

void drag(Driver& driver, const Arguments& arguments) {
  const int frames = arguments.size() > 2 ? countFrom(arguments[2]) : Driver::kDragFrames;
  // With no frames the driver would press and let go on the spot without ever moving.
  if (frames == 0) throw Failure("a drag takes at least a frame");
  const rt::Point from = driver.aimAt(Target(arguments[0]));
  // The end is looked up after aimAt has finished waiting, so a target that moved in the meantime
  // is met where it is now.
  driver.drag(from, Target(arguments[1]).position(), frames);
}

void type(Driver& driver, const Arguments& arguments) {
  rt::TextField* field = rt::app().stage().focus();
  if (!field) throw Failure("no field has the focus; tap one first");
  field->type(arguments[0]);
  driver.frames();
}

void back(Driver& driver, const Arguments&) {
  rt::app().pressKey(rt::Key::Back);
  driver.frames(Driver::kAfterGesture);
}

void suspend(Driver&, const Arguments&) { rt::app().suspend(); }

void resume(Driver&, const Arguments&) { rt::app().resume(); }

void restart(Driver& driver, const Arguments&) { driver.simulation().restart(); }

void wait(Driver& driver, const Arguments& arguments) { driver.frames(countFrom(arguments[0])); }

void sleep(Driver& driver, const Arguments& arguments) {
  constexpr double kLongestSeconds = 1e10;
  const double seconds = numberFrom(arguments[0]);
  if (seconds < 0 || seconds > kLongestSeconds)
    throw Failure("cannot sleep for " + arguments[0] + " seconds");
  // Seconds become whole milliseconds: 0.5 gives 500. The upper limit gives 1e13, which still fits
  // the integer that llround returns.
  driver.simulation().sleep(std::llround(seconds * 1000));
}

void include(Driver& driver, const Arguments& arguments) { driver.runFile(arguments[0]); }

void repeat(Driver& driver, const Arguments& arguments) {
  // Each round goes through Driver::run, so interruptions and the asset check come between rounds.
  // Repeats can nest: "repeat 2 repeat 3 tap X" taps six times, and a count of 0 runs nothing.
  for (int left = countFrom(arguments[0]); left > 0; --left)
    driver.run({arguments.begin() + 1, arguments.end()});
}

const Word kWords[] = {
    {"tap", "TARGET", tap},       {"press", "TARGET", press},         {"move", "TARGET", move},
    {"release", "", release},     {"drag", "FROM TO [FRAMES]", drag}, {"type", "TEXT", type},
    {"back", "", back},           {"suspend", "", suspend},           {"resume", "", resume},
    {"restart", "", restart},     {"wait", "FRAMES", wait},           {"sleep", "SECONDS", sleep},
    {"include", "FILE", include}, {"repeat", "N COMMAND...", repeat},
};

}  // namespace
}  // namespace tovra::drive
