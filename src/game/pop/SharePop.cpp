/*
 * Builds the share text for a stage number and sends it with a bitmap that the constructor made.
 * `reloadShareContents` has to run before the share button is used, since `act` sends the string
 * stored last.
 */
#include "game/pop/SharePop.h"

#include "game/data/Tables.h"
#include "game/shell/Main.h"
#include "game/shell/SysUtil.h"
#include "runtime/display/Bitmap.h"
#include "runtime/text/TextField.h"

namespace tovra {

RT_CLIP_CLASS(SharePop);

SharePop::SharePop(const rt::Layout& layout) : LinkPop(layout) {
  addCloseButton(dialog.clip("mc_closeButton"));
  addButton(dialog.clip("mc_shareButton"), BUTTON_GO_SHARE);
  rt::Clip& holder = dialog.clip("mc_shareImage");
  emptyClip(holder);
  shareBmp = addCentredBmp(holder, "BMP_SHARE_IMAGE").data();
}

void SharePop::popOpen() {
  openCommon();
  dismissRectangleAd();
}

void SharePop::reloadShareContents(int stageNo) {
  // Stage 0 stands for the game as a whole and has no title to look up.
  const std::string subject = stageNo == 0 ? "ステージ型謎解きストーリー\n「" + Main::appName + "」"
                                           : "ステージ「" + main.dataTable->getStageTitle(stageNo) + "」";
  const std::string message = subject + "\nアプリ→" + SysUtil::storeRedirectUrl();
  const std::string hashtags = "#" + Main::appName + " #クオルヴァンデル";
  shareStr = message + "\n\n" + hashtags;
  // The dialog shows the hashtags only for a stage, while the shared string carries them in both
  // cases.
  dialog.field("txt_share").setText(stageNo == 0 ? message : message + "\n" + hashtags);
}

void SharePop::act(int) { SysUtil::openShare(shareStr, shareBmp); }

}  // namespace tovra
