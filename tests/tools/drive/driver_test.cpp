/*
 * Plays short driver scripts against one small scene and checks what they press, print or throw.
 * The scene is laid out so that clips cover, hide or delay each other, which gives the scripts
 * something to wait for or fail on. A listener on the stage writes the name of each pressed clip
 * to `log`, so the order of the names shows where the taps landed and when.
 */
#include <gmock/gmock.h>

#include "drive/Words.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Clip.h"
#include "runtime/storage/Files.h"
#include "support/GameTest.h"

namespace tovra::drive {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// This outlives the fixture, so a test that sets it must see it cleared again, or later taps would
// wait too.
bool busy = false;
const BusyCheck kPretended{[] { return busy; }};

class DriverTest : public test::GameTest {
 protected:
  void SetUp() override {
    onLaunch = [this] {
      room = &stage().addChild(rt::make("Room"));
      presses = stage().listen(rt::PointerPhase::Down,
                               [this](const rt::PointerEvent& event) { log += event.target->name() + " "; });
    };
    // The cat spans x 90 to 270 and y 90 to 310, so of the chest (100 to 300 each way) only the
    // strip right of x 270 is free. The coin (150 to 170) lies wholly within the cup (140 to 180)
    // and has no free point. Moving a rectangle changes what the tests below expect.
    start(R"(<g clip="Key"><rect width="40" height="40"/></g>
      <g clip="Room" frames="30" actions="30:stop">
        <g name="mc_chest" at="100 100"><rect width="200" height="200"/></g>
        <g name="mc_cat"><rect x="90" y="90" width="180" height="220"/></g>
        <g name="mc_coin"><rect x="150" y="150" width="20" height="20"/></g>
        <g name="mc_cup"><rect x="140" y="140" width="40" height="40"/></g>
        <g name="mc_ghost" hidden="1"><use name="mc_lost" href="#Key"/></g>
        <use name="mc_a" href="#Key" at="400 100"/>
        <use name="mc_b" href="#Key" at="500 100"/>
        <g name="mc_late" show="20-"><rect y="600" width="50" height="50"/></g>
        <text field="txt_code" y="800" width="300" height="40" editable="1">鍵は</text>
      </g>)");
  }

  void expectFailure(const std::string& script, const std::string& message) {
    EXPECT_THAT([&] { play(script); }, ThrowsMessage<Failure>(HasSubstr(message))) << script;
  }

  rt::Clip* room = nullptr;
  rt::Connection presses;
  std::string log;
};

TEST_F(DriverTest, TapWaitsForItsTargetAndFindsAnUncoveredPoint) {
  play("tap mc_late");
  // The clip shows from frame 20; one more frame and the pause after a gesture pass before the
  // script ends.
  EXPECT_EQ(room->currentFrame(), 20 + 1 + Driver::kAfterGesture);
  play(
      "tap Room/mc_chest  # its middle is under the cat\n\ntap Key[1]\ntap Key\ntap mc_a@110,10\ntap "
      "200,280");
  // `Key[1]` is mc_a and a bare `Key` is mc_b. The offset 110,10 from mc_a at 400,100 gives
  // 510,110, which is inside mc_b. The bare point 200,280 lies on both chest and cat, and the cat
  // takes it.
  EXPECT_EQ(log, "mc_late mc_chest mc_a mc_b mc_b mc_cat ");

  log.clear();
  busy = true;
  rt::Timer calm;
  calm.start(5000, [&] {
    busy = false;
    log += "calm ";
  });
  // "calm" comes before the press only if the tap was held back until the timer cleared `busy`.
  play("tap mc_a");
  EXPECT_EQ(log, "calm mc_a ");
}

TEST_F(DriverTest, AFailureNamesItsLineAndItsReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"wait 1\n# note\ndance", "play:3: dance\n  unknown word"},
      {"tap mc_coin", "goes to Room/mc_cup"},
      {"tap mc_lost", "mc_lost is not shown"},
      {"tap Room//mc_a", "not a target"},
      {"tap 1,x", "not a number"},
      {"tap", "usage: tap TARGET"},
      {"wait 1 2", "usage: wait"},
      {"wait -1", "not a count"},
      {"release", "nothing is pressed"},
      {"type a", "no field has the focus"},
      {"until !mc_cat 5", "gave up waiting for mc_cat to go"},
      {"expect mc_cat/mc_a", "is not shown"},
      {"expect !Key", "Key is shown"},
      {"expect-text 扉", "the texts are: 鍵は"},
      {"expect-text 鍵 mc_cat", "the texts are"},
      {"expect-sound BELL", "no sound has started"},
      {"shot /nowhere/a.png", "cannot write"},
      {"back\nwait 1", "the app has exited"},
  };
  for (const auto& [script, message] : cases) expectFailure(script, message);
  // The app has exited by now. After a restart the room is back before frame 20, so mc_late is
  // hidden at first and then appears.
  play("restart\nexpect !mc_late\nuntil mc_late");
}

TEST_F(DriverTest, DragsTypesAndReports) {
  std::vector<double> path;
  const auto moves =
      stage().listen(rt::PointerPhase::Move, [&](const auto& event) { path.push_back(event.stage.x); });
  play("drag mc_a mc_b 4");
  // The drag runs between the middles, from 420 to 520, so four steps are 25 apart; the starting
  // point is not reported as a move.
  EXPECT_THAT(path, ::testing::ElementsAre(445, 470, 495, 520));

  // The tap gives the field the focus that `type` needs. The quotes keep the space and stop `#`
  // from starting a comment, and the typed text lands after what the field already holds.
  EXPECT_EQ(play("tap txt_code\ntype \"7 #1\"\nexpect-text !扉\ntexts"), "鍵は7 #1\n");
  EXPECT_EQ(play("tree mc_b"), "mc_b = Key  500,100 40x40\n");
  EXPECT_THAT(play("tree"), ::testing::Not(HasSubstr("mc_lost")));
}

TEST_F(DriverTest, HearsSoundsAndFailsOnAMissingOne) {
  for (const char* name : {"BELL", "GONG"}) app().audio().play(name).reset();
  // A sound that was expected is used up, so BELL no longer counts on the second line. `sounds`
  // also empties the list, so the second one prints nothing.
  EXPECT_EQ(play("expect-sound BELL\nexpect-sound !BELL\nsounds\nsounds"), "GONG\n");
  // `play` let the same missing sounds pass, but a driver used directly fails even on a script
  // that only waits.
  EXPECT_THAT([&] { Driver(simulation()).runScript("wait 1", "strict"); },
              ThrowsMessage<Failure>(HasSubstr("strict:1: wait 1\n  missing sound BELL")));
}

TEST_F(DriverTest, IncludesFromTheScriptsFolderButNeverItself) {
  // The inner name is found beside the outer script, whatever the working folder, and the `./`
  // does not hide that the file is the same one. Two presses in the log show that the first line
  // ran before the second failed.
  ASSERT_TRUE(rt::files::write(savePath("outer.txt"), "repeat 2 include inner.txt\r\ninclude ./outer.txt"));
  ASSERT_TRUE(rt::files::write(savePath("inner.txt"), "tap mc_a"));
  expectFailure("include " + savePath("outer.txt"), "outer.txt includes itself");
  EXPECT_EQ(log, "mc_a mc_a ");
}

}  // namespace
}  // namespace tovra::drive
