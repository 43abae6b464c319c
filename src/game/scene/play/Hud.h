// The small parts of the play screen: the stage's title, the cover that a stage opens from, and the tabs.
#pragma once

#include "game/data/Tables.h"
#include "game/toolkit/AnimHelperManager.h"
#include "runtime/display/Clip.h"

namespace tovra {

class Header : public rt::Clip {
 public:
  explicit Header(const rt::Layout& layout);
  void changeStageData(int stageNo);
};

/// The game scene steps its alpha.
class FadeMC : public rt::Clip {
 public:
  using Clip::Clip;
  /// Shows that picture in place of its own.
  void changeFadeBmp(std::string_view bmpTag, double bmpScale);
};

/// The log, hint, answer and memo tabs. They slide up with the note hanging from them.
class Footer : public rt::Clip {
 public:
  explicit Footer(const rt::Layout& layout);

  void play_loop();
  /// Opens or switches to a tab. Both refuse while the bar slides, or when there is nothing to do.
  bool openCommon(NoteContent contentNo);
  bool closeCommon();
  bool isMoving() const { return slide_.isMove(); }
  /// The hint, answer and memo tabs. A revisited fragment stage has no puzzle left, and never shows them.
  void changeGimicButtonVisible(bool visible);

  int notifyParentContentNo = 0;  ///< the tab that was pressed, as a NoteContent
  int notifyParentClose = 0;
  int notifyParentCloseEnd = 0;  ///< the slide down has arrived

 private:
  enum class Button {
    NONE = 0,
    BUTTON_LOG = 1,
    BUTTON_HINT = 2,
    BUTTON_ANSER = 3,
    BUTTON_MEMO = 4,
    BUTTON_CLOSE = 5,
  };

  rt::Clip& tab(int contentNo) const;
  void selectTab(int contentNo);

  rt::Clip& closeButton_ = clip("button_close");
  AnimHelperManager slide_;
  Button buttonFlg_ = Button::NONE;
  int openContentNo_ = 0;  ///< 0 while the bar rests or slides down
};

}  // namespace tovra
