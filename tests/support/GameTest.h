// The fixture for tests of the whole game, which speak the driver's words (docs/driver.md) and look at the
// game's state in between.
//
//   using TitleTest = tovra::test::GameTest;
//   TEST_F(TitleTest, LeadsToTheMap) {
//     launch();
//     play("tap btn_start\n until MapScene");
//   }
#pragma once

#include "drive/Driver.h"
#include "support/AppTest.h"

namespace tovra::test {

class GameTest : public AppTest {
 protected:
  /// Starts the game itself. After a plain `start`, `play` works on whatever the test has put on the stage.
  void launch();

  /// Throws drive::Failure, which ends the test, if a command fails. Gives what the commands printed.
  std::string play(std::string_view script);

  /// Unlike the program, it lets missing assets pass; they are gathered in `missingAssets`.
  drive::Driver driver() { return drive::Driver(simulation(), drive::Driver::Missing::Allowed); }
};

}  // namespace tovra::test
