// The memo's sheet: a transparent picture, centred on the origin, on which a finger draws and erases.
#pragma once

#include <cstdint>

#include "runtime/display/Clip.h"

namespace rt {
class BitmapData;
}

namespace tovra {

class DrawAreaMC : public rt::Clip {
 public:
  enum class Tool { TOOL_PEN = 1, TOOL_ERAISER = 2 };

  explicit DrawAreaMC(const rt::Layout& layout);

  /// The library pictures that give the pen and the eraser their shapes.
  void setBrushBmd(const std::string& pictureName);
  void setEraserBmd(const std::string& pictureName);

  void play_loop();
  void changeTool();
  Tool toolFlg() const { return _toolFlg; }
  void graphicsDelete();
  const rt::BitmapData& drawing() const { return *drawingBitmapData; }
  void remove();

 private:
  void stampAt(rt::Point centre);
  void stampLineTo(rt::Point centre);

  std::shared_ptr<rt::BitmapData> drawingBitmapData;
  std::shared_ptr<const rt::BitmapData> _brushBmd, _eraserBmd;
  Tool _toolFlg = Tool::TOOL_PEN;
  /// A press and a move are latched apart, so that a stroke or a dot quicker than a frame is not lost.
  std::optional<rt::Point> pressPoint, movePoint;
  bool stroking = false;
  rt::Point oldDrawPoint;
};

}  // namespace tovra
