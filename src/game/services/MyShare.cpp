/*
 * Suspends the game, opens the sheet, and wakes the game when the sheet reports that it closed or
 * fails to open.
 */
#include "game/services/MyShare.h"

#include <stdexcept>

#include "game/shell/MainShori.h"
#include "runtime/App.h"
#include "runtime/device/DeviceServices.h"

namespace tovra {
namespace {

rt::ShareSheet& sheet() { return *rt::app().services().shareSheet; }

}  // namespace

MyShare::MyShare() : BaseClass("MyShare") {
  isSupportedPlatform = sheet().supported();
  if (!isSupportedPlatform) return;
  outcomeListener_ = sheet().reported.connect([](rt::ShareSheet::Outcome outcome) {
    // Any other outcome leaves the game suspended.
    if (outcome == rt::ShareSheet::Outcome::Closed) MainShori::instance().activate();
  });
}

void MyShare::shareStrImage(const std::string& msg, const Picture& img, const std::string& url) {
  // Must come before deactivate(): without a sheet and its listener nothing here would wake the
  // game.
  if (!isSupportedPlatform) return;
  MainShori::instance().deactivate();
  try {
    sheet().share(msg, img, url);
  } catch (const std::exception& error) {
    logError(std::string("shareStrImage() @ ") + error.what());
    // No sheet opened, so none will close and wake the game.
    MainShori::instance().activate();
  }
}

}  // namespace tovra
