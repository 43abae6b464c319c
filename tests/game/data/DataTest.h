// The fixture for tests of the tables and the progress, in a game whose data files have just loaded.
#pragma once

#include <gmock/gmock.h>

#include "game/data/SaveDataManager.h"
#include "game/data/Tables.h"
#include "game/save/MySqlLite.h"
#include "game/shell/Main.h"
#include "support/GameTest.h"

namespace tovra::test {

class DataTest : public GameTest {
 protected:
  void boot() {
    launch();
    frames();
  }

  static Tables& tables() { return *game().dataTable; }
  static SaveDataManager& progress() { return *game().saveDataManager; }

  /// The stages whose number passes the test.
  template <class Test>
  static std::vector<int> stagesWhere(Test test) {
    std::vector<int> found;
    for (int stageNo = 1; stageNo <= Pro::STAGE_MAX; ++stageNo) {
      if (test(stageNo)) found.push_back(stageNo);
    }
    return found;
  }
};

}  // namespace tovra::test
