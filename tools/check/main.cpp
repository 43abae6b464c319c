// tovra-check: run from the top of the source tree, it lists what is wrong with the assets.
#include <iostream>

#include "check/Checks.h"
#include "game/Launch.h"
#include "runtime/Simulation.h"
#include "runtime/core/AssetError.h"
#include "runtime/storage/TempFolder.h"

namespace tovra::check {
namespace {

void checkAll(Findings& findings) {
  const rt::TempFolder save;
  rt::Simulation simulation({.installDir = rt::findInstallDir(), .storageDir = save.path()}, launch);
  simulation.frames(2);  // the tables load

  checkLibrary(findings);
  checkSoundsInCode("src/game", findings);
  for (const story::Stage& stage : story::load("assets")) {
    try {
      checkArt(stage, findings);
      checkText(stage, findings);
    } catch (const rt::AssetError& error) {
      findings.add(error.what());
    }
  }
}

}  // namespace
}  // namespace tovra::check

int main() {
  tovra::check::Findings findings;
  try {
    tovra::check::checkAll(findings);
  } catch (const std::exception& error) {
    findings.add(error.what());
  }
  for (const std::string& line : findings.lines()) std::cerr << line << '\n';
  return findings.lines().empty() ? 0 : 1;
}
