// The menu, and the three dialogs that lead out of the game.
#include <gmock/gmock.h>

#include "game/pop/LinePop.h"
#include "game/pop/MenuPop.h"
#include "game/pop/PopTest.h"
#include "game/pop/ReviewPop.h"
#include "game/pop/SharePop.h"
#include "game/toolkit/SoundMaster.h"
#include "runtime/device/Device.h"
#include "runtime/text/TextField.h"

namespace tovra {
namespace {

using MenuTest = test::PopTest;
using testing::ElementsAre;
using testing::EndsWith;

TEST_F(MenuTest, TheMapIsOutOfReachUntilTheTutorialHasEnded) {
  auto& early = host<MenuPop>("MenuPop", 1);
  early.popOpen();
  // Before the tutorial has ended the button is drawn in its off state, and a tap on it must not
  // be reported to the host.
  play("tap mc_mapButton\n expect mc_buttonOff");
  EXPECT_EQ(early.notifyParentOnMap, 0);

  progress().tutorialDisable();
  auto& menu = host<MenuPop>("MenuPop", 2);
  menu.popOpen();
  // Each button is paired with the report it must raise. The check for 0 before each tap shows
  // that no earlier button raised it by mistake. The close button has to stay last, because the
  // menu is gone afterwards.
  for (const auto& [button, report] : {std::pair{"mc_mapButton", &MenuPop::notifyParentOnMap},
                                       {"mc_titleButton", &MenuPop::notifyParentOnTitle},
                                       {"mc_twitterButton", &MenuPop::notifyParentOnTwitter},
                                       {"mc_shareButton", &MenuPop::notifyParentOnShare},
                                       {"mc_lineButton", &MenuPop::notifyParentOnLine},
                                       {"mc_reviewButton", &MenuPop::notifyParentOnReview},
                                       {"mc_closeButton", &MenuPop::closePopFlag}}) {
    EXPECT_EQ(menu.*report, 0) << button;
    play(std::string("tap ") + button);
    EXPECT_EQ(menu.*report, 1) << button;
  }
  EXPECT_FALSE(menu.isDisp() || menu.visible());
}

TEST_F(MenuTest, StoresTheTextSpeed) {
  auto& menu = host<MenuPop>("MenuPop", 1);
  menu.popOpen();
  // Speed 2 is marked at the start. A tap on 3 must save the value, move the mark and tell the
  // host, so that running text can change its speed.
  play("expect mc_writeSpeedButton2/speedOn\n tap mc_writeSpeedButton3\n expect-saved writeSpeedStat 3");
  play("expect mc_writeSpeedButton3/speedOn\n expect !mc_writeSpeedButton2/speedOn");
  EXPECT_EQ(menu.notifyParentChangeWriteSpeed, 3);
}

TEST_F(MenuTest, ASliderFollowsOnlyTheDragsThatBeginOnIt) {
  auto& menu = host<MenuPop>("MenuPop", 1);
  const SoundMaster& sound = *game().soundMaster;
  const double effects = sound.seVol();
  menu.popOpen();
  // The slider is 300 wide, so 299.7 is 0.999 of the way. The volume is cut to two decimals, not
  // rounded, which gives 0.99 and not 1.
  play("drag mc_bgmSlider@150,0 mc_bgmSlider@299.7,0");
  EXPECT_DOUBLE_EQ(sound.bgmVol(), 0.99);
  // The drag belongs to the slider it began on, even when the pointer ends over the other one. A
  // point left of the start counts as 0, and the effects volume must not move.
  play("drag mc_bgmSlider@150,0 mc_seSlider@-100,0");
  EXPECT_EQ(sound.bgmVol(), 0);
  EXPECT_EQ(sound.seVol(), effects);

  const rt::Clip& slider = menu.clip("mc_buttonVec").clip("mc_seSlider");
  // Press and release both fall between two frames, so a slider that only looked at the pointer
  // once a frame would miss them. 75 of 300 gives 0.25.
  click(slider.localToGlobal({75, 0}));
  EXPECT_DOUBLE_EQ(sound.seVol(), 0.25) << "a click within one frame counts too";
  EXPECT_DOUBLE_EQ(slider.clip("mc_handler").x(), 75);
}

TEST_F(MenuTest, SharesAStageOrTheGame) {
  auto& pop = host<SharePop>("SharePop", 2);
  const rt::TextField& preview = pop.clip("mc_share").field("txt_share");
  const std::string link = "アプリ→" + game().portalUrl("/qv-tovra");
  const std::string tags = "#ミルトヴァ #クオルヴァンデル";
  pop.popOpen();
  pop.reloadShareContents(2);
  EXPECT_EQ(preview.text(), "ステージ「人形の記憶」\n" + link + "\n" + tags);
  // The shared text has an empty line before the tags where the preview has a single line break,
  // so the two strings cannot stand in for each other.
  EXPECT_EQ(pop.sharedText(), "ステージ「人形の記憶」\n" + link + "\n\n" + tags);

  // Stage number 0 shares the game itself. Here the preview leaves the tags out, and only the
  // shared text carries them.
  pop.reloadShareContents(0);
  EXPECT_EQ(preview.text(), "ステージ型謎解きストーリー\n「ミルトヴァ」\n" + link);
  EXPECT_EQ(pop.sharedText(), preview.text() + "\n\n" + tags);
  play("tap mc_closeButton\n expect !SharePop");
  EXPECT_FALSE(pop.isDisp());
}

TEST_F(MenuTest, OnlyAWillingPlayerIsSentOutOfTheGame) {
  auto& review = host<ReviewPop>("ReviewPop", 3);
  // Three runs: bored, amused but unwilling to review, and willing. Only the last may open a page,
  // and the pop-up is closed and opened again each time, so no answer may linger.
  for (const char* answers : {"tap mc_boringButton", "tap mc_funButton\n tap mc_noReviewButton",
                              "tap mc_funButton\n tap mc_reviewButton"}) {
    review.popOpen();
    play(answers);
    play("tap mc_closeButton\n expect !ReviewPop");
  }
  host<LinePop>("LinePop", 3).popOpen();
  play("tap mc_friendButton\n expect LinePop");
  // The list must match exactly, so it also proves that the two unwilling runs opened nothing. The
  // friend button adds the second address and leaves its dialog open.
  EXPECT_THAT(app().device().openedUrls(),
              ElementsAre(EndsWith("/api_v1/review.php?app_id=206"), EndsWith("/qv-friend?206-banner")));
}

}  // namespace
}  // namespace tovra
