// The platform's share sheet. No platform supports it yet.
#pragma once

#include <string>

#include "game/shell/BaseClass.h"
#include "game/shell/BitmapDataMaster.h"

namespace tovra {

class MyShare : public BaseClass {
 public:
  MyShare() : BaseClass("MyShare") {}

  void shareStrImage(const std::string& /*msg*/, const Picture& /*img*/ = nullptr,
                     const std::string& /*url*/ = "") {}
};

}  // namespace tovra
