// The base of every stage's scene. It binds the scene's named children, lays out the phase that the game
// scene asks for, and turns taps into reports. A stage gives its `phases` and overrides only what is its own.
#pragma once

#include <array>
#include <vector>

#include "game/puzzle/Content.h"
#include "game/puzzle/Phases.h"

namespace tovra {

class STAGE_BASE : public rt::Clip {
 public:
  enum class SceneStat {
    STAT_NONE = 0,
    STAT_SCENARIO_1 = 21,         ///< the story before the puzzle
    STAT_SCENARIO_NAZOTOKI = 22,  ///< the puzzle: the only phase in which taps count
    STAT_SCENARIO_2 = 24,         ///< the epilogue
    STAT_SCENARIO_3 = 25,         ///< the after-story
    STAT_SCENARIO_4 = 26,
    STAT_SCENARIO_5 = 27,
    STAT_SCENARIO_6 = 28,
  };
  using enum SceneStat;

  explicit STAGE_BASE(const rt::Layout& layout);

  /// Sets the children up. A stage calls the base first, then sets up its own.
  virtual void checkAllSetMC();
  void checkClientTalkMax(int stageNo);
  /// True while the picture moves, which holds a conversation that waits on the stage.
  virtual bool play_loop();
  virtual void remove();
  /// Puts away the note on show, as a talk begins or a tap lands on it.
  void asideHide();
  /// Lifts the notes into `layer`, which lies over the close-ups and item cards, so that a note raised while
  /// one is open is not under its shade. `followAsides` keeps them where the scene is, and hidden while it
  /// is; under a pop-up, a note at the foot drops below the pop-up's back button. `remove` gives them back.
  /// The layer's own notes `mc_refusedDrop`, `mc_selfDrop`, `mc_slotDrop` and `mc_outsideDrop` are the
  /// scene's too (`refuseDrop`, `slotDrop`, `outsideDrop`).
  void liftAsides(rt::Clip& layer);
  void followAsides(bool underAPop);
  /// The scene did not take the item. The stage may say where it goes (`missedDrop`); if it has nothing to
  /// say and the item was held out to a person, the note `mc_refusedDrop` says that it is not taken.
  void refuseDrop(int itemNo, const rt::DisplayObject& obj);
  /// An item was let go on another item's slot: the note `mc_slotDrop` says where items are put together.
  void slotDrop() { ownNote(slotDrop_); }
  /// An item was let go beside an open close-up, on the shaded scene: the note `mc_outsideDrop` says that
  /// the close-up is to be shut first.
  void outsideDrop() { ownNote(outsideDrop_); }
  /// A close-up or an item card asks for the note `mc_aside<no>`, for a thing shown on it that has no more
  /// to it than a word. It is shown, over the card, while the puzzle is on.
  void asideFromAView(int no) {
    if (inPuzzle()) aside(no);
  }

  virtual void scenario1Deployment();
  virtual void scenarioNazotokiDeployment();
  virtual void scenarioNazotoki2Deployment();
  virtual void scenario2Deployment();
  virtual void scenario3Deployment();
  virtual void scenario4Deployment();
  virtual void scenario5Deployment();
  virtual void scenario6Deployment();
  void scenarioEndCard() { mcAllHide(); }
  SceneStat getSceneStat() const { return sceneStat; }

  // What conversations do to the scene. A client's pose is written "<client>_<pose>".
  void changeAllDispTalkRelationMC(bool show);
  void clientFadeDisp(std::string_view clientAndPose);
  virtual void clientFadeDelayDisp(std::string_view clientAndPose);
  void clientFadeHide(std::string_view clientAndPose);
  void hostFadeHide(std::string_view pose);
  void hostFadeDelayDisp(std::string_view pose);
  void startClientExit() { poses.startExit(); }
  bool clientExitFlg() const { return poses.exiting(); }
  bool clientDelayFlg() const { return poses.clientWaiting(); }
  int client1TalkMax() const { return talkers_[1].max; }
  int client2TalkMax() const { return talkers_[2].max; }
  void kakeraAnimStart();
  void startDarkMask();
  void afterAnimLoop(bool fading) { afterAnimFlag_ = fading; }
  virtual void lastAnimStart() {}
  virtual void lastKakeraAnimStart() {}

  void startFadeStageBGM(int stageNo);
  void startFadeAfterBGM(int stageNo);
  /// Start and stop the phase's ambience.
  virtual void playBGMandSE();
  virtual void stopBGMandSE();

