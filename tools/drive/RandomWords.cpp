// A player who does anything at all, and the way back to the map from wherever that leads.
#include <random>
#include <utility>

#include "drive/Words.h"
#include "game/shell/Main.h"
#include "game/shell/SceneController.h"
#include "runtime/App.h"
#include "runtime/display/Stage.h"

namespace tovra::drive {
namespace {

rt::Stage& stage() { return rt::app().stage(); }

// Presses the stage directly, without aimAt, so it also hits things that are covered, moving or
// busy.
class RandomPlayer {
 public:
  RandomPlayer(Driver& driver, int seed) : driver_(driver), random_(seed) {}

  void play(int frameCount) {
    while (played_ < frameCount) act();
    // A drag may have left the pointer down.
    stage().release();
  }

 private:
  // From 0 to limit - 1; the limit must be positive. The same seed gives the same numbers.
  int below(int limit) { return static_cast<int>(random_() % limit); }
  void frames(int count) {
    driver_.frames(count);
    played_ += count;
  }

  rt::Point within(const rt::Rect& box) {
    // Takes whole percentages with both edges included: a box at x = 10, 200 wide, with a draw of
    // 50 gives 110.
    return {box.x + box.width * below(101) / 100, box.y + box.height * below(101) / 100};
  }

  /// Mostly on something with a name, since that is where things happen.
  rt::Point somewhere(Target::Among among = Target::Among::Shown) {
    auto objects = descendantsOf(stage(), among);
    std::erase_if(objects,
                  [](const auto* object) { return !object->hasName() || !object->parent()->onShow(); });
    // The menu and the note would otherwise take up most of the time.
    for (int tries = 0; tries < 8 && !objects.empty() && below(10) > 0; ++tries) {
      const rt::DisplayObject& object = *objects[below(std::ssize(objects))];
      const rt::Point point = within(object.globalBounds());
      // Points above or below the play area are accepted one time in six.
      const bool onFrame = point.y < kPlayArea.y || point.y > kPlayArea.bottom();
      if (stage().size().contains(point) && (!onFrame || below(6) == 0)) return point;
    }
    // Reached when there are no candidates, after eight rejected picks, or by a one in ten chance
    // before each pick.
    return within(stage().size());
  }

  void tap() {
    const rt::Point point = somewhere();
    // One time in four it taps the same point 1 to 6 times, otherwise once. Press and release may
    // fall within the same frame.
    for (int taps = below(4) == 0 ? 1 + below(6) : 1; taps > 0; --taps) {
      stage().press(point);
      frames(below(3));
      stage().release();
      frames(below(5));
    }
  }

  void drag(rt::Point from, rt::Point to) {
    stage().press(from);
    const int steps = 1 + below(8);
    for (int step = 1; step <= steps; ++step) {
      frames(below(2));
      const double share = static_cast<double>(step) / steps;
      stage().move({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    }
    frames(below(3));
    // One drag in twenty keeps the pointer down into the next action.
    if (below(20) > 0) stage().release();
  }

  void dragItem() {
    // Slot 1 comes up five times in eight, and slots 2, 3 and 4 once in eight each.
    const auto slots = Target("mc_itemWaku_" + std::to_string(1 + below(2) * below(4))).find();
    if (slots.empty()) return;
    // Includes hidden objects, as drop targets mostly are.
    const rt::Point to = somewhere(Target::Among::All);
    drag(slots.back()->globalBounds().centre(), {to.x, to.y + below(60)});
  }

  void leaveAndReturn() {
    driver_.run({"suspend"});
    frames(below(4));
    driver_.run({"sleep", below(8) == 0 ? "1000" : "70"});
    driver_.run({"resume"});
  }

  void act() {
    // Out of 1000: back 2, leaving the app 8, idling 40, dragging an item 100, any other drag 120,
    // and tapping the remaining 730.
    const int roll = below(1000);
    if (roll < 2) return driver_.run({"back"});
    if (roll < 10) return leaveAndReturn();
    if (roll < 50) return frames(below(60));
    if (roll < 150) return dragItem();
    if (roll < 270) {
      // Drawn in a statement of its own, because the order in which arguments are evaluated is not
      // fixed and the run would no longer follow from the seed alone.
      const rt::Point from = somewhere();
      return drag(from, somewhere());
    }
    tap();
  }

  static constexpr rt::Rect kPlayArea{0, 170, 640, 790};
  Driver& driver_;
  std::mt19937 random_;
  int played_ = 0;
};

void playAtRandom(Driver& driver, const Arguments& arguments) {
  // The random player meets ads alone: sitting through one would wait for a game that it has suspended.
  auto onInterruption = std::exchange(driver.onInterruption, {});
  RandomPlayer(driver, countFrom(arguments[1])).play(countFrom(arguments[0]));
  driver.onInterruption = std::move(onInterruption);
}

/// Taps the topmost button that closes something or starts the game, if one is in reach.
void tapWayOut(Driver& driver) {
  const auto objects = descendantsOf(stage());
  for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
    if (!(*object)->hasName()) continue;
    const std::string name = (*object)->name();
    // "lose" without its first letter matches both "close" and "Close", as in button_close and
    // mc_gameClose.
    if (name.find("lose") == std::string::npos && name != "button_start") continue;
    if (const auto point = Target(name).reach()) return driver.tap(*point);
  }
}

void leave(Driver& driver, const Arguments&) {
  constexpr int kTries = 60;
  for (int tries = 0; game().sceneController->getStartClass() != SceneClass::SelectScene; ++tries) {
    if (tries == kTries) throw Failure("the map cannot be reached");
    // Starts with the back key and then alternates with the buttons, as either alone may lead
    // nowhere. Each try gets two seconds of frames, so it gives up after about two minutes of game
    // time.
    tries % 2 ? tapWayOut(driver) : driver.run({"back"});
    driver.frames(game().fps * 2);
  }
}

const Word kWords[] = {{"random", "FRAMES SEED", playAtRandom}, {"leave", "", leave}};

}  // namespace
}  // namespace tovra::drive
