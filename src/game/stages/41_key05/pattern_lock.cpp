// The lock screen of the phone in stage 41: nine dots, numbered row by row, to be joined in one stroke.
#include <algorithm>

#include "game/puzzle/Stage.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"
#include "runtime/display/Shape.h"

namespace tovra {
namespace {

constexpr int BUTTON_MAX = 9, kSide = 3;
constexpr std::array ANS1_ARR{4, 5, 6, 2, 8};
constexpr int ROCK_DELAY_MAX = 24;
constexpr std::uint32_t lineColor = 0xFF00FF, lineTrueColor = 0x00FF00, lineBadColor = 0xFF4500;
constexpr double lineThickness = 10;
constexpr double kMarkerRadius = 15.5;

/// The dot that a straight stroke between two others passes over, or 0.
int dotBetween(int from, int to) {
  const int rows = (from - 1) / kSide + (to - 1) / kSide;
  const int columns = (from - 1) % kSide + (to - 1) % kSide;
  return rows % 2 == 0 && columns % 2 == 0 ? (from + to) / 2 : 0;
}

class KAKUDAI_KEY05_6 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    MyClickManager& taps = *game().myClickManager;
    const auto latch = [this](Touch kind) {
      return [this, kind](const rt::PointerEvent& event) { touches.emplace_back(kind, event.stage); };
    };
    taps.addEventListenerDownUp(*this, latch(Touch::Press), latch(Touch::Release));
    taps.addEventListenerMove(*this, latch(Touch::Move));
    taps.addEventListenerOut(*this, latch(Touch::Release));
  }

  bool play_loop() override {
    if (gimmickClearFlg && ++rockDelayCnt == ROCK_DELAY_MAX) {
      notifyParentKakudaiClose = 1;
      notifyParentGimmicAnim = -1;
      pro().KEY05_ROCK_CLEAR_FLG = 1;
    }
    for (const auto& [kind, point] : std::exchange(touches, {})) {
      if (!gimmickClearFlg) onTouch(kind, point);
    }
    return KAKUDAI_BASE::play_loop();
  }

 private:
  enum class Touch { Press, Move, Release };

  void onTouch(Touch kind, rt::Point point) {
    if (kind == Touch::Press) {
      line.clear();
      ink.clear();
      refusedStart = checkHit(point);
      refusedTraceBegun = false;
      drawing = !line.empty();
      showGuide("mc_ask");
    } else if (drawing && kind == Touch::Move) {
      checkHit(point);
      stockLineDrawing(lineColor);
      ink.lineTo(globalToLocal(point));
    } else if (refusedStart && kind == Touch::Move) {
      traceRefusedStroke(globalToLocal(point));
    } else if (std::exchange(drawing, false)) {
      lineAnsCheck();
    } else if (kind == Touch::Release && refusedStart) {
      refuseStart();
    }
  }

  /// A stroke from a dot that no line starts from draws nothing; let go, it is answered as a wrong pattern,
  /// on the dot where it began, without saying which part of it was wrong.
  void refuseStart() {
    ink.fillCircle(dots[std::exchange(refusedStart, 0) - 1]->position(), kMarkerRadius, {lineBadColor});
    showGuide("mc_wrong");
    playSE("SE_MISS_LOW");
  }

  /// A stroke from such a dot is still followed, in the colour of a wrong try, along the way that the finger
  /// takes, so that what was drawn is seen to be read; it joins no dots.
  void traceRefusedStroke(rt::Point finger) {
    if (std::exchange(refusedTraceBegun, true)) return ink.lineTo(finger);
    const rt::Point start = dots[refusedStart - 1]->position();
    ink.clear();
    ink.fillCircle(start, kMarkerRadius, {lineBadColor});
    ink.moveTo(start, {.width = lineThickness, .paint = {lineBadColor}});
    ink.lineTo(finger);
  }

  bool inLine(int dot) const { return std::ranges::count(line, dot) > 0; }

  /// The dot that was refused as the first of a line, or 0.
  int checkHit(rt::Point point) {
    for (int dot = 1; dot <= BUTTON_MAX; ++dot) {
      if (inLine(dot) || !dots[dot - 1]->hitTestPoint(point)) continue;
      if (line.empty() && dot != ANS1_ARR.front()) return dot;
      if (!line.empty()) tobasiCheck(dot);
      line.push_back(dot);
      return 0;
    }
    return 0;
  }

  /// The words over the dots: what to do, or what became of the last try.
  void showGuide(std::string_view look) {
    for (const auto* name : {"mc_ask", "mc_wrong", "mc_right"}) clip(name).setVisible(look == name);
  }

  /// A dot that the stroke has jumped over joins it.
  void tobasiCheck(int dot) {
    const int middle = dotBetween(line.back(), dot);
    if (middle && !inLine(middle)) line.push_back(middle);
  }

  void stockLineDrawing(std::uint32_t color) {
    const rt::Point start = dots[line.front() - 1]->position();
    ink.clear();
    ink.fillCircle(start, kMarkerRadius, {color});
    ink.moveTo(start, {.width = lineThickness, .paint = {color}});
    for (const int dot : line) ink.lineTo(dots[dot - 1]->position());
  }

  void lineAnsCheck() {
    gimmickClearFlg = std::ranges::equal(line, ANS1_ARR);
    notifyParentFalseAnim = !gimmickClearFlg;
    // The phone opens when this view has counted its delay, so the view is not to be left before.
    if (gimmickClearFlg) notifyParentGimmicAnim = pro().KEY05_UNLOCKED = 1;
    showGuide(gimmickClearFlg ? "mc_right" : "mc_wrong");
    stockLineDrawing(gimmickClearFlg ? lineTrueColor : lineBadColor);
  }

  const std::vector<rt::Clip*> dots = numberedChildren(clip("mc_button"), "mc_button#", BUTTON_MAX);
  rt::Shape& ink = addChild(std::make_shared<rt::Shape>());
  std::vector<std::pair<Touch, rt::Point>>
      touches;  ///< since the last step, so that a quick stroke loses none
  std::vector<int> line;
  int refusedStart = 0;  ///< the dot that the stroke under the finger began on, where no line starts
  bool refusedTraceBegun = false;  ///< that stroke's trace has left its dot
  bool drawing = false;
  bool gimmickClearFlg = false;
  int rockDelayCnt = 0;
};
RT_CLIP_CLASS(KAKUDAI_KEY05_6);

}  // namespace
}  // namespace tovra
