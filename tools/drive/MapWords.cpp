// The words for the map.
#include "drive/Words.h"
#include "game/data/Pro.h"
#include "game/scene/map/MapRules.h"
#include "game/scene/map/SelectScene.h"
#include "game/shell/Main.h"
#include "game/shell/SceneController.h"
#include "runtime/Simulation.h"

namespace tovra::drive {
namespace {

/// Null unless the map is the running scene.
const MapBoard* runningMap() {
  const auto* scene = dynamic_cast<const SelectScene*>(game().sceneController->getStartScene());
  return scene ? &scene->board() : nullptr;
}

/// Taps away one thing that lies over the map. False if there is none.
bool closeOneCover(Driver& driver) {
  for (const char* name : {"mc_mapClose", "ReviewPop/mc_boringButton", "ReviewPop/mc_closeButton",
                           "HistoryPop/mc_closeButton"}) {
    const Target button(name);
    if (!button.shown()) continue;
    driver.tap(button);
    return true;
  }
  return false;
}

void map(Driver& driver, const Arguments&) {
  driver.waitFor("the map to come to rest", [] { return runningMap() && runningMap()->atRest(); });
  // One cover leads to the next within a few frames.
  do {
    driver.frames(Driver::kAfterGesture);
  } while (closeOneCover(driver));
}

void pin(Driver& driver, const Arguments& arguments) {
  const int stageNo = countFrom(arguments[0]);
  map(driver, {});
  const int place = stageNo <= Pro::STAGE_MAX ? MapRules::placeOf(stageNo) : 0;
  const int offered = place ? runningMap()->stageAt(place) : 0;
  if (!offered || offered != stageNo) {
    throw Failure("the map does not offer stage " + arguments[0] +
                  (offered ? "; its place offers stage " + std::to_string(offered) : ""));
  }
  driver.simulation().startedSounds().clear();  // a walkthrough expects nothing of earlier stages
  driver.tap(Target("mc_pin" + std::to_string(place)));
  driver.waitFor("stage " + arguments[0] + " to start",
                 [] { return game().sceneController->getStartClass() == SceneClass::GameScene; });
}

const Word kWords[] = {{"map", "", map}, {"pin", "N", pin}};

}  // namespace
}  // namespace tovra::drive
