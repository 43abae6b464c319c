// The map's album of all stages, four to a page, from which a stage that has been started can be replayed. It
// sets the flags for the replay and changes the scene itself.
#pragma once

#include "game/pop/MenuHost.h"

namespace tovra {

class AdFailurePop;
enum class VideoAdResult;

class HistoryPop : public BasePop {
 public:
  static constexpr int PAGE_MIN = 1;
  static constexpr int PAGE_MAX = 14;
  static constexpr int PAGE_STAGE_MAX = 4;

  explicit HistoryPop(const rt::Layout& layout);

  /// Opens on the page of the stage last chosen. The start panel stays as it was left.
  void popOpen() override;
  void play_loop() override;
  void popClose();
  void closeCommon() override { closeAtOnce(); }
  bool inTransition() const override { return BasePop::inTransition() || (isDisp() && sliding()); }
  void remove() override;

 private:
  // The cells latch 1 to 4.
  static constexpr int BUTTON_STAGE1 = 1;
  static constexpr int BUTTON_START_HAJIME = 5;
  static constexpr int BUTTON_START_NAZOTOKI = 6;
  static constexpr int BUTTON_START_KAKERA = 7;
  static constexpr int BUTTON_LEFT = 8;
  static constexpr int BUTTON_RIGHT = 9;
  static constexpr int BUTTON_MENU = 10;

  void bindButtons();
  void showFragments();
  void act(int button);

  bool sliding() const { return slide.currentLabel() != "DEFAULT"; }
  void fill(std::string_view tab, int page);
  void setDots();
  void turnPage(int direction);
  void select(int cellNo);

  void replay();
  void askForAfterStory();
  void adCallBackAfter(VideoAdResult result);
  void replayAfterStory();

  rt::Clip& slide = clip("mc_stageSelect");
  rt::Clip& panel = clip("mc_startSelect");
  rt::Clip& footer = clip("mc_historyFooter");
  MenuHost menu;
  std::shared_ptr<AdFailurePop> adFailurePop;
  int nowPage = PAGE_MIN;  ///< during a slide, the page that is coming
  int nowStageNo = 0;      ///< the stage that the start panel names
};

}  // namespace tovra
