// The stage's whole conversation log, opened over the result screen.
#pragma once

#include "game/pop/BasePop.h"
#include "game/pop/ScrollPane.h"

namespace tovra {

class ResultLogPop : public BasePop {
 public:
  explicit ResultLogPop(const rt::Layout& layout);

  void pushPassedLog(const std::string& logStr) { log.setLog(logStr); }
  void popOpen() override;
  void play_loop() override;
  void remove() override;

 private:
  ScrollPane log{clip("mc_container"), clip("mc_mask"), clip("mc_bar"), clip("mc_circle")};
};

}  // namespace tovra