  /// Whether the scene takes the dropped item. A stage reacts in its override.
  virtual bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj);
  /// The zoom area that takes taps under the middle of a dropped item, or failing that under the finger
  /// that let it go, or 0. A stage whose views take an item may open the view where the item was let go over
  /// its area.
  int zoomAreaUnder(const rt::DisplayObject& obj) const;
  /// The scene did not take the item. A stage may say where it goes, with an aside or a talk.
  virtual void missedDrop(int /*itemNo*/, const rt::DisplayObject& /*obj*/) {}
  /// The notes whose areas are people with no talk: an item held out to one is turned away as a talker
  /// turns it away.
  virtual std::vector<int> peopleAsides() const { return {}; }
  /// The note whose area is the heroine herself: an item let go on her gets the note `mc_selfDrop`, that it
  /// is used where it goes.
  virtual int herselfAside() const { return 0; }
  /// The player has gained an item, from wherever.
  void getItemNo(int itemNo);
  /// The zoom pop-up has closed on a view that asked for the scene to change.
  virtual void stopStageObj() {}

  void kakudaiHitAreaView(int no) { kakudaiHitAreas.setVisible(no, true); }
  void kakudaiHitAreaHide(int no) { kakudaiHitAreas.setVisible(no, false); }
  void shineHintShow();
  void shineHintHide() { shineHintAreas.setAllVisible(false); }

  // Reports. The game scene reads them in the puzzle and writes 0 back.
  int notifyParentClearFlg = 0;
  int notifyParentItemUseClear = 0;  ///< the drop just tested solves the stage
  int notifyParentClient1Talk = 0;   ///< the number of a talk
  int notifyParentClient2Talk = 0;
  int notifyParentTalkFlg = 0;      ///< the number of a host talk
  int notifyParentKakudaiDisp = 0;  ///< the zoom view to open
  int notifyParentItemGetFlg = 0;   ///< the item picked up
  int notifyParentItemUseFlg = 0;   ///< the item handed over, which leaves its slot at once
  int notifyParentBgmPlayFlg = 0;   ///< stands while the phase has an ambience

 protected:
  using enum Character;

  /// The codes that taps leave in `buttonFlg`. A stage may latch its own there, and take them first.
  static constexpr int BUTTON_CLIENT1_TAP = 12, BUTTON_CLIENT2_TAP = 13, BUTTON_KAKERA_TAP = 14,
                       BUTTON_ITEMGET_TAP = 15, BUTTON_HOST_TAP = 16;

  virtual Phases phases() const { return {}; }
  /// Hides all that depends on the phase; every deployment begins with it.
  virtual void mcAllHide();
  virtual void tapTagCheck(int code);
  /// The talk that a tapped client gives when `talk` is due. A stage holds a client back by answering a lower
  /// number; the count goes on from the answer.
  virtual int gateTalk(Character /*client*/, int talk) { return talk; }
  virtual void onKakeraTap() { buttonFlg = BUTTON_KAKERA_TAP; }
  /// An item area was tapped in the puzzle. A stage extends it to hide the thing that lay there.
  virtual void onItemGet(int itemNo);

  bool inPuzzle() const { return sceneStat == STAT_SCENARIO_NAZOTOKI; }

  /// An item that is used in a close-up, let go on the scene's zoom area of that close-up.
  struct CloseUp {
    int itemNo, zoomArea;
  };
  /// For a drop that the scene does not take: when the item fell on the shown zoom area of the close-up that
  /// takes it, raises host talk `talk`, which sends the player there.
  void sendCloser(int itemNo, const rt::DisplayObject& obj, std::initializer_list<CloseUp> closeUps,
                  int talk);

  void hostDisp(int pose) { poses.show(Host, pose); }
  void client1Disp(int pose) { poses.show(Client1, pose); }
  void client2Disp(int pose) { poses.show(Client2, pose); }
  void kakeraDisp() { tovra::setVisible(kakeraMC, true); }
  /// Shows the note `mc_aside<no>` at the foot of the scene for a while. A tap on `mc_aside<no>HitArea`,
  /// where the phase shows it, does the same.
  void aside(int no);
  /// A talk area that has been shown comes back after every talk, even if it was hidden since.
  void hitAreaDisp(Character who);
  void hitAreaHide(Character who);
  void kakudaiHitAreaDisp(int no) { kakudaiHitAreaView(no); }
  void kakudaiHitAreaTrue(int no) { kakudaiHitAreas.setInput(no, true); }
  void kakudaiHitAreaFalse(int no) { kakudaiHitAreas.setInput(no, false); }
  void swipeItemHitAreaView(int no) { itemSwipeHitAreas.setVisible(no, true); }
  void swipeItemHitAreaHide(int no) { itemSwipeHitAreas.setVisible(no, false); }
  void swipeItemHitAreaTrue(int no) { itemSwipeHitAreas.setInput(no, true); }
  void swipeItemHitAreaFalse(int no) { itemSwipeHitAreas.setInput(no, false); }
  void itemGetAreaDisp(int no) { itemGetAreas.setVisible(no, true); }
  void itemGetAreaTrue(int no) { itemGetAreas.setInput(no, true); }
  void itemGetAreaFalse(int no) { itemGetAreas.setInput(no, false); }
  /// For an item that only a close-up takes: let go over that close-up's zoom area in the puzzle, it opens
  /// the close-up and stays in the slots. True if it did.
  bool openZoomForDrop(int zoomNo, const rt::DisplayObject& obj);

