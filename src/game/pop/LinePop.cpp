/*
 * Its own button, tagged BUTTON_ADD, comes back through the base's play_loop to act, which opens
 * the friend page through SysUtil.
 */
#include "game/pop/LinePop.h"

#include "game/shell/SysUtil.h"

namespace tovra {

RT_CLIP_CLASS(LinePop);

LinePop::LinePop(const rt::Layout& layout) : LinkPop(layout) {
  const rt::Clip& dialog = clip("mc_LINEpop");
  addCloseButton(dialog.clip("mc_closeButton"));
  addButton(dialog.clip("mc_friendButton"), BUTTON_ADD);
}

void LinePop::popOpen() {
  openCommon();
  dismissRectangleAd();
}

void LinePop::act(int) { SysUtil::openLineFriend(); }

}  // namespace tovra
