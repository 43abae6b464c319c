#include "support/GameTest.h"

#include "game/Launch.h"

namespace tovra::test {

void GameTest::launch() {
  onLaunch = tovra::launch;
  start();
}

drive::Driver& GameTest::driver() {
  if (!driver_ || &driver_->simulation() != &simulation() || !driver_->attached()) {
    driver_ = std::make_unique<drive::Driver>(simulation());
  }
  return *driver_;
}

std::string GameTest::play(std::string_view script) {
  std::string printed;
  const auto listening = driver().printed.connect([&](const std::string& line) { printed += line + "\n"; });
  driver().runScript(script, "play");
  return printed;
}

}  // namespace tovra::test
