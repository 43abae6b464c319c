// The shooting gallery. The names of the five prizes hide in the lines of a song; shot in that order, they
// bring down the tin box, which the goldfish stall's key opens.
#include <algorithm>

#include "game/puzzle/ShowPicture.h"
#include "game/puzzle/Stage.h"
#include "game/stages/33_maturi/StallBlackout.h"
#include "game/stages/33_maturi/StallNote.h"
#include "runtime/display/Bitmap.h"

namespace tovra {
namespace {

/// A prize. It wobbles when it is hit.
class GIMMIC_MATURI_3 : public GIMMIC_BASE {
 public:
  using GIMMIC_BASE::GIMMIC_BASE;

  void noInit(int no) {
    rt::Bitmap& picture = showPicture(clip("mc_saiko"), numbered("BMP_SYA_#", no));
    picture.setY(kFoot - picture.height());
  }

  void onMove() {
    playSE("SE_SHOT");
    gotoAndPlay("ANIM_START");
  }
  bool settled() const { return reached("ANIM_END"); }
  /// At the end of its fall it hides and rewinds.
  bool fallen() const { return reached("DROP_END") || !visible(); }

 private:
  static constexpr int kFoot = 46;
};
RT_CLIP_CLASS(GIMMIC_MATURI_3);

class KAKUDAI_MATURI_2 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    closeMC->hide();
    openMC->hide();
    onKeyedTap(*closeMC, TAP_HAKO, [this] { buttonFlg = TAP_HAKO; });
    for (int no = 1; no <= BUTTON_NUM; ++no) {
      prize(no).noInit(no);
      onKeyedTap(prize(no), no, [this, no] { buttonFlg = no; });
    }
    onTap(rifleArea, [this] { notifyParentAsideFlg = kTheRifle; });
    onTap(corksArea, [this] { notifyParentAsideFlg = sceneState == STAT_PLAY ? kTheCorks : kCorksSpent; });
  }

  /// The stall stays as it was left: the base would show the box before it is won.
  void dispReset() override {}

  bool play_loop() override {
    step(std::exchange(buttonFlg, 0));
    // The rifle speaks of shots, so only while shots are taken; the plate says when they are all spent.
    rifleArea.setVisible(sceneState == STAT_PLAY);
    return KAKUDAI_BASE::play_loop();
  }

  /// Only the key has a drop area. It is there before the box is, and opens it at once. Let go on the box
  /// while it still stands up among the prizes, the key is told that its keyhole is out of reach there.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo == kKey && sceneState == STAT_PLAY && droppedOn(&prize(kBox), obj)) {
      notifyParentAsideFlg = kBoxNotDown;
      return false;
    }
    if (itemNo != kKey || !KAKUDAI_BASE::isHitTestItem(itemNo, obj)) return false;
    sceneState = STAT_HAKO;  // nothing more falls, or covers the box
    notifyParentClearFlg = 1;
    return true;
  }

  void gimmicReset() override {
    shots.clear();
    for (rt::Clip* cork : corks) cork->gotoAndStop(1);
    for (rt::Clip* mark : hitMarks) mark->hide();
  }

 private:
  enum class State { STAT_PLAY = 1, STAT_HAKO = 2, STAT_TAIKI = 3, STAT_FADE = 4, Falling };
  using enum State;
  enum Prize { kDrum = 1, kCat = 2, kBox = 3, kTop = 4, kBear = 5 };
  enum Talk { kMissed = 3, kWon = 4, kWelcome = 7, kLocked = 8 };
  static constexpr int BUTTON_NUM = 5, TAP_HAKO = 9, kKey = 1;
  static constexpr double kMarkSpacing = 22;

  GIMMIC_MATURI_3& prize(int no) const { return *prizes.at(no - 1); }

  void step(int tapped) {
    // Once the box is down, the prizes are not to be shot at any more, and say so.
    if (sceneState != STAT_PLAY && tapped >= 1 && tapped <= BUTTON_NUM) notifyParentAsideFlg = kPrizesWon;
    switch (sceneState) {
      case STAT_PLAY:
        if (!std::exchange(startFlg, true)) notifyParentTalkFlg = kWelcome;
        if (tapped >= 1 && tapped <= BUTTON_NUM) shoot(tapped);
        if (shots.size() == BUTTON_NUM) judge();
        break;
      case Falling:
        if (!prize(kBox).fallen()) break;
        notifyParentTalkFlg = kWon;
        sceneState = STAT_TAIKI;
        break;
      case STAT_TAIKI:
        if (!std::exchange(pro().MATURI_CLEAR, 0)) break;
        black.start();
        sceneState = STAT_FADE;
        break;
      case STAT_FADE:
        if (black.hasCovered()) hakoDisp();
        break;
      case STAT_HAKO:
        if (tapped == TAP_HAKO) notifyParentTalkFlg = kLocked;
        if (black.hasLifted()) black.putAway();
        break;
    }
  }

  void shoot(int no) {
    prize(no).onMove();
    if (shots.size() == BUTTON_NUM) return;
    corks[shots.size()]->gotoAndPlay(1);
    markHit(no);
    shots.push_back(no);
  }

  /// The cork of the shot lies under the prize it hit, beside those that hit it before.
  void markHit(int no) {
    const auto before = static_cast<int>(std::ranges::count(shots, no));
    const int side = before % 2 == 1 ? 1 : -1;  // the first in the middle, then right and left by turns
    rt::Clip& mark = *hitMarks[shots.size()];
    mark.setX(prize(no).x() + side * ((before + 1) / 2) * kMarkSpacing);
    mark.show();
  }

  void judge() {
    if (shots != anserVec) {
      notifyParentTalkFlg = kMissed;
      notifyParentFalseAnim = 1;
      gimmicReset();
    } else if (prize(kBox).settled()) {
      prize(kBox).gotoAndPlay("DROP_START");
      playSE("SE_BOX_DROP");
      pro().MATURI_PRIZE_FALLEN = 1;
      sceneState = Falling;
    }
  }

  void hakoDisp() {
    for (rt::Clip* mark : hitMarks) mark->hide();
    showBox(false);
    swipeItemHitAreaView(1);
    itemSwipeHitAreas.setInput(1, false);  // it still takes the key, and lets taps through to the box
    sceneState = STAT_HAKO;
  }

  const std::vector<int> anserVec{kBear, kCat, kTop, kDrum, kBox};
  const std::vector<GIMMIC_MATURI_3*> prizes =
      numberedChildren<GIMMIC_MATURI_3>(*this, "mc_button#", BUTTON_NUM);
  const std::vector<rt::Clip*> corks = numberedChildren(clip("mc_count"), "mc_bullet#", BUTTON_NUM);
  const std::vector<rt::Clip*> hitMarks = numberedChildren(*this, "mc_hit#", BUTTON_NUM);
  StallBlackout black{clip("mc_black")};
  rt::Clip& rifleArea = clip("mc_rifleHitArea");
  rt::Clip& corksArea = clip("mc_corksHitArea");

  State sceneState = STAT_PLAY;
  std::vector<int> shots;
  bool startFlg = false;  ///< the stallkeeper has given his welcome
};
RT_CLIP_CLASS(KAKUDAI_MATURI_2);

}  // namespace
}  // namespace tovra
