// tovra-drive: the game with no window, played from a script.
#include <iostream>

#include "drive/Driver.h"
#include "game/Launch.h"
#include "host/Options.h"
#include "host/SaveFolder.h"
#include "host/Setup.h"
#include "runtime/App.h"
#include "runtime/Simulation.h"
#include "runtime/storage/Storage.h"
#include "runtime/storage/TempFolder.h"

namespace tovra::drive {
namespace {

int play(const host::Options& options) {
  // Declared first so that it is destroyed last, after the simulation that may be saving in it.
  const rt::TempFolder fresh;
  const host::SaveFolder save(options.saveDir.empty() ? fresh.path() : options.saveDir);
  rt::Simulation simulation(host::configFor(options, save.path()), launch);

  using enum Driver::Missing;
  Driver driver(simulation, options.allowMissing ? Allowed : Fails);
  // Set before the script runs, since words print through it. endl flushes, so each line comes out
  // at once even into a pipe.
  driver.print = [](const std::string& line) { std::cout << line << std::endl; };
  if (options.script.empty()) {
    driver.runScript(std::cin, "stdin");
  } else {
    driver.runFile(options.script);
  }
  // The exit code is dereferenced unchecked, so the game must have been closed before it is read.
  simulation.app().close();
  return *simulation.app().exitCode();
}

}  // namespace
}  // namespace tovra::drive

int main(int argc, char** argv) {
  return tovra::host::runProgram(tovra::host::Program::Driver, {argv + 1, argv + argc}, tovra::drive::play);
}
