/*
 * Runs a stage's scene. Taps and drops are latched between frames, and `play_loop` turns them into
 * `notifyParent` reports. Each deployment picks a phase from the table, and `deploy` clears the
 * scene before it shows what that phase names. Notes share one timer and replace one another;
 * `liftAsides` moves the numbered ones to another layer, `followAsides` keeps them aligned with
 * the scene, and `remove` puts them back. `checkAllSetMC` binds the handlers and hides the areas,
 * so it must run before the first deployment.
 */
#include "game/puzzle/STAGE_BASE.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "game/data/Pro.h"
#include "game/data/SaveDataManager.h"
#include "game/data/Tables.h"
#include "game/puzzle/Numbered.h"
#include "game/puzzle/ShineHintManager.h"
#include "game/shell/Main.h"
#include "game/toolkit/Tutility.h"
#include "runtime/core/AssetError.h"
#include "runtime/core/Numbers.h"

namespace tovra {
namespace {

// Reads up to the first underscore, or the whole text without one: "2_5" gives 2 and "3" gives 3.
// The host's fades rely on the second form.
int firstNumber(std::string_view text) { return rt::toInt(text.substr(0, text.find('_'))); }

/// Applies a fade to "<client>_<pose>"; anything else is ignored.
void fadeClient(StagePoses& poses, void (StagePoses::*fade)(Character, int), std::string_view text) {
  // "2_5" applies the fade to client 2 and pose 5. The client is checked before the cast to
  // `Character`; the pose number is passed on unchecked.
  const int client = firstNumber(text);
  const auto split = text.find('_');
  if (split == std::string_view::npos || client < 1 || client > Pro::MC_CLIENT_MAX) return;
  (poses.*fade)(static_cast<Character>(client), firstNumber(text.substr(split + 1)));
}

}  // namespace

RT_CLIP_CLASS(STAGE_BASE);

STAGE_BASE::STAGE_BASE(const rt::Layout& layout) : Clip(layout) {
  pro().resetMergeItemVec();
  // A note past the last that the stage keeps would stay on show for good.
  if (findChild(numbered("mc_aside#", kSceneNotes + 1)))
    throw rt::AssetError(libraryName() + " has more notes than a stage keeps");
}

void STAGE_BASE::checkAllSetMC() {
  if (rt::Clip* pose = findClip("mc_host3")) pose->gotoAndStop(1);
  if (kakeraMC) kakeraMC->gotoAndStop(1);
  kakudaiHitAreas.each([this](int no, rt::Clip& area) {
    onKeyedTap(area, no, [this, no] {
      // One slot holds the zoom tap, so a second tap before the next step replaces the first.
      kakudaiFlg = no;
      playSE("SE_BUTTON");
    });
  });
  itemSwipeHitAreas.setAllVisible(false);
  bindTalker(Client1, BUTTON_CLIENT1_TAP);
  bindTalker(Client2, BUTTON_CLIENT2_TAP);
  bindTalker(Host, BUTTON_HOST_TAP);
  shineHintAreas.each([](int, rt::Clip& marker) {
    marker.setChildInputEnabled(false);
    marker.show();
  });
  if (kakeraHitAreaMC) {
    onKeyedTap(*kakeraHitAreaMC, 0, [this] { onKakeraTap(); });
    kakeraHitAreaMC->hide();
  }
  itemGetAreas.each([this](int no, rt::Clip& area) {
    // Outside the puzzle nobody would take the report, and a second tap would overwrite one that is still
    // unread. Either way an item would be lost with its area.
    onKeyedTap(area, no, [this, no] {
      if (inPuzzle() && !itemGetNo && !notifyParentItemGetFlg) onItemGet(no);
    });
  });
  if (darkMask_) darkMask_->setChildInputEnabled(false);
  if (darkMask_) Tutility::hideAndRewind(*darkMask_);
  asides.setAllVisible(false);
  // A note lies over the scene's tap areas. Over a pop-up a tap on it puts it away and goes no further; over
  // the room the scene puts it away before the press finds its target.
  asides.each([this](int, rt::Clip& note) {
    if (note.parent()) note.parent()->bringToFront(note);
    onTap(note, [this] { asideHide(); });
  });
  asideHitAreas.setAllVisible(false);
  asideHitAreas.each([this](int no, rt::Clip& area) {
    onKeyedTap(area, no, [this, no] {
      if (inPuzzle()) aside(no);
    });
  });
}

namespace {
constexpr int kAsideFrames = 120;
}  // namespace

void STAGE_BASE::aside(int no) {
  asideHide();
  asides.setVisible(no, true);
  asideFrames_ = kAsideFrames;
  // Counts the notes raised, so that `refuseDrop` and `answerRefusal` can tell that a new one has
  // appeared even if it is already hidden again.
  ++asidesShown_;
}

void STAGE_BASE::asideHide() {
  asides.setAllVisible(false);
  for (rt::Clip* own : ownNotes()) tovra::setVisible(own, false);
  // Clearing the wait too means that putting a note away, or raising another, calls off a refusal
  // that was still to come.
  asideFrames_ = refusalWait_ = 0;
}

// Shows one of the stage's own notes on the same timer as the numbered asides. A null note, or a
// call outside the puzzle, leaves the note on show untouched.
void STAGE_BASE::ownNote(rt::Clip* note) {
  if (!note || !inPuzzle()) return;
  asideHide();
  note->show();
  asideFrames_ = kAsideFrames;
}

void STAGE_BASE::refuseDrop(int itemNo, const rt::DisplayObject& obj) {
  const auto heldOutTo = [&obj](const rt::Clip* area) {
    return area && area->onShow() && droppedOn(area, obj);
  };
  // Taken before `missedDrop`, which may raise a note of its own. If the count goes from 4 to 5
  // there, `asidesAtRefusal_` still holds 4, and `answerRefusal` sees that the drop has been
  // answered.
  const int shown = asidesShown_;
  missedDrop(itemNo, obj);
  const std::vector<int> people = peopleAsides();
  const bool toAPerson = std::ranges::any_of(people, [&](int no) { return heldOutTo(asideHitAreas[no]); });
  const bool toHerself = herselfAside() && heldOutTo(asideHitAreas[herselfAside()]);
  // A drop on the area given by `herselfAside` gets its own note, even where that area overlaps
  // another person's. A number of 0 means that there is no such area.
  pendingRefusal_ = toHerself ? selfDrop_ : refusal_;
  if (pendingRefusal_ && inPuzzle() &&
      (heldOutTo(talker(Client1).area) || heldOutTo(talker(Client2).area) || toAPerson || toHerself)) {
    // The note is not shown at once: the wait gives a talk, a zoom or another note the chance to
    // answer the drop first.
    refusalWait_ = kRefusalWait;
    asidesAtRefusal_ = shown;
  }
}

void STAGE_BASE::liftAsides(rt::Clip& layer) {
  refusal_ = layer.findClip("mc_refusedDrop");
  slotDrop_ = layer.findClip("mc_slotDrop");
  outsideDrop_ = layer.findClip("mc_outsideDrop");
  selfDrop_ = layer.findClip("mc_selfDrop");
  for (rt::Clip* own : ownNotes()) tovra::setVisible(own, false);
  // One resting height, the refusal's, serves all of the stage's own notes.
  if (refusal_) ownNoteY_ = refusal_->y();
  asides.each([this, &layer](int, rt::Clip& note) {
    rt::Container* home = note.parent();
    if (!home) return;
    auto holder = std::make_shared<rt::Container>();
    layer.addChild(holder);
    // The index is the one at the moment of lifting. Of two notes at 5 and 6, the first leaves
    // from 5, the second moves down and leaves from 5 as well. `remove` therefore has to go
    // backwards: the second returns to 5, then the first pushes it up to 6.
    lifted_.push_back({home, home->childIndex(note), holder});
    holder->addChild(note.shared_from_this());
  });
  followAsides(false);
}

// Sets positions afresh from the resting heights and the scene's present place, so repeated calls
// do not add up.
void STAGE_BASE::followAsides(bool underAPop) {
  // A note at the foot of the scene would cover a pop-up's back button: over a pop-up it drops below it.
  const double drop = underAPop ? kNoteDropUnderAPop : 0;
  for (rt::Clip* own : ownNotes()) {
    if (own) own->setY(ownNoteY_ + drop);
  }
  for (const LiftedAside& lifted : lifted_) {
    rt::Container& holder = *lifted.holder;
    const rt::Container& layer = *holder.parent();
    // Mapping the home's origin and its two unit points into the layer gives the offset and scale
    // that the note had inside the scene.
    const rt::Point origin = layer.globalToLocal(lifted.home->localToGlobal({0, 0}));
    const rt::Point unitX = layer.globalToLocal(lifted.home->localToGlobal({1, 0}));
    const rt::Point unitY = layer.globalToLocal(lifted.home->localToGlobal({0, 1}));
    const double y = holder.children().front()->y();
    // A note above the foot of the scene stays put. One below it moves down by `drop` at most, and
    // not past `kLowestNote`; with a `drop` of 0 the clamp gives 0.
    const double lowered = y > kFootOfTheScene ? std::clamp(kLowestNote - y, 0.0, drop) : 0;
    holder.setPosition({origin.x, origin.y + lowered});
    // The length of the mapped unit vector is the scale along that axis.
    holder.setScaleX(std::hypot(unitX.x - origin.x, unitX.y - origin.y));
    holder.setScaleY(std::hypot(unitY.x - origin.x, unitY.y - origin.y));
    // A lifted note is no longer a child of its home and would stay on show when the home is
    // hidden.
    holder.setVisible(lifted.home->onShow());
  }
}

void STAGE_BASE::bindTalker(Character who, int code) {
  rt::Clip* area = talker(who).area;
  if (!area) return;
  area->hide();
  onTap(*area, [this, code] {
    buttonFlg = code;
    playSE("SE_BUTTON");
  });
}

// Starts the clients' talks over. A client without a tap area gets a maximum of 0, whatever the
// table says.
void STAGE_BASE::checkClientTalkMax(int stageNo) {
  for (const Character client : {Client1, Client2}) {
    Talker& who = talker(client);
    who.num = 0;
    who.max = who.area ? game().dataTable->isTalkNumCheck(stageNo, static_cast<int>(client)) : 0;
  }
}

void STAGE_BASE::remove() {
  // Back into the scene, last first so that each finds its place, to be let go with it.
  for (auto lifted = lifted_.rbegin(); lifted != lifted_.rend(); ++lifted) {
    const auto& note = lifted->holder->children().front();
    lifted->home->addChildAt(note, lifted->index);
    lifted->holder->removeFromParent();
  }
  lifted_.clear();
  // What the close-ups told the room of their boxes belongs to this visit alone.
  pro().openedHako.reset();
  pro().itemSecondLook.reset();
  dispose(*this);
}

// One step of the scene; true while a fade, a wait or the after animation keeps it busy.
bool STAGE_BASE::play_loop() {
  tapTagCheck(std::exchange(buttonFlg, 0));
  // An item is reported apart from the shared latch, where a second tap could overwrite it.
  if (itemGetNo > 0) notifyParentItemGetFlg = std::exchange(itemGetNo, 0);
  // Emptied before the early return below, so a zoom tap made during a fade is dropped and does
  // not open late.
  const int zoom = std::exchange(kakudaiFlg, 0);
  if (darkMask_ && darkMask_->currentLabel() == "ANIM_END") darkMask_->hide();
  // A note raised with 120 goes on the 120th step. The count runs during fades too, unlike the
  // refusal's wait.
  if (asideFrames_ > 0 && --asideFrames_ == 0) asideHide();
  // The order matters: while fades run or `afterAnimFlag_` is set, `stepWaits` is not called, so
  // the waits stand still.
  if (poses.stepFades() || afterAnimFlag_ || poses.stepWaits()) return true;
  if (zoom > 0 && inPuzzle()) notifyParentKakudaiDisp = zoom;
  answerRefusal();
  return false;
}

void STAGE_BASE::answerRefusal() {
  if (refusalWait_ == 0) return;
  // Reports still unread count as answers, including the zoom that `play_loop` has raised just
  // before this call.
  const bool answered = asidesShown_ != asidesAtRefusal_ || notifyParentTalkFlg || notifyParentClient1Talk ||
                        notifyParentClient2Talk || notifyParentKakudaiDisp || notifyParentItemGetFlg;
  if (answered) refusalWait_ = 0;
  // A wait of 3 falls to 2, then 1, and the note appears on the third step.
  if (refusalWait_ == 0 || --refusalWait_ > 0) return;
  asideHide();
  pendingRefusal_->show();
  asideFrames_ = kAsideFrames;
}

void STAGE_BASE::tapTagCheck(int code) {
  // The caller has already emptied the latch, so a tap outside the puzzle is lost, not kept for
  // later.
  if (!inPuzzle()) return;
  if (code == BUTTON_CLIENT1_TAP) notifyParentClient1Talk = nextTalk(Client1);
  if (code == BUTTON_CLIENT2_TAP) notifyParentClient2Talk = nextTalk(Client2);
  if (code == BUTTON_KAKERA_TAP) notifyParentClearFlg = 1;
  if (code == BUTTON_HOST_TAP) notifyParentTalkFlg = 1;
}

int STAGE_BASE::nextTalk(Character client) {
  Talker& who = talker(client);
  // Before the gate, a maximum of 3 gives 1, 2, 3 and then 3 again, and a maximum of 0 gives 0.
  // The gate's result is stored, so the next tap counts on from it.
  who.num = gateTalk(client, std::min(who.num + 1, who.max));
  return who.num;
}

// Hides the area at once, so that the item cannot be tapped again before the next step reports it.
void STAGE_BASE::onItemGet(int itemNo) {
  itemGetAreas.setVisible(itemNo, false);
  itemGetNo = itemNo;
  // No branch of `tapTagCheck` handles this code; it replaces a talk tap latched in the same
  // frame.
  buttonFlg = BUTTON_ITEMGET_TAP;
}

void STAGE_BASE::getItemNo(int itemNo) {
  // The test for 0 keeps a call without an item from matching a key number of 0.
  if (itemNo != 0 && itemNo == itemGetKeyNo) itemGetKeyFlg = true;
  OptionalClips(this, "mc_item#Lying").setVisible(itemNo, false);
}

void STAGE_BASE::sendCloser(int itemNo, const rt::DisplayObject& obj, std::initializer_list<CloseUp> closeUps,
                            int talk) {
  // The talk is raised only where both the item and the zoom area under it match a listed pair.
  const int under = zoomAreaUnder(obj);
  for (const auto& [item, zoomArea] : closeUps)
    if (item == itemNo && zoomArea == under) notifyParentTalkFlg = talk;
}

bool STAGE_BASE::isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) {
  // Only the area with the item's own number takes it; an item without one is refused.
  const rt::Clip* target = itemSwipeHitAreas[itemNo];
  return target && target->hitTestObject(obj);
}

