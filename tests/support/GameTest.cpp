/*
 * Starts the real game for a test and runs driver scripts on it, giving back each line that they
 * print.
 */
#include "support/GameTest.h"

#include "game/Launch.h"

namespace tovra::test {

void GameTest::launch() {
  onLaunch = tovra::launch;
  start();
}

std::string GameTest::play(std::string_view script) {
  std::string printed;
  drive::Driver player = driver();
  player.print = [&](const std::string& line) { printed += line + "\n"; };
  player.runScript(script, "play");
  return printed;
}

}  // namespace tovra::test
