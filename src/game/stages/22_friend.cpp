// Stage 22, the shrine at New Year. A fortune comes with a glass ball, and leads down the ladder on the
// signboard to the one hole of the stone box that the ball belongs in.
#include <algorithm>

#include "game/puzzle/Stage.h"

namespace tovra {
namespace {

enum Item { kFortune = 1, kBall = 2, kEnvelope = 3 };

class KAKUDAI_FRIEND_1;
class KAKUDAI_FRIEND_3;
/// The close-ups of the fortune box and of the stone box, once they are made.
const KAKUDAI_FRIEND_1* fortuneBox = nullptr;
const KAKUDAI_FRIEND_3* stoneBox = nullptr;

class STAGE_FRIEND : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .client2 = 1, .props = {"mc_obj1"}},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = {"mc_obj1"},
                   .talks = {Client2},
                   .zooms = {1, 2, 3},
                   .asides = {kWatching, kFortuneDrawn, kPlaque, kBanners, kBell, kRightBanner, kRope,
                              kShrine}},
        .epilogue = {.host = 2, .client1 = 3, .client2 = 3, .props = {"mc_obj1"}, .kakera = true},
    };
  }

  bool play_loop() override;

  /// Once the fortune is drawn, the children no longer tell how it is drawn.
  int gateTalk(Character client, int talk) override;

  /// The stone box takes the ball in its close-up, which a drop on it in the room opens.
  bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) override {
    if (STAGE_BASE::isHitTestItemObject(itemNo, obj)) return true;
    if (itemNo == kBall) openZoomForDrop(kStoneBox, obj);
    return false;
  }

  /// The signboard only shows the way, and the fortune is for reading; what is let go on the board or on
  /// the two girls is sent where it belongs.
  void missedDrop(int itemNo, const rt::DisplayObject& obj) override {
    const rt::Clip& board = clip("mc_kakudai2HitArea");
    const rt::Clip& girls = clip("mc_client2HitArea");
    const bool onBoard = board.visible() && droppedOn(&board, obj);
    const bool onGirls = girls.visible() && droppedOn(&girls, obj);
    if (itemNo == kBall && onBoard) aside(kBoardShowsTheWay);
    if (itemNo == kBall && onGirls) aside(kBallToTheBox);
    if (itemNo == kFortune && onBoard) aside(kTraceTheFortune);
    if (itemNo == kFortune && onGirls) aside(kYourFortune);
  }

 private:
  static constexpr int kHowToDraw = 1;  ///< the children's first talk

  enum Aside {
    kWatching = 1,
    kBoardShowsTheWay = 2,
    kFortuneDrawn = 3,
    kBallToTheBox = 4,
    kTraceTheFortune = 5,
    kYourFortune = 6,
    kPlaque = 7,
    kBanners = 8,
    kBell = 9,
    kRightBanner = 10,
    kRope = 11,
    kShrine = 12
  };
  static constexpr int kStoneBox = 3;

  rt::Clip& tubeStanding_ = clip("mc_obj1").clip("mc_tubeStanding");
  rt::Clip& tubeDown_ = clip("mc_obj1").clip("mc_tubeDown");
  rt::Clip& tubeStick_ = tubeDown_.clip("mc_tubeStick");
  rt::Clip& chestShut_ = clip("mc_chestShut");
  rt::Clip& chestOpen_ = clip("mc_chestOpen");
  const OptionalClips chestBalls_{this, "mc_chestBall#"};
};
RT_CLIP_CLASS(STAGE_FRIEND);

