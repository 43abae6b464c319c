// The parts of the play screen and the stage on it, as the game scene shares them with its helpers.
#pragma once

#include <memory>
#include <string>

namespace rt {
class Clip;
}

namespace tovra {

class AfterMC;
class ConversationWindow;
class FadeMC;
class Footer;
class Header;
class ItemWakuManager;
class STAGE_BASE;
class TutorialPop;

struct PlayScreen {
  /// Binds the children of the scene's clip.
  explicit PlayScreen(rt::Clip& scene);

  /// The slots and the hint, answer and memo tabs come and go together with the puzzle.
  void showPuzzleControls(bool shown);
  /// The player gains an item: a slot takes it, and the stage is told.
  void itemGetFunc(int itemNo);
  bool tutorialApplies() const;

  /// The library names of the stage's views. A number that the stage lacks is ignored wherever it turns up.
  std::string kakudaiName(int kakudaiNo) const;
  std::string itemName(int itemNo) const;
  bool hasKakudai(int kakudaiNo) const;
  bool hasItem(int itemNo) const;

  Header& header;
  Footer& footer;
  ItemWakuManager& slots;
  ConversationWindow& window;
  AfterMC& after;
  TutorialPop& tutorial;
  FadeMC& beginFade;
  rt::Clip& statFade;  ///< the black between story, puzzle and epilogue
  rt::Clip& titleCall;
  rt::Clip& stageArea;
  rt::Clip& opArea;

  int stageNo = 0;
  std::string stageTag;
  std::shared_ptr<STAGE_BASE> stage;
};

}  // namespace tovra
