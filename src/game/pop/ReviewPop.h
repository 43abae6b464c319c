// Asks whether the player enjoys the game, then for a store review, then says thank you. It stores nothing.
#pragma once

#include "game/pop/LinkPop.h"

namespace tovra {

class ReviewPop : public LinkPop {
 public:
  explicit ReviewPop(const rt::Layout& layout);

  void popOpen() override;

 private:
  enum class Page { STAT_IS_FUN = 1, STAT_IS_REVIEW = 2, STAT_CLOSE = 3 };
  static constexpr int BUTTON_BORING = 1;
  static constexpr int BUTTON_FUN = 2;
  static constexpr int BUTTON_DONT_REVIEW = 3;
  static constexpr int BUTTON_GO_REVIEW = 4;

  void act(int button) override;
  rt::Clip& page(Page which) const;
  void showPage(Page shown);
};

}  // namespace tovra
