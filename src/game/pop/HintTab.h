// One hint in the note pane: its title, and either its text or the button for the video that unlocks it.
#pragma once

#include "runtime/display/Clip.h"

namespace tovra {

class HintTab : public rt::Clip {
 public:
  using Clip::Clip;

  void start();
  void setHintTitle(int stageNo, int hintNo);
  void setHintText(int stageNo, int hintNo);
  /// Shows the text in place of the button.
  void setHintView();

  rt::Clip& adButton = clip("button_adView");

 private:
  rt::TextField& hintTitle = field("text_hintTitle");
  rt::TextField& hintText = field("text_hintText");
};

}  // namespace tovra
