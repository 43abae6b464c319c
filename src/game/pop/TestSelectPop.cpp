/*
 * Lists the stages in a scrolling column and opens a dialog for the row that is tapped. A row
 * merely notes its own number; `play_loop` collects it, and `choose` resets the save data for that
 * stage and fills in the dialog. The dialog's buttons then start the game scene, two of them after
 * setting a skip flag in `Pro`.
 */
#include "game/pop/TestSelectPop.h"

#include <cmath>
#include <utility>

#include "game/data/SaveDataManager.h"
#include "game/data/Tables.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"
#include "game/shell/SceneController.h"
#include "game/shell/Shortcuts.h"
#include "game/toolkit/MyScroll.h"
#include "game/toolkit/MyUtil.h"
#include "runtime/App.h"
#include "runtime/text/TextField.h"

namespace tovra {
namespace {

constexpr double kFirstRowY = 35, kRowPitch = 80;
/// By step. A stage that is being played keeps the text that it had.
constexpr const char* kStepTexts[] = {"未解放", "解放演出待ち",   "解放済み",
                                      nullptr,  "クリア演出待ち", "クリア済み"};

}  // namespace

RT_CLIP_CLASS(TestSelectListMC);
RT_CLIP_CLASS(TestSelectPop);

void TestSelectListMC::setList(int number) {
  stageNo = number;
  field("txt_no").setText(MyUtil::formatZero(stageNo, 2));
  field("txt_stat").setText("----");
  makeButton(*this, [this] { notifyParentDetailOpen = stageNo; });
}

void TestSelectListMC::changeWaku(bool ahead) {
  clip("mc_waku").gotoAndStop(ahead ? 1 : 2);
  // The step is used as an index, so the table's order must follow StageStep. A null entry or a
  // step past the table's end leaves the text alone.
  const auto step = static_cast<std::size_t>(game().saveDataManager->getStageStat(stageNo));
  if (step < std::size(kStepTexts) && kStepTexts[step]) field("txt_stat").setText(kStepTexts[step]);
}

TestSelectPop::TestSelectPop(const rt::Layout& layout) : BasePop(layout) {
  setX(0);
  // The rows must be in the container before `checkMySize` measures it.
  createRows();
  for (int code : {BUTTON_SKIP_1, BUTTON_SKIP_2, BUTTON_SKIP_3})
    addButton(dialog.clip("button_skip_" + std::to_string(code)), code);

  container.setMask(&clip("mc_mask"));
  scroll = std::make_unique<MyScroll>(container);
  scroll->checkMySize();
  scroll->_start();
  scroll->play_loop();

  // Each listener writes through a reference to `press` or `release`, so it must not run once the
  // pop-up is gone. The points are in stage coordinates, which the scrolling of the list does not
  // shift.
  const auto record = [](Touch& touch) {
    return [&touch](const rt::PointerEvent& event) { touch = {event.stage, rt::app().uptime()}; };
  };
  main.myClickManager->addEventListenerDownUp(*this, record(press), record(release));
  addTap(clip("mc_haikei"), BUTTON_CLOSE);
}

TestSelectPop::~TestSelectPop() = default;

void TestSelectPop::createRows() {
  for (int stageNo = 1; stageNo <= Pro::STAGE_MAX; ++stageNo) {
    TestSelectListMC& row = container.addChild(rt::make<TestSelectListMC>("TestSelectListMC"));
    row.setName("mc_row" + std::to_string(stageNo));
    // Row 1 stands at 35, row 2 at 115 and row 3 at 195.
    row.setY(kFirstRowY + (stageNo - 1) * kRowPitch);
    row.setList(stageNo);
    listLetters.push_back(&row);
  }
}

void TestSelectPop::popOpen() {
  dialog.hide();
  show();
}

void TestSelectPop::play_loop() {
  const int button = takeButton();
  scroll->play_loop();
  // A row tap takes precedence over a button that came in the same frame.
  if (takeRowTap() || !button) return;
  if (button == BUTTON_CLOSE) return hide();
  // BUTTON_SKIP_1 sets neither flag and goes straight to the scene.
  if (button == BUTTON_SKIP_2) main.pro->storySkipFlg = 1;
  if (button == BUTTON_SKIP_3) main.pro->gimicSkipFlg = 1;
  main.sceneController->toScene(SceneClass::GameScene);
}

bool TestSelectPop::takeRowTap() {
  for (TestSelectListMC* row : listLetters) {
    // Stage numbers start at 1, so 0 can mean that the row was not tapped. The exchange makes each
    // tap count once.
    if (!std::exchange(row->notifyParentDetailOpen, 0)) continue;
    dialog.show();
    if (!wasDrag()) choose(row->stageNo);
    return true;
  }
  return false;
}

// Any one sign is enough: the list still moving, the finger gone too far, or the press held too
// long. From (100, 200) to (103, 204) the way is 5. Reaching a limit exactly counts as a drag.
bool TestSelectPop::wasDrag() const {
  const double way = std::hypot(release.point.x - press.point.x, release.point.y - press.point.y);
  return scroll->isMoving() || way >= MOVE_LENGTH || release.time - press.time >= TIME_LENGTH;
}

void TestSelectPop::choose(int stageNo) {
  dialog.field("text_no").setText(MyUtil::formatZero(stageNo, 2));
  dialog.field("text_title").setText(main.dataTable->getStageTitle(stageNo));
  dialog.clip("button_skip_3").setVisible(stageNo != Tables::TUTORIAL_STAGE_NO);
  // Has to come before the loop, because `changeWaku` reads each stage's step from the save data.
  // With stage 10 chosen, rows 10 and up get frame 1 and rows 1 to 9 get frame 2.
  main.saveDataManager->testResetData(stageNo);
  for (TestSelectListMC* row : listLetters) row->changeWaku(row->stageNo >= stageNo);
}

void TestSelectPop::remove() {
  scroll->_remove();
  container.setMask(nullptr);
  // The list holds plain pointers to rows that belong to the container, so it is emptied before
  // the base class cleans up.
  listLetters.clear();
  BasePop::remove();
}

}  // namespace tovra
