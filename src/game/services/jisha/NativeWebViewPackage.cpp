/*
 * Places a web view, given in stage units, on the device's pixels, and parks it off the screen.
 * setViewPort() converts an area only when its y is not negative. The conversion scales by the
 * screen's height on a wide display and by its width otherwise, then adds the offsets of the
 * centred stage.
 */
#include "game/services/jisha/NativeWebViewPackage.h"

#include <algorithm>
#include <cmath>

#include "game/shell/Main.h"
#include "game/shell/MainShori.h"
#include "game/shell/OSInfo.h"
#include "runtime/App.h"
#include "runtime/device/Device.h"

namespace tovra {
namespace {

constexpr rt::Rect kOffScreen{-2000, -2000, 600, 500};
/// A screen that is longer and coarser than this gets the view one unit lower.
constexpr double kLongScreenRatio = 2;
constexpr int kFineScreenDpi = 400;

// Halves go up, for negative values too: -2.5 gives -2, where std::round would give -3.
double nearest(double value) { return std::floor(value + 0.5); }

}  // namespace

NativeWebViewPackage::NativeWebViewPackage() : view_(kOffScreen) {
  if (OSInfo::isAndroid()) view_.setVisible(false);
}

void NativeWebViewPackage::setViewPort(const rt::Rect& area) {
  const bool parked = area.y < 0;
  if (OSInfo::isAndroid()) view_.setVisible(!parked);
  view_.setViewPort(parked ? area : toDevicePixels(area));
}

rt::Rect NativeWebViewPackage::toDevicePixels(const rt::Rect& area) {
  const rt::DeviceInfo& device = rt::app().device().info();
  const double screenX = device.screenWidth, screenY = device.screenHeight;
  const double displayHeight = game().displayHeight;
  // The desktop build lays itself out for the bare stage, even on a screen that is wider.
  const double displayWidth = OSInfo::isWindows()
                                  ? std::max<double>(Main::stageWidth, screenX * displayHeight / screenY)
                                  : game().displayWidth;
  const bool wide = displayWidth != Main::stageWidth && displayHeight == Main::stageHeight;
  const double s = wide ? screenY / displayHeight : screenX / displayWidth;
  rt::Rect pixels{area.x * s, area.y * s, area.width * s, area.height * s};

  if (OSInfo::isAndroid()) {
    const MainShori& window = MainShori::instance();
    if (wide) {
      pixels.x += (screenX - Main::stageWidth * s) / 2 - (screenX - window.STAGE_WIDTH) / 2;
    } else {
      // The screen's height cancels out, which leaves half of STAGE_HEIGHT less the scaled stage:
      // 2160 and 960 * 1.6875 = 1620 give 270.
      pixels.y += (screenY - Main::stageHeight * s) / 2 - (screenY - window.STAGE_HEIGHT) / 2;
    }
    return pixels;
  }

  pixels.y += (screenY - displayHeight * s) / 2;
  if (wide) {
    pixels.x += nearest((displayWidth - Main::stageWidth) / 2 * s);
  } else {
    const bool longAndCoarse = screenY / screenX > kLongScreenRatio && device.dpi < kFineScreenDpi;
    // For a stage 960 high in a display of 1280, at a scale of 1.6875, this adds 160 * 1.6875 =
    // 270. A long, coarse screen adds another 1.6875 before rounding, which gives 272.
    pixels.y += nearest((displayHeight - Main::stageHeight) / 2 * s + (longAndCoarse ? s : 0));
  }
  return pixels;
}

}  // namespace tovra