int STAGE_BASE::zoomAreaUnder(const rt::DisplayObject& obj) const {
  // The area under the middle of the item's picture; failing that, the one under the finger below it.
  int under = 0, underTheFinger = 0;
  kakudaiHitAreas.each([&](int no, const rt::Clip& area) {
    if (!area.visible() || !area.inputEnabled()) return;
    // Areas are visited in rising order, so where 2 and 5 overlap, 5 wins. A hit by the picture's
    // middle on 2 still beats a hit by the finger on 5.
    if (droppedOn(&area, obj)) under = no;
    if (droppedOnOrUnder(&area, obj)) underTheFinger = no;
  });
  return under ? under : underTheFinger;
}

bool STAGE_BASE::openZoomForDrop(int zoomNo, const rt::DisplayObject& obj) {
  if (!inPuzzle() || zoomAreaUnder(obj) != zoomNo) return false;
  // Uses the same latch as a tap, so the zoom opens on the next step that is not busy.
  kakudaiFlg = zoomNo;
  return true;
}

void STAGE_BASE::scenario1Deployment() { deploy(STAT_SCENARIO_1, phases().story); }
void STAGE_BASE::scenarioNazotoki2Deployment() { deploy(STAT_SCENARIO_NAZOTOKI, phases().puzzle2); }
void STAGE_BASE::scenario2Deployment() { deploy(STAT_SCENARIO_2, phases().epilogue); }
void STAGE_BASE::scenario3Deployment() { deploy(STAT_SCENARIO_3, phases().afterStory); }
void STAGE_BASE::scenario4Deployment() { deploy(STAT_SCENARIO_4, phases().scenario4); }
void STAGE_BASE::scenario5Deployment() { deploy(STAT_SCENARIO_5, phases().scenario5); }
void STAGE_BASE::scenario6Deployment() { deploy(STAT_SCENARIO_6, phases().scenario6); }

