/*
 * Turns finger strokes into stamps on a bitmap. The pointer handlers only latch positions in local
 * coordinates, and play_loop does the drawing once per call, with the brush or the eraser picture
 * as the current tool decides. oldDrawPoint carries the end of the last segment over to the next,
 * which is what joins separate moves into one line.
 */
#include "game/pop/DrawAreaMC.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"
#include "game/shell/Shortcuts.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Bitmap.h"

namespace tovra {
namespace {

constexpr std::uint32_t kLineColor = 0xFF362E2B;
constexpr std::uint32_t kEraserColor = 0x00000000;
constexpr double kSheetAlpha = 0.4;

}  // namespace

RT_CLIP_CLASS(DrawAreaMC);

DrawAreaMC::DrawAreaMC(const rt::Layout& layout)
    : Clip(layout),
      drawingBitmapData(std::make_shared<rt::BitmapData>(rt::toInt(width()), rt::toInt(height()))) {
  clip("mc_haikei").setAlpha(kSheetAlpha);
  addChild(std::make_shared<rt::Bitmap>(drawingBitmapData)).centre();

  const auto onDown = [this](const rt::PointerEvent& event) {
    stroking = true;
    pressPoint = globalToLocal(event.stage);
    // Drops a move left over from the previous stroke; play_loop would otherwise draw a line from
    // the new press back to it.
    movePoint.reset();
  };
  // The move poll can run before the press has been reported, and must not join two strokes.
  const auto onMove = [this](const rt::PointerEvent& event) {
    if (stroking) movePoint = globalToLocal(event.stage);
  };
  // The latched points stay, so a stroke that ended before the next play_loop is still drawn.
  const auto onUp = [this] { stroking = false; };
  MyClickManager& taps = *game().myClickManager;
  taps.addEventListenerDownUp(*this, onDown, onUp);
  taps.addEventListenerOut(*this, onUp);
  taps.addEventListenerMove(*this, onMove);
}

void DrawAreaMC::remove() { dispose(*this); }

void DrawAreaMC::setBrushBmd(const std::string& pictureName) { _brushBmd = gameBmp(pictureName); }

void DrawAreaMC::setEraserBmd(const std::string& pictureName) { _eraserBmd = gameBmp(pictureName); }

void DrawAreaMC::changeTool() { _toolFlg = _toolFlg == Tool::TOOL_PEN ? Tool::TOOL_ERAISER : Tool::TOOL_PEN; }

void DrawAreaMC::graphicsDelete() { drawingBitmapData->fill(kEraserColor); }

void DrawAreaMC::play_loop() {
  // The press goes first because it sets oldDrawPoint, from which the line to the move starts.
  if (const auto press = std::exchange(pressPoint, std::nullopt)) {
    stampAt(*press);
    oldDrawPoint = *press;
  }
  if (const auto move = std::exchange(movePoint, std::nullopt)) {
    stampLineTo(*move);
    oldDrawPoint = *move;
  }
}

void DrawAreaMC::stampAt(rt::Point centre) {
  const bool pen = _toolFlg == Tool::TOOL_PEN;
  const Picture& stamp = pen ? _brushBmd : _eraserBmd;
  // Until a picture has been set for the current tool, strokes draw nothing.
  if (!stamp) return;
  // Local x 0 is the middle of the sheet, while the bitmap counts from its left edge. On a sheet
  // 200 wide, a stamp 10 wide at x 0 gets left = 0 + (200 - 10) / 2 = 95.
  const double left = centre.x + (drawingBitmapData->width() - stamp->width()) / 2.0;
  const double top = centre.y + (drawingBitmapData->height() - stamp->height()) / 2.0;
  drawingBitmapData->stamp(*stamp, rt::toInt(std::round(left)), rt::toInt(std::round(top)),
                           pen ? kLineColor : kEraserColor);
}

/// One stamp to each pixel along the longer axis, so that a fast stroke stays unbroken.
void DrawAreaMC::stampLineTo(rt::Point centre) {
  const double dx = centre.x - oldDrawPoint.x, dy = centre.y - oldDrawPoint.y;
  const double length = std::max(std::abs(dx), std::abs(dy));
  // A move of 3 across and 1.5 down has length 3 and stamps at (1, 0.5), (2, 1) and (3, 1.5). With
  // length 0 the loop is skipped, so nothing is divided by zero.
  for (int step = 1; step <= length; ++step) {
    stampAt({oldDrawPoint.x + dx * step / length, oldDrawPoint.y + dy * step / length});
  }
  // A fractional length ends the loop short of the target: 2.5 gives steps 1 and 2 only.
  stampAt(centre);
}

}  // namespace tovra
