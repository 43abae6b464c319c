/*
 * Fills one hint's title and text from the data table; `start` blanks and hides the text, and
 * `setHintView` swaps the button for it.
 */
#include "game/pop/HintTab.h"

#include "game/data/Tables.h"
#include "game/shell/Main.h"
#include "game/toolkit/MyUtil.h"
#include "runtime/text/TextField.h"

namespace tovra {

RT_CLIP_CLASS(HintTab);

void HintTab::start() {
  hintTitle.setText("");
  hintText.setText("");
  hintText.hide();
}

void HintTab::setHintTitle(int stageNo, int hintNo) {
  hintTitle.setText(game().dataTable->getStageHintTitle(stageNo, hintNo));
}

void HintTab::setHintText(int stageNo, int hintNo) {
  std::string text = game().dataTable->getStageHintText(stageNo, hintNo);
  // The table may write a line break as either mark, so both are replaced before the field gets
  // the text.
  for (const std::string_view mark : {Tables::NEWLINE_CHARACTOR_HANKAKU, Tables::NEWLINE_CHARACTOR_ZENKAKU}) {
    text = MyUtil::xReplace(text, mark, "\n");
  }
  hintText.setText(text);
}

void HintTab::setHintView() {
  hintText.show();
  adButton.hide();
}

}  // namespace tovra