void STAGE_BASE::scenarioNazotokiDeployment() {
  const Phases table = phases();
  // A revisited stage without a table entry of its own shows the ordinary puzzle.
  deploy(STAT_SCENARIO_NAZOTOKI, table.revisit && isRevisit() ? *table.revisit : table.puzzle);
  requestCollectLesson();
}

void STAGE_BASE::deploy(SceneStat stat, const Phase& phase) {
  // Must come first, since it would hide whatever had been shown. It does not touch the item
  // areas, so an item not yet taken outlasts the change of phase.
  mcAllHide();
  sceneStat = stat;
  hostDisp(phase.host);
  client1Disp(phase.client1);
  client2Disp(phase.client2);
  for (const auto prop : phase.props) clip(prop).show();
  if (phase.kakera) kakeraDisp();
  if (phase.shine) *phase.shine ? shineHintShow() : shineHintHide();
  notifyParentBgmPlayFlg = !phase.ambience.empty();
  // A phase without a sound keeps the old name, which `playBGMandSE` needs in order to stop the
  // loop.
  if (notifyParentBgmPlayFlg) ambience_ = phase.ambience;
  for (const Character who : phase.talks) hitAreaDisp(who);
  for (const int no : phase.zooms) kakudaiHitAreaDisp(no);
  for (const int no : phase.items) itemGetAreaDisp(no);
  for (const int no : phase.asides) asideHitAreas.setVisible(no, true);
}

