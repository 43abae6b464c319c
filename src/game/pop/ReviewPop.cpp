/*
 * Shows one of three pages at a time, found by the enum's number as "mc_reviewPop1" to
 * "mc_reviewPop3". Opening starts at the first page; from there the fun button leads to the review
 * page, and the other buttons handled in `act` lead to the closing one.
 */
#include "game/pop/ReviewPop.h"

#include "game/shell/SysUtil.h"

namespace tovra {

RT_CLIP_CLASS(ReviewPop);

ReviewPop::ReviewPop(const rt::Layout& layout) : LinkPop(layout) {
  addButton(page(Page::STAT_IS_FUN).clip("mc_funButton"), BUTTON_FUN);
  addButton(page(Page::STAT_IS_FUN).clip("mc_boringButton"), BUTTON_BORING);
  addButton(page(Page::STAT_IS_REVIEW).clip("mc_reviewButton"), BUTTON_GO_REVIEW);
  addButton(page(Page::STAT_IS_REVIEW).clip("mc_noReviewButton"), BUTTON_DONT_REVIEW);
  addCloseButton(page(Page::STAT_CLOSE).clip("mc_closeButton"));
}

void ReviewPop::popOpen() {
  openCommon();
  showPage(Page::STAT_IS_FUN);
}

void ReviewPop::act(int button) {
  // No early return here: the closing page must still replace the question behind the store.
  if (button == BUTTON_GO_REVIEW) SysUtil::openReview();
  showPage(button == BUTTON_FUN ? Page::STAT_IS_REVIEW : Page::STAT_CLOSE);
}

rt::Clip& ReviewPop::page(Page which) const {
  return clip("mc_reviewPop" + std::to_string(static_cast<int>(which)));
}

void ReviewPop::showPage(Page shown) {
  for (const Page each : {Page::STAT_IS_FUN, Page::STAT_IS_REVIEW, Page::STAT_CLOSE}) {
    page(each).setVisible(each == shown);
  }
}

}  // namespace tovra
