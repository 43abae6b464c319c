// The process is killed at random moments of playing, saving and starting.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "game/data/SaveDataManager.h"
#include "game/shell/Main.h"
#include "runtime/storage/Database.h"
#include "runtime/storage/Files.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace tovra {
namespace {

using namespace std::chrono_literals;

#ifdef __SANITIZE_ADDRESS__
constexpr int kKills =
    10;  // each takes several times as long, and the moments are the release build's concern
#else
constexpr int kKills = 200;
#endif
constexpr int kClears = 4;

/// Prints one line for each clear, once that has been written, and never ends.
std::string script() {
  std::string lines = "puzzle 1\ntap mc_client1HitArea\ntalk\n";
  for (int stageNo = 1; stageNo <= kClears; ++stageNo) {
    const std::string number = std::to_string(stageNo);
    lines += "progress " + number + "\nsaved stageStats[" + number + "]\n";
    lines += stageNo % 2 == 0 ? "restart\nwait 48\n" : "stage 2\nleave\n";
  }
  return lines + "wait 999999999\n";
}

class KillTest : public test::GameTest {
 protected:
  std::string command() const {
    return test::program("tovra-drive") + " --save-dir " + config.storageDir + " " + scripts.path() +
           "/script";
  }
  void expectWhole(const std::string& name) {
    if (!rt::files::exists(savePath(name))) return;
    rt::Database file(savePath(name), rt::Database::Mode::ReadOnly);
    EXPECT_EQ(file.execute("PRAGMA integrity_check").at(0).text("integrity_check"), "ok") << name;
  }
  rt::TempFolder scripts;
};

TEST_F(KillTest, TheSaveOpensWholeAndKeepsEveryClearThatWasWritten) {
  ASSERT_TRUE(rt::files::write(scripts.path() + "/script", script()));
  std::mt19937 random(1);
  for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
    std::filesystem::remove_all(config.storageDir);
    std::filesystem::create_directory(config.storageDir);
    test::Process player(command());
    const auto clears = [&] { return std::ranges::count(player.output(), '\n'); };
    // Counted from a clear rather than from the launch, the moments spread as widely on a busy machine.
    for (int waited = 0; clears() < kill % kClears && waited < 60'000; ++waited)
      std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(1us * (random() % 150'000));
    ASSERT_EQ(player.kill(), -1) << player.output();
    const auto written = clears();
    SCOPED_TRACE("killed after " + std::to_string(written) + " clears");

    launch();
    play("until TitleScene 100\n wait 48\n expect !SaveErrorPanel");
    EXPECT_GE(game().saveDataManager->stageClearNumMax(), written);
    stop();
    expectWhole("tovraDB.db");
    expectWhole("tovraDB_BACKUP.db");
  }
}

}  // namespace
}  // namespace tovra