void STAGE_BASE::mcAllHide() {
  changeAllDispTalkRelationMC(false);
  asides.setAllVisible(false);
  asideHitAreas.setAllVisible(false);
  poses.hideAll();
  kakudaiHitAreas.setAllVisible(false);
  if (kakeraMC) Tutility::hideAndRewind(*kakeraMC);
  const Phases table = phases();
  // Props are gathered from every phase, so the result does not depend on which phase came before.
  // An unset revisit adds an empty one.
  for (const Phase& phase :
       {table.story, table.puzzle, table.puzzle2, table.revisit.value_or(Phase{}), table.epilogue,
        table.afterStory, table.scenario4, table.scenario5, table.scenario6}) {
    for (const auto prop : phase.props) clip(prop).hide();
  }
}

/// The lesson on fragments comes with the first fragment stage that the player enters.
void STAGE_BASE::requestCollectLesson() {
  SaveDataManager& progress = *game().saveDataManager;
  if (!game().dataTable->getStageIsSub(progress.stageSelectNo())) return;
  int begun = 0;
  for (const int stageNo : Pro::KAKERA_STAGES) {
    const StageStep step = progress.getStageStat(stageNo);
    // One cleared fragment stage is enough to rule the lesson out.
    if (isCleared(step)) return;
    begun += step == StageStep::STEP_PLAYING;
  }
  // One stage under way asks for the lesson; two, such as this one and another left unfinished, do
  // not.
  if (begun == 1) pro().tutoCollectFlg = 1;
}