/// The fortune box. One tap picks it up, and three shakes bring out the stick that earns the envelope.
class KAKUDAI_FRIEND_1 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_FRIEND_1(const rt::Layout& layout) : KAKUDAI_BASE(layout) { fortuneBox = this; }

  ~KAKUDAI_FRIEND_1() override {
    if (fortuneBox == this) fortuneBox = nullptr;
  }

  bool pickedUp() const { return !standing_.visible(); }
  bool drawn() const { return itemFlg; }
  bool stickOut() const { return stick_.visible(); }

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onKeyedTap(standing_, TAP_CLOSE, [this] { buttonFlg = TAP_CLOSE; });
    onKeyedTap(lifted_, TAP_OPEN, [this] { buttonFlg = TAP_OPEN; });
    onKeyedTap(laid_, TAP_OPEN, [this] { buttonFlg = TAP_OPEN; });
    onKeyedTap(clip("mc_signHitArea"), TAP_SIGN, [this] { buttonFlg = TAP_SIGN; });
    onKeyedTap(clip("mc_rackHitArea"), TAP_RACK, [this] { buttonFlg = TAP_RACK; });
    lifted_.hide();
    laid_.hide();
    stick_.hide();
  }

  bool play_loop() override {
    const int tap = std::exchange(buttonFlg, 0);
    if (tap == TAP_CLOSE) {
      standing_.hide();
      lifted_.show();
      playSE("SE_PHOTO_RETURN");  // turned over in the hand
    }
    if (tap == TAP_OPEN && !itemFlg) {
      ++tapNum;
      omikujiAnimFlg = true;
      playSE("SE_OMIKUJI");
    }
    // Before the fortune is drawn, the sign and the rack of envelopes say how; once it is, they and the box
    // say that it is.
    if (itemFlg && (tap == TAP_OPEN || tap == TAP_SIGN || tap == TAP_RACK)) notifyParentTalkFlg = kDrawn;
    if (!itemFlg && tap == TAP_SIGN) notifyParentTalkFlg = kHowToDraw;
    if (!itemFlg && tap == TAP_RACK) notifyParentTalkFlg = kEnvelopes;
    if (omikujiAnimFlg) playFalseAnim();
    shakeLines_.setVisible(omikujiAnimFlg);
    if (tapNum >= kShakes && !itemFlg) showStick();
    trayEnvelope_.setVisible(!itemFlg);
    // Drawn, it is put down on its side, as the room shows it.
    if (itemFlg && !omikujiAnimFlg && lifted_.visible()) {
      lifted_.hide();
      laid_.show();
    }
    return KAKUDAI_BASE::play_loop();
  }

 private:
  static constexpr int TAP_CLOSE = 1, TAP_OPEN = 2, TAP_SIGN = 3, TAP_RACK = 4;
  static constexpr int kShakes = 3, kStickFrames = 30;
  static constexpr int kDrawn = 2, kHowToDraw = 3, kEnvelopes = 4;  ///< host talks

  /// The box rattles along the path of a wrong answer's shake.
  void playFalseAnim() {
    const auto& path = pro().falseAnimPoint;
    lifted_.setX(lifted_.x() + path.at(animCnt).x);
    if (++animCnt < path.size()) return;
    omikujiAnimFlg = false;
    animCnt = 0;
    lifted_.setX(0);
  }

  void showStick() {
    stick_.show();
    itemFlg = ++animDeray == kStickFrames;
    if (itemFlg) notifyParentItemGetFlg = kEnvelope;
  }

  rt::Clip& standing_ = clip("mc_kuji_1");
  rt::Clip& lifted_ = clip("mc_kuji_2");
  rt::Clip& stick_ = lifted_.clip("mc_stick");
  rt::Clip& laid_ = clip("mc_kuji_3");
  rt::Clip& shakeLines_ = lifted_.clip("mc_shakeLines");  ///< only while it rattles: lifting is no shake
  rt::Clip& trayEnvelope_ = clip("mc_trayEnvelope");      ///< the one that the stick earns
  int tapNum = 0, animDeray = 0;
  size_t animCnt = 0;
  bool omikujiAnimFlg = false;
  bool itemFlg = false;  ///< the envelope has been given
};
RT_CLIP_CLASS(KAKUDAI_FRIEND_1);

/// The signboard. A tap on it is answered with how it is read.
class KAKUDAI_FRIEND_2 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onTap(clip("mc_boardHitArea"), [this] { buttonFlg = TAP_BOARD; });
  }

  bool play_loop() override {
    if (buttonFlg == TAP_BOARD) {
      buttonFlg = 0;
      notifyParentTalkFlg = kHowToRead;
    }
    return KAKUDAI_BASE::play_loop();
  }

  /// The board takes nothing: the ball, or the fortune, let go on it close up gets the room's word.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (dropsAllowed() && droppedOnOrUnder(this, obj)) {
      if (itemNo == kBall) notifyParentAsideFlg = kBoardNoteOnTheBall;
      if (itemNo == kFortune) notifyParentAsideFlg = kBoardNoteOnTheFortune;
    }
    return false;
  }

 private:
  static constexpr int TAP_BOARD = 2, kHowToRead = 5;  ///< a key of its own, and a host talk
  /// The scene's notes for the ball and the fortune let go on the board.
  static constexpr int kBoardNoteOnTheBall = 2, kBoardNoteOnTheFortune = 5;
};
RT_CLIP_CLASS(KAKUDAI_FRIEND_2);

