/*
 * Builds a game in which nine stages are replaced by one plain stage, so that tests meet the real
 * play screen with a story of their own. The stage table gets new tags, the scenario table is
 * written from the test's rows, and `kArt` supplies the clips that go with those tags. Both tables
 * are shipped before the start; after it, the helpers reach the running scene through the scene
 * controller.
 */
#include "PlayTest.h"

#include <sstream>

#include "game/Launch.h"
#include "game/puzzle/STAGE_BASE.h"
#include "game/scene/play/ItemWakuManager.h"
#include "game/shell/SceneController.h"
#include "runtime/storage/Files.h"

namespace tovra::test {
namespace {

// The same numbers stand in the `s=` list of `kArt`, so a stage added here needs its clip there.
constexpr int kBareStages[] = {3, 4, 47, 48, 49, 50, 51, 52, 53};

// Zoom views, items and pictures exist under the tag of stage 3 alone. The areas for items 4 and 5
// lie on the same spot, so the item, not the position, decides what a drop there does.
constexpr char kArt[] = R"(
  <g for="s=3,4,47,48,49,50,51,52,53" clip="STAGE_BARE$s" as="BareStage">
    <rect y="-75" width="640" height="1270" fill="#55508A"/>
    <rect name="mc_client1_1" x="400" y="400" width="80" height="300"/>
    <rect name="mc_client1_2" x="500" y="400" width="80" height="300"/>
    <rect area="mc_client1HitArea" x="400" y="400" width="80" height="300"/>
    <rect for="n=1..2" area="mc_kakudai${n}HitArea" x="${n*100}" y="600" width="80" height="80"/>
    <rect area="mc_kakeraHitArea" x="300" y="600" width="80" height="80"/>
    <rect for="n=4..5" area="mc_swipeItem${n}HitArea" x="100" y="400" width="80" height="80"/>
  </g>
  <g for="n=1..2" clip="KAKUDAI_BARE3_$n" as="KAKUDAI_BASE">
    <rect width="560" height="560" fill="#CDB9A0"/>
    <rect if="$n=1" area="mc_swipeItem3HitArea" width="560" height="560"/>
  </g>
  <g for="n=1..10" clip="ITEM_BARE3_$n" as="ITEM_BASE">
    <g name="mc_Item">
      <rect x="-150" y="-150" width="300" height="300"/>
      <rect if="$n=1" for="taken=1,6" area="mc_swipeItem${taken}HitArea" x="-150" y="-150" width="300" height="300"/>
    </g>
  </g>
  <g for="n,w,h=1 64 64, 2 65 40, 3 130 100, 4 200 80" picture="BMP_ITEM_BARE3_$n" box="0 0 $w $h">
    <rect width="$w" height="$h"/>
  </g>
  <g picture="BMP_ITEM_BARE3_1_2" box="0 0 30 20"><rect width="30" height="20"/></g>)";

class BareStage : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  void checkAllSetMC() override {
    STAGE_BASE::checkAllSetMC();
    game().pro->setMergeItemVec(8, 2, 7);
    kakeraHitAreaMC->show();
  }
  bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) override {
    const bool hit = STAGE_BASE::isHitTestItemObject(itemNo, obj);
    // Assigned at each call, so a miss or another item takes the signal back; item 4 can hit
    // without solving the stage.
    notifyParentItemUseClear = hit && itemNo == 5;
    return hit;
  }
  void lastKakeraAnimStart() override { game().pro->LAST_SCENARIO_FLG = 1; }

 private:
  Phases phases() const override {
    return {.story = {.client1 = 1}, .puzzle = {.client1 = 1, .talks = {Client1}, .zooms = {1, 2}}};
  }
};
RT_CLIP_CLASS(BareStage);

std::string bareTag(int stageNo) { return "BARE" + std::to_string(stageNo); }

std::string withBareTags(std::string stageTable) {
  for (const int stageNo : kBareStages) {
    // The line break and the tab keep stage 3 from matching 13 or 30. The column after them is
    // replaced up to its tab, so the row of stage 3 then reads BARE3 there.
    const std::string lineStart = "\n" + std::to_string(stageNo) + "\t";
    const auto tag = stageTable.find(lineStart) + lineStart.size();
    stageTable.replace(tag, stageTable.find('\t', tag) - tag, bareTag(stageNo));
  }
  return stageTable;
}

std::string scenarioTable(std::string_view story) {
  std::string heads = "no", tags = "no", rows;
  for (const int stageNo : kBareStages) {
    heads += "\t-\t-\t-";
    tags += "\t" + bareTag(stageNo) + "\t-\t-";
  }
  // The added "+" row closes the table, so even an empty story gives one row. `std::ws` drops
  // indentation and blank lines, which lets tests write a story as an indented raw string.
  std::istringstream lines(std::string(story) + "\n+");
  for (std::string line; std::getline(lines >> std::ws, line);) {
    // A row needs three columns, so a bare "end" becomes "end|+|+". It is then repeated for each
    // stage: nine stages give 27 columns after the first.
    if (line.find('|') == std::string::npos) line += "|+|+";
    std::ranges::replace(line, '|', '\t');
    rows += "\n0";
    for (std::size_t i = 0; i < std::size(kBareStages); ++i) rows += "\t" + line;
  }
  return heads + "\n" + tags + rows + "\n";
}

}  // namespace

void PlayTest::launchWith(std::string_view story) {
  const std::string stageTable = "textfile/stageData.txt";
  // The installed table is the base, so the other stages keep their tags; `value` throws if it
  // cannot be read.
  ship(stageTable, withBareTags(rt::files::read(rt::findInstallDir() + "/" + stageTable).value()));
  ship("textfile/scenarioData.txt", scenarioTable(story));
  onLaunch = tovra::launch;
  startWithMore(kArt);
}

void PlayTest::enterPuzzle(std::string_view story) {
  launchWith(story);
  play("puzzle 3");
}

GameScene& PlayTest::scene() {
  // The cast gives null for another scene as well as for none, so a test stops with a message
  // instead of a crash.
  auto* running = dynamic_cast<GameScene*>(game().sceneController->getStartScene());
  if (!running) throw std::runtime_error("the game scene is not running");
  return *running;
}

void PlayTest::give(const Items& items) {
  for (const int item : items) scene().screen().slots.itemSet(item);
}

PlayTest::Items PlayTest::slots() {
  Items items;
  for (int n = 1; n <= Pro::ITEM_WAKU_MAX; ++n) items.push_back(scene().screen().slots.slot(n).itemNo());
  return items;
}

int PlayTest::framesUntil(SceneStat state) {
  // The count goes up at each check from -1, so a state that holds at the first check gives 0.
  // `scene` is asked anew each time and throws if the game scene has been left.
  int count = -1;
  return runUntil([&] { return ++count, scene().sceneStat() == state; }) ? count : -1;
}

}  // namespace tovra::test
