/*
 * Drives locks, a box and a stage scene step by step and checks in which step their notify flags
 * change. PuzzleTest places each object on the running game's stage from a small markup sketch,
 * and the tests then call play_loop by hand, so the timings are exact step counts. Presses go
 * straight to the handler that Exposed makes public, or through tap for the item areas. The tests
 * call checkPrearrangedItems or checkAllSetMC before they use an object's clips.
 */
#include <algorithm>

#include "game/puzzle/Stage.h"
#include "runtime/display/Layout.h"
#include "runtime/library/Library.h"
#include "support/GameTest.h"

namespace tovra {
namespace {

TOVRA_DIAL(GIMMIC_TEST, "TEST", 1, 4);

/// Opens a lock's handlers to the test, which presses between steps as the tap manager would.
template <class Form>
struct Exposed : Form {
  Exposed(const rt::Layout& layout, typename Form::Setup setup) : Form(layout, std::move(setup)) {}
  using Form::onButton;
};

class PuzzleTest : public test::GameTest {
 protected:
  void SetUp() override {
    launch();
    play("until TitleScene");
  }

  template <class T, class... Args>
  T& place(const std::string& markup, Args&&... args) {
    return stage().addChild(
        std::make_shared<T>(*app().library().sketch(markup), std::forward<Args>(args)...));
  }

  template <class Form>
  Exposed<Form>& lock(typename Form::Setup setup) {
    auto& view = place<Exposed<Form>>(R"(<g name="dial1" as="GIMMIC_TEST"/>
        <rect for="n=1..3" name="key$n" x="${n*100}" width="80" height="80"/>)",
                                      std::move(setup));
    view.checkPrearrangedItems();
    return view;
  }

  /// The number of the first step after which `done` holds.
  static int stepsUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    // The check runs after the step, so 1 means that the first step was enough. After 499 steps
    // the result is -1, which fails against the expected counts instead of looping forever.
    for (int count = 1; count < 500; ++count) {
      step();
      if (done()) return count;
    }
    return -1;
  }
};

TEST_F(PuzzleTest, ADialLockRefusesAnAnswerThatIsSpunPast) {
  using enum DialLock::Guard;
  // The dial runs from 1 to 4. Under AfterStep a second press 3 or 5 steps after the first delays
  // the solution to 12 steps after that press (103 to 115, 105 to 117), while a gap of 6 solves at
  // once. Under BeforeStep two presses solve at once, but three in quick succession wait until
  // 116.
  const struct {
    DialLock::Guard guard;
    std::vector<int> taps;
    int solvedAt;
  } cases[] = {
      {AfterStep, {100, 103}, 115},  {AfterStep, {100, 106}, 106},      {AfterStep, {100, 105}, 117},
      {BeforeStep, {100, 103}, 103}, {BeforeStep, {97, 100, 103}, 116}, {None, {97, 100, 103}, 103},
      {None, {1, 2, 3, 4}, 4},  // round to the lowest value again
  };
  for (const auto& [guard, taps, solvedAt] : cases) {
    // The answer is where the presses leave a dial that starts at 1: two give 3, three give 4, and
    // four come round to 1.
    const int answer = std::ssize(taps) % 4 + 1;
    auto& view = lock<DialLock>({.dials = "dial#", .answer = {answer}, .guard = guard, .buttons = {"key#"}});
    int step = 0;
    const auto tapAndStep = [&] {
      if (std::ranges::count(taps, ++step)) view.onButton(1);
      view.play_loop();
    };
    EXPECT_EQ(stepsUntil(tapAndStep, [&] { return view.notifyParentClearFlg; }), solvedAt);
  }
}

TEST_F(PuzzleTest, APressBeyondTheSequenceIsIgnored) {
  auto& view = lock<PressSequence>({.answer = {2, 1}, .buttons = {"key#"}, .opens = Opens::InnerBox});
  view.onButton(2);
  view.play_loop();
  view.onButton(1);
  // The two presses before already match the answer 2, 1. This one comes before play_loop has
  // reported the success and must not turn it into a failure.
  view.onButton(2);
  view.play_loop();
  EXPECT_EQ(view.notifyParentClearFlg, 1);
  EXPECT_EQ(view.notifyParentNotClearFlg, 1);
  EXPECT_EQ(view.notifyParentFalseAnim, 0);
}