void STAGE_BASE::hitAreaDisp(Character who) {
  // Remembered apart from the visibility, so that `changeAllDispTalkRelationMC` can hide all areas
  // and later bring back only those that were offered.
  talker(who).offered = true;
  tovra::setVisible(talker(who).area, true);
}

void STAGE_BASE::hitAreaHide(Character who) { tovra::setVisible(talker(who).area, false); }

void STAGE_BASE::changeAllDispTalkRelationMC(bool show) {
  for (const Talker& who : talkers_) tovra::setVisible(who.area, show && who.offered);
}

void STAGE_BASE::clientFadeDisp(std::string_view text) { fadeClient(poses, &StagePoses::fadeTo, text); }
void STAGE_BASE::clientFadeDelayDisp(std::string_view text) {
  fadeClient(poses, &StagePoses::fadeLaterTo, text);
}
void STAGE_BASE::clientFadeHide(std::string_view text) { fadeClient(poses, &StagePoses::fadeOut, text); }
void STAGE_BASE::hostFadeHide(std::string_view pose) { poses.fadeOut(Host, firstNumber(pose)); }
void STAGE_BASE::hostFadeDelayDisp(std::string_view pose) { poses.fadeLaterTo(Host, firstNumber(pose)); }

void STAGE_BASE::kakeraAnimStart() {
  if (kakeraMC) Tutility::showAndPlay(*kakeraMC, "FALL_START");
}
void STAGE_BASE::startDarkMask() {
  if (darkMask_) Tutility::showAndPlay(*darkMask_, "ANIM_START");
}

void STAGE_BASE::shineHintShow() {
  shineHintAreas.each([](int, rt::Clip& clip) {
    // A marker of another class is skipped, since it has no animation to start.
    auto* marker = dynamic_cast<ShineHintManager*>(&clip);
    if (!marker) return;
    marker->animStart();
    marker->show();
  });
}

void STAGE_BASE::startFadeStageBGM(int stageNo) {
  pro().playFadeBGM(game().dataTable->getStageMainBGM(stageNo));
}
void STAGE_BASE::startFadeAfterBGM(int stageNo) {
  pro().playFadeBGM(game().dataTable->getStageAfterBGM(stageNo));
}

void STAGE_BASE::playBGMandSE() {
  if (ambience_.empty()) return;
  // The flag set by `deploy` decides: a phase with a sound starts it, and one without stops the
  // sound left from before.
  notifyParentBgmPlayFlg ? playSE(ambience_) : stopSE(ambience_);
}

// Leaves the name and the flag alone, so `playBGMandSE` can start the same sound again.
void STAGE_BASE::stopBGMandSE() {
  if (!ambience_.empty()) stopSE(ambience_);
}

}  // namespace tovra
