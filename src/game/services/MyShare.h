// Opens the platform's share sheet, and keeps the app suspended while it is up.
#pragma once

#include <string>

#include "game/shell/BaseClass.h"
#include "game/shell/BitmapDataMaster.h"
#include "runtime/core/Signal.h"

namespace tovra {

class MyShare : public BaseClass {
 public:
  MyShare();

  void shareStrImage(const std::string& msg, const Picture& img = nullptr, const std::string& url = "");

 private:
  rt::Connection outcomeListener_;
};

}  // namespace tovra