  int buttonFlg = 0;
  int kakudaiFlg = 0;  ///< the zoom area last tapped; a stage may take it or change it before the base's step
  int itemGetNo = 0;
  int itemGetKeyNo = 0;        ///< an item that the stage waits for,
  bool itemGetKeyFlg = false;  ///< and whether it has been gained

  StagePoses poses{*this};
  rt::Clip* const kakeraMC = findClip("mc_kakera");
  rt::Clip* const kakeraHitAreaMC = findClip("mc_kakeraHitArea");  ///< hidden until the stage shows it
  const OptionalClips kakudaiHitAreas{this, "mc_kakudai#HitArea"};
  const OptionalClips itemSwipeHitAreas{this, "mc_swipeItem#HitArea"};
  const OptionalClips itemGetAreas{this, "mc_item#GetArea"};
  const OptionalClips shineHintAreas{this, "mc_shineHint#"};
  /// A busy scene has more notes than it has areas of other kinds.
  const OptionalClips asides{this, "mc_aside#", kSceneNotes};
  const OptionalClips asideHitAreas{this, "mc_aside#HitArea", kSceneNotes};

 private:
  struct Talker {
    rt::Clip* area;
    bool offered = false;  ///< its area has been shown
    int num = 0, max = 0;  ///< the talk last given, and the last that there is
  };

  Talker& talker(Character who) { return talkers_[static_cast<int>(who)]; }
  void bindTalker(Character who, int code);
  int nextTalk(Character client);
  /// Shows the note on a refused drop once its wait is over, unless the stage has answered it since.
  void answerRefusal();
  void deploy(SceneStat stat, const Phase& phase);
  void requestCollectLesson();

  SceneStat sceneStat = STAT_NONE;
  std::array<Talker, 3> talkers_{
      {{findClip("mc_hostHitArea")}, {findClip("mc_client1HitArea")}, {findClip("mc_client2HitArea")}}};
  rt::Clip* const darkMask_ = findClip("mc_darkMask");
  /// A note lifted out of the scene, in a holder that stands where its home in the scene stands.
  struct LiftedAside {
    rt::Container* home;
    int index;
    std::shared_ptr<rt::Container> holder;
  };
  std::vector<LiftedAside> lifted_;
  rt::Clip* refusal_ = nullptr;
  rt::Clip* selfDrop_ = nullptr;
  rt::Clip* pendingRefusal_ = nullptr;  ///< the note that the refused drop waiting for an answer is to get
  rt::Clip* slotDrop_ = nullptr;
  rt::Clip* outsideDrop_ = nullptr;
  /// Shows one of the layer's own notes for five seconds, in place of any other.
  void ownNote(rt::Clip* note);
  std::array<rt::Clip*, 4> ownNotes() const { return {refusal_, slotDrop_, selfDrop_, outsideDrop_}; }
  double ownNoteY_ = 0;  ///< where the layer's own notes stand over the scene
  /// A note below this line of the scene is at its foot; over a pop-up it drops by the distance, clear of the
  /// pop-up's back button, but never below the lowest line, where it still clears the tabs. A note that a
  /// stage already sets that low stays where it is.
  static constexpr double kFootOfTheScene = 700, kNoteDropUnderAPop = 106, kLowestNote = 912;
  int asidesShown_ = 0;  ///< counts every note shown, so that an answer to a drop can be told
  /// A refused drop on a person waits this many steps for the stage's own answer, which a stage may give
  /// from a latch in its next step.
  static constexpr int kRefusalWait = 2;
  int refusalWait_ = 0, asidesAtRefusal_ = 0;
  std::string_view ambience_;
  int asideFrames_ = 0;  ///< until the aside on show goes
  bool afterAnimFlag_ = false;
};

}  // namespace tovra