/// The stone box. Any of its holes takes the ball, and gives it back at a tap; a wrong one says so while
/// the ball lies in it.
class KAKUDAI_FRIEND_3 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_FRIEND_3(const rt::Layout& layout) : KAKUDAI_BASE(layout) { stoneBox = this; }

  ~KAKUDAI_FRIEND_3() override {
    if (stoneBox == this) stoneBox = nullptr;
  }

  bool holdsBall(int hole) const { return ball(hole).visible(); }
  bool opened() const { return openMC->visible(); }

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    // Shut from the start: the room draws the box as this view shows it, before the view was ever opened.
    showBox(false);
    for (int hole = 1; hole <= BALL_MAX; ++hole) {
      ball(hole).hide();
      onKeyedTap(*holes_[hole - 1], hole, [this, hole] { buttonFlg = hole; });
    }
  }

  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (itemNo != kBall || !dropsAllowed()) return false;
    const auto hole = std::ranges::find_if(holes_, [&obj](rt::Clip* area) { return droppedOn(area, obj); });
    if (hole == holes_.end()) return false;
    playSE("SE_BALL_PUSH");
    balls_[hole - holes_.begin()]->show();
    return true;
  }

  bool play_loop() override {
    if (const int hole = std::exchange(buttonFlg, 0)) tapHole(hole);
    if (ball(kAnswerHole).visible() && !std::exchange(isClear, true)) notifyParentClearFlg = 1;
    wrongSign_.setVisible(std::ranges::any_of(balls_, &rt::Clip::visible) && !ball(kAnswerHole).visible());
    return KAKUDAI_BASE::play_loop();
  }

 private:
  static constexpr int BALL_MAX = 8, kAnswerHole = 6;

  rt::Clip& ball(int hole) const { return *balls_[hole - 1]; }

  void tapHole(int hole) {
    if (ball(hole).visible()) {
      ball(hole).hide();
      notifyParentItemGetFlg = kBall;
    } else if (std::ranges::none_of(balls_, &rt::Clip::visible)) {
      notifyParentTalkFlg = 1;
    }
  }

  const std::vector<rt::Clip*> holes_ = numberedChildren(*this, "mc_itemSwipeHitArea_#", BALL_MAX);
  const std::vector<rt::Clip*> balls_ = numberedChildren(clip("mc_ball"), "mc_ball#", BALL_MAX);
  rt::Clip& wrongSign_ = clip("mc_wrongSign");
  bool isClear = false;
};
RT_CLIP_CLASS(KAKUDAI_FRIEND_3);

/// The fortune box and the stone box in the room are as their close-ups left them.
bool STAGE_FRIEND::play_loop() {
  const bool down = fortuneBox && fortuneBox->pickedUp();
  tubeStanding_.setVisible(!down);
  tubeDown_.setVisible(down);
  tubeStick_.setVisible(down && fortuneBox->stickOut());
  const bool open = stoneBox && stoneBox->opened();
  chestShut_.setVisible(!open);
  chestOpen_.setVisible(open);
  chestBalls_.each([](int hole, rt::Clip& ball) { ball.setVisible(stoneBox && stoneBox->holdsBall(hole)); });
  // The pair's note tells how to draw a fortune until one has been drawn.
  const bool drawn = fortuneBox && fortuneBox->drawn();
  tovra::setVisible(asideHitAreas[kWatching], inPuzzle() && !drawn);
  tovra::setVisible(asideHitAreas[kFortuneDrawn], inPuzzle() && drawn);
  return STAGE_BASE::play_loop();
}

int STAGE_FRIEND::gateTalk(Character client, int talk) {
  const bool drawn = fortuneBox && fortuneBox->drawn();
  return client == Client2 && drawn && talk == kHowToDraw ? kHowToDraw + 1 : talk;
}

/// The envelope. It opens a moment after a tap, and a moment later gives way to the fortune and the ball.
class ITEM_FRIEND_3 : public ITEM_BASE {
 public:
  using ITEM_BASE::ITEM_BASE;

  void checkAllSetMC() override {
    ITEM_BASE::checkAllSetMC();
    onTap(*closeMC, [this] { touchFlg = true; });
  }

  void play_loop() override {
    if (std::exchange(touchFlg, false) && animState == Anim::ANIM_NON) {
      animState = Anim::ANIM_DERAY;
      notifyParentGimmicAnim = 1;
    }
    if (animState == Anim::ANIM_DERAY) {
      if (waited()) animState = Anim::ANIM_OPEN;
    } else if (animState == Anim::ANIM_OPEN) {
      playSE("SE_OMIKUJI_OPEN");
      showOpen(true);
      animState = Anim::ANIM_OPEN_DERAY;
    } else if (animState == Anim::ANIM_OPEN_DERAY && waited()) {
      handOut();
    }
  }

 private:
  enum class Anim { ANIM_NON = 0, ANIM_DERAY = 1, ANIM_OPEN = 2, ANIM_OPEN_DERAY = 3 };
  static constexpr int derayMax = 24;

  bool waited() {
    if (++derayCnt <= derayMax) return false;
    derayCnt = 0;
    return true;
  }

  void handOut() {
    animState = Anim::ANIM_NON;
    notifyParentGimmicAnim = -1;
    notifyParentItemUseFlg = kEnvelope;
    notifyParentItemGetFlg = kFortune;
    queueItem(kBall);
  }

  Anim animState = Anim::ANIM_NON;
  int derayCnt = 0;
  bool touchFlg = false;
};
RT_CLIP_CLASS(ITEM_FRIEND_3);

}  // namespace
}  // namespace tovra
