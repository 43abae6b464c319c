// Install attribution. Nothing is connected yet.
#pragma once

#include <string>

#include "game/shell/BaseClass.h"

namespace tovra {

class MyTenjin : public BaseClass {
 public:
  MyTenjin() : BaseClass("MyTenjin") {}

  void registerAppForAdNetworkAttribution() {}
  void setIDFA(const std::string& /*idfa*/) {}
};

}  // namespace tovra
