// The scene that plays one stage, the progress manager's `stageSelectNo`, from its title call to its result
// screen (docs/game-scene.md). It is a state machine over the states of SceneStat.h:
//
//   GameScene.cpp         its life as a scene, and the order of a frame
//   GameSceneFlow.cpp     the states of the main road, and what follows each conversation
//   GameSceneReports.cpp  what it does on the reports of the stage, the footer and the pop-ups
//   GameSceneEndings.cpp  the after-story, the route choices and the endings
//
// Conversations, the item drag and the keeping of the pop-ups have classes of their own.
#pragma once

#include "game/scene/BaseScene.h"
#include "game/scene/play/ConversationDriver.h"
#include "game/scene/play/ItemDrag.h"
#include "game/scene/play/PlayPops.h"
#include "game/scene/play/PlayScreen.h"
#include "game/scene/play/SceneStat.h"

namespace tovra {

class EffectStarMC;
enum class VideoAdResult;

class GameScene : public BaseScene {
 public:
  using enum SceneStat;

  explicit GameScene(const rt::Layout& layout);

  void _start() override;
  void play_loop() override;
  void _remove() override;
  void _delete() override;

  SceneStat sceneStat() const { return sceneStat_; }
  const PlayScreen& screen() const { return screen_; }
  const PlayPops& pops() const { return pops_; }
  const ConversationDriver& conversation() const { return conversation_; }

 private:
  enum class Button { NONE = 0, BUTTON_MENU = 1, BUTTON_MAP = 2 };
  enum class Entry { Story, Puzzle, AfterStory };

  // GameScene.cpp
  void setUpScreen();
  void listenToInput();
  bool createStage();
  void prefetchArt() const;
  Entry takeEntry();
  void enter();
  void enterFirstStage();
  void actOnButton(Button button);

  // GameSceneFlow.cpp
  void changeSceneStat(SceneStat next);
  bool waited(double seconds);
  void stepState(const std::vector<ItemDrag::Touch>& touches);
  void stepFirstStage();
  void stepBeginning();
  void stepTitleCall();
  bool liftBeginFade();
  void startStatFade();
  void stepStatFade();
  void startSection(SceneStat state, std::string sectionTag);
  void showModeButtons(bool shown);
  void scenarioOpeningPreparation();
  void scenario0Preparation();
  void scenario1Preparation();
  void gimicTalkPreparation(const char* prefix, int talkNo);
  void clearTalkPreparation();
  void scenario2Preparation();
  void scenario3Preparation();
  void scenario4Preparation();
  void scenario5Preparation();
  void scenario6Preparation();
  void clearStage();
  void conversationEnd();
  void endTalk();
  void passOnRelays();
  void endClearTalk();
  void leaveFragmentScreen();
  void endEpilogue();
  void openResult(ResultTiming timing);

  // GameSceneReports.cpp
  void stepPuzzle(const std::vector<ItemDrag::Touch>& touches);
  void uiLoop();
  void popLoop();
  void pollNote();
  void pollItem();
  void pollKakudai();
  bool pollMenu();
  void openDialogsFor(BasePop& pop);
  void playVideo(const std::string& placement, void (GameScene::*callback)(VideoAdResult));
  bool rewarded(VideoAdResult result);
  void adCallBackHint(VideoAdResult result);
  void adCallBackAns(VideoAdResult result);

  // GameSceneEndings.cpp
  void offerAfterStory();
  void pollAfterOffer();
  void adCallBackAfter(VideoAdResult result);
  void layOutAfterStory();
  void scenario3KeySet() { afterStartFlag_ = true; }
  void endAfterStory();
  void tapEndCheck();
  void openRouteChoice();
  void stepRouteChoice();
  void takeRoute(void (GameScene::*preparation)(), void (STAGE_BASE::*deployment)());
  void restartIntoEnding();
  void endEndingStory();
  void openEndCard();
  bool pollEndCard();
  bool pollEndingRoll();

  STAGE_BASE& stage() const { return *screen_.stage; }
  int stageNo() const { return screen_.stageNo; }

  PlayScreen screen_{*this};
  PlayPops pops_{*this, screen_};
  rt::Connection noteAway_;
  ConversationDriver conversation_{screen_, pops_, [this] { conversationEnd(); }};
  ItemDrag drag_{screen_, pops_, [this] { clearStage(); }};
  EffectStarMC& star_;

  SceneStat sceneStat_ = STAT_NONE;
  SceneStat oldSceneStat_ = STAT_NONE;
  int sceneDelayCnt_ = 0;  ///< frames that the present state has waited
  Entry entry_ = Entry::Story;
  double fadeMcfadeSpeed_ = 0;   ///< the begin fade's alpha step
  bool afterStartFlag_ = false;  ///< the offer has closed after its video
  int defaultWindowLayer_ = 0;

  // Input since the last frame. A frame that has no use for it drops it.
  std::vector<ItemDrag::Touch> touches_;
  Button buttonFlg_ = Button::NONE;
};

}  // namespace tovra