TEST_F(PuzzleTest, OrderedButtonsStayDownUntilAWrongOrderFreesThem) {
  auto& view = lock<OrderedButtons>({.answer = {3, 1, 2}, .buttons = {"key#"}, .wrongTalk = 2});
  // Key 1 counts once although it is pressed twice, or three presses would already fill the answer
  // and be judged wrong. Key 3 then completes 1, 2, 3, which is not 3, 1, 2.
  for (const int key : {1, 1, 2}) view.onButton(key);
  view.play_loop();
  EXPECT_FALSE(view.clip("key1").inputEnabled());
  EXPECT_EQ(view.notifyParentFalseAnim, 0);
  view.onButton(3);
  view.play_loop();
  EXPECT_EQ(view.notifyParentFalseAnim, 1);
  EXPECT_EQ(view.notifyParentTalkFlg, 2);
  EXPECT_TRUE(view.clip("key1").inputEnabled());
}

TEST_F(PuzzleTest, ABoxShowsItsFragmentUnlessTheLockWasAnInnerOne) {
  // An inner lock ends the effect after 24 steps; otherwise it takes 24 + 24 + 20 + 36 = 104 and
  // the fragment appears.
  for (const auto& [inner, steps] : {std::pair{0, 24 + 24 + 20 + 36}, {1, 24}}) {
    auto& view = place<KAKUDAI_BASE>(R"(<g name="mc_close"/><g name="mc_open"/><g name="mc_kakera"/>)");
    view.checkPrearrangedItems();
    view.dispReset();
    view.notifyParentNotClearFlg = inner;
    view.hakoOpen();
    EXPECT_EQ(stepsUntil([&] { view.play_loop(); }, [&] { return view.notifyParentClearEffectEndFlg; }),
              steps);
    EXPECT_TRUE(view.clip("mc_open").visible());
    EXPECT_EQ(view.clip("mc_kakera").visible(), !inner);
  }
}

struct PickUpStage : STAGE_BASE {
  using STAGE_BASE::STAGE_BASE;
  Phases phases() const override { return {.story = {.client1 = 1}, .puzzle = {.items = {1, 2}}}; }
};

TEST_F(PuzzleTest, AnItemTappedDuringTheStoryOrOnTheHeelsOfAnotherIsNotLost) {
  auto& scene = place<PickUpStage>(
      R"(<rect for="n=1..2" area="mc_item${n}GetArea" y="${n*300}" width="99" height="99"/>)");
  rt::Clip& area = scene.clip("mc_item1GetArea");
  scene.checkAllSetMC();
  scene.scenario1Deployment();
  frames(48);
  stage().bringToFront(scene);
  tap(area);
  scene.play_loop();
  EXPECT_TRUE(area.visible());
  EXPECT_EQ(scene.notifyParentItemGetFlg, 0);

  scene.scenarioNazotokiDeployment();
  tap(area);
  // Both taps come before the next play_loop, which takes the first item and leaves the second in
  // place.
  tap(scene.clip("mc_item2GetArea"));
  scene.play_loop();
  EXPECT_FALSE(area.visible());
  EXPECT_TRUE(scene.clip("mc_item2GetArea").visible());
  EXPECT_EQ(scene.notifyParentItemGetFlg, 1);
}

TEST_F(PuzzleTest, AChangeOfPoseHoldsTheConversationUntilItHasSettled) {
  // The last two cases settle in the first step, because 1_1 is already showing and the markup has
  // no clip for 7_2.
  const std::pair<std::function<void(STAGE_BASE&)>, int> cases[] = {
      {[](STAGE_BASE& scene) { scene.clientFadeDisp("1_2"); }, 34 + 24},
      {[](STAGE_BASE& scene) { scene.clientFadeDelayDisp("1_2"); }, 20 + 24 + 20 + 24},
      {[](STAGE_BASE& scene) { scene.startClientExit(); }, 20 + 36},
      {[](STAGE_BASE& scene) { scene.clientFadeDisp("1_1"); }, 1},
      {[](STAGE_BASE& scene) { scene.clientFadeDisp("7_2"); }, 1},
  };
  for (const auto& [change, steps] : cases) {
    auto& scene = place<PickUpStage>(R"(<g name="mc_client1_1"/><g name="mc_client1_2"/>)");
    scene.checkAllSetMC();
    scene.scenario1Deployment();
    change(scene);
    bool busy = false;
    const auto settled = [&] { return !busy && !scene.clientDelayFlg() && !scene.clientExitFlg(); };
    EXPECT_EQ(stepsUntil([&] { busy = scene.play_loop(); }, settled), steps);
    EXPECT_EQ(scene.clip("mc_client1_1").visible(), steps == 1);
  }
}

}  // namespace
}  // namespace tovra
