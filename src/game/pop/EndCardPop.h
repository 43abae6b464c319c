// The last screen of every ending: its picture and title, a badge for each ending seen, and a word from the
// cat. A tap asks for the title scene. It is never closed.
#pragma once

#include "game/data/Tables.h"
#include "game/pop/BasePop.h"

namespace tovra {

/// The ending's picture.
class EndCard : public rt::Clip {
 public:
  using Clip::Clip;

  /// Shows "BMP_END_<tag>". Only the first call counts.
  void startInit(const std::string& tag);

 private:
  bool started = false;
};

class EndCardPop : public BasePop {
 public:
  static constexpr int NUMBER_NUM = 4;
  static constexpr char NEKO_TRUE[] = "すべてのエンドを見てくれてありがとう！";
  static constexpr char NEKO_NORMAL[] = "キミが見たかった結末はこれだったのかな？";

  explicit EndCardPop(const rt::Layout& layout);

  /// The label "FADE_END" lies past the opening fade, for a host that has faded already.
  void endCardPopOpen(int stageNo, ResultTiming resultTiming);
  void play_loop() override;

 private:
  enum class AnimStat {
    ANIM_END = 0,
    ANIM_DIALOG_DISP = 1,
    ANIM_BUTTON_DISP = 2,
    ANIM_NUMBER_DISP = 3,
    ANIM_NEKO_DISP = 4,
    ANIM_TITLE_DISP = 6,
  };
  static constexpr int TAP_SCREEN = 45;

  void openEnd() override;
  void stepReveal();
  rt::Clip& badge(int endNo) const;

  rt::Clip& card = clip("mc_dialog").clip("mc_dialogAnim");
  rt::Clip& titlePlate = card.clip("mc_title");
  rt::Clip& neko = card.clip("mc_neko");
  rt::Clip& reviewButton = card.clip("mc_reviewButton");
  rt::Clip& caption = card.clip("mc_moji");
  const int nowEndNo;  ///< 1 to 4: cat, bad, normal, true
  AnimStat animStat = AnimStat::ANIM_END;
};

}  // namespace tovra
