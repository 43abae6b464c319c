// Invites the player to add the maker as a friend on LINE.
#pragma once

#include "game/pop/LinkPop.h"

namespace tovra {

class LinePop : public LinkPop {
 public:
  explicit LinePop(const rt::Layout& layout);

  void popOpen() override;

 private:
  static constexpr int BUTTON_ADD = 1;

  void act(int button) override;
};

}  // namespace tovra
