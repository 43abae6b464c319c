// The goldfish stall: twenty scoops to catch twenty of thirty fish. The stallkeeper's talks start the game,
// start it over, and hand out the key that lies at the bottom of the tub.
#include "game/puzzle/Stage.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"
#include "game/stages/33_maturi/Pond.h"
#include "game/stages/33_maturi/StallBlackout.h"
#include "game/stages/33_maturi/StallNote.h"
#include "runtime/text/TextField.h"

namespace tovra {
namespace {

class KAKUDAI_MATURI_1 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    listenToFinger();
    int number = 0;
    for (auto* fish : fishes) fish->noInit(++number);
    poi.startInit();
    for (rt::Clip* part : {&key, &getStr, &tutorial}) {
      part->gotoAndStop(1);
      part->hide();
    }
    makeButton(tutorial.clip("mc_image").clip("mc_startButton"), [this] {
      if (!tutorial.reached("END_START")) tutorial.gotoAndPlay("END_START");
    });
    showCount();
  }

  bool play_loop() override {
    const Input input = std::exchange(mouseFlg, Input::None);
    if (fishSwim()) {
      for (auto* fish : fishes) fish->swim();
    }
    step(input);
    // A scoop that would not take a press now looks it: it is dimmed until the catch has been bagged.
    poi.setAlpha(sceneState == STAT_PLAY && !poi.lifting() ? 1 : kResting);
    return KAKUDAI_BASE::play_loop();
  }

 private:
  enum class State {
    STAT_START = 1,
    STAT_PLAY = 2,
    STAT_FISH = 3,  ///< a catch is held up to be seen
    STAT_FADE = 4,
    STAT_CLEAR = 5,
    STAT_RESTART = 6,
    STAT_TAIKI = 7,  ///< waiting for the stallkeeper to finish
    STAT_TUTO = 8,
    Won,
  };
  using enum State;
  enum class Input { None = 0, MOUSE_DOWN = 1, MOUSE_UP = 2, MOUSE_MOVE = 3 };
  using enum Input;
  enum Talk { kWelcome = 1, kLost = 2, kWon = 5, kOnceMore = 6 };

  static constexpr int FISH_MAX = 30, CLEAR_FISH_NUM = 20;
  /// The scoops at which the paper tears further. The last ends the game.
  static constexpr int NUM_MIN = 5, NUM_NOMAL = 15, NUM_MAX = 20;
  static constexpr int MOUSE_LEEWAY_POINT = 100;  ///< the finger holds the scoop by its handle
  static constexpr int kKey = 1, kKeyShowsAt = 15, kCatchFrames = 18, kCaptionRise = 91;
  static constexpr double kResting = .45;

  void listenToFinger() {
    MyClickManager& taps = *game().myClickManager;
    taps.addEventListenerDownUp(
        *this, [this](const rt::PointerEvent& event) { latch(MOUSE_DOWN, event.stage); },
        [this] { mouseFlg = MOUSE_UP; });
    taps.addEventListenerMove(*this, [this](const rt::PointerEvent& event) {
      latch(mouseFlg == MOUSE_DOWN ? MOUSE_DOWN : MOUSE_MOVE, event.stage);
    });
  }

  void latch(Input input, rt::Point finger) {
    mouseFlg = input;
    mousePoint = pond.globalToLocal({finger.x, finger.y - MOUSE_LEEWAY_POINT});
  }

  bool fishSwim() const {
    return sceneState != STAT_FADE && sceneState != STAT_CLEAR && sceneState != STAT_RESTART &&
           sceneState != Won;
  }

  void step(Input input) {
    switch (sceneState) {
      case STAT_START:
        return talkAndWait(kWelcome);
      case STAT_TAIKI:
        return awaitTalk();
      case STAT_TUTO:
        return awaitRules();
      case STAT_PLAY:
        if (!clearCheck() && !poi.lifting()) scoop(input);
        return;
      case STAT_FISH:
        if (++catchFrames >= kCatchFrames) bagCatch();
        return;
      case STAT_FADE:
        if (black.hasCovered()) lastTalk == kWon ? emptyTub() : restart();
        return;
      case STAT_CLEAR:
      case STAT_RESTART:
        if (black.hasLifted()) endBlackout();
        return;
      case Won:
        // The game is over: a tap on the tank, once the key is out of it, has the note say so.
        if (input == MOUSE_UP && !key.visible()) notifyParentAsideFlg = kTankDone;
        return;
    }
  }

  void talkAndWait(Talk talk) {
    notifyParentTalkFlg = lastTalk = talk;
    sceneState = STAT_TAIKI;
  }

  /// The gallery's talk raises `MATURI_CLEAR` too, so only the flag of this stall's own last talk is taken.
  void awaitTalk() {
    if (lastTalk == kWelcome) {
      if (!std::exchange(pro().notifyGimmicStart, 0)) return;
      Tutility::showAndPlay(tutorial, "OPEN_START");
      sceneState = STAT_TUTO;
    } else if (std::exchange(lastTalk == kWon ? pro().MATURI_CLEAR : pro().MATURI_RESTART, 0)) {
      black.start();
      sceneState = STAT_FADE;
    }
  }

  void awaitRules() {
    if (!tutorial.reached("END_END")) return;
    tutorial.hide();
    sceneState = STAT_PLAY;
  }

  /// True if the game is over.
  bool clearCheck() {
    if (tapNum < NUM_MAX && fishGetNum < FISH_MAX) return false;
    const bool won = fishGetNum >= CLEAR_FISH_NUM;
    if (won) pro().MATURI_KEY_WON = 1;
    talkAndWait(won ? kWon : kLost);
    return true;
  }

  void scoop(Input input) {
    if (input == None) return;
    pond.setChildIndex(poi, pond.childIndex(key) + 1);  // under the fish
    // On a release too: the press of a quick click falls into the same frame, and is never seen.
    poi.moveTo(mousePoint);
    if (input == MOUSE_UP) return lift();
    if (input == MOUSE_MOVE) return poi.wet();
    poi.onDown();
    playSE("SE_KINGYO");
  }

  void lift() {
    ++tapNum;
    poi.lift();
    poi.changeStrBitmap(1 + (tapNum >= NUM_MIN) + (tapNum >= NUM_NOMAL) + (tapNum >= NUM_MAX));
    const int before = fishGetNum;
    for (auto* fish : fishes) {
      if (!fish->visible() || !poi.checkFish(fish->getHitArea())) continue;
      fish->onFish();
      ++fishGetNum;
    }
    showCount();
    // The key that shows through the water is not for the scoop.
    if (key.visible() && poi.checkFish(keyPicture)) notifyParentAsideFlg = kKeyOnTheBottom;
    // Out of the water the paper covers the fish that swim under it, and what it caught lies on it.
    raiseScoop();
    for (auto* fish : fishes) {
      if (fish->onStop() && fish->visible()) pond.setChildIndex(*fish, pond.childIndex(counter) - 1);
    }
    if (fishGetNum > before) showCatch();
  }

  void showCatch() {
    playSE("SE_KINGYO_TURI");
    getStr.setPosition(poi.x(), poi.y() - kCaptionRise);
    Tutility::showAndPlay(getStr, "ANIM_START");
    if (fishGetNum >= kKeyShowsAt && !key.visible()) {
      key.show();
      key.gotoAndPlay(1);
    }
    catchFrames = 0;
    sceneState = STAT_FISH;
  }

  void bagCatch() {
    for (auto* fish : fishes) {
      if (fish->onStop()) fish->hide();
    }
    raiseScoop();
    sceneState = STAT_PLAY;
  }

  void raiseScoop() { pond.setChildIndex(poi, pond.childIndex(counter) - 1); }

  void showCount() {
    counter.field("text_cnt").setText(std::to_string(fishGetNum));
    counter.field("text_left").setText(std::to_string(NUM_MAX - tapNum));
    // Once the goal is reached, the scoops that are left only end the game.
    counter.clip("mc_goal").setVisible(fishGetNum < CLEAR_FISH_NUM);
    counter.clip("mc_goalMet").setVisible(fishGetNum >= CLEAR_FISH_NUM);
  }

  void restart() {
    fishGetNum = tapNum = 0;
    for (auto* fish : fishes) fish->restart();
    poi.changeStrBitmap(1);
    poi.setPosition(defPoi);
    raiseScoop();
    showCount();
    sceneState = STAT_RESTART;
  }

  void emptyTub() {
    for (auto* fish : fishes) fish->putAway();
    key.show();
    // Now it may be picked up.
    key.clip("mc_shine").show();
    key.clip("mc_underWater").hide();
    poi.setPosition(defPoi);
    sceneState = STAT_CLEAR;
  }

  void endBlackout() {
    black.putAway();
    if (sceneState == STAT_CLEAR) {
      getItemHitAreaView(kKey);
      sceneState = Won;
    } else {
      notifyParentTalkFlg = kOnceMore;
      sceneState = STAT_PLAY;
    }
  }

  void onItemGet(int itemNo) override {
    KAKUDAI_BASE::onItemGet(itemNo);
    key.hide();
  }

  rt::Clip& pond = clip("mc_pond");
  const std::vector<GIMMIC_MATURI*> fishes = numberedChildren<GIMMIC_MATURI>(pond, "mc_fish#", FISH_MAX);
  GIMMIC_MATURI_2& poi = pond.child<GIMMIC_MATURI_2>("mc_poi");
  const rt::Point defPoi = poi.position();
  rt::Clip& key = pond.clip("mc_key");
  const rt::Clip& keyPicture = key.clip("mc_keyPicture");
  rt::Clip& counter = pond.clip("mc_counter");
  rt::Clip& getStr = pond.clip("mc_getStr");
  rt::Clip& tutorial = clip("mc_tutorial");
  StallBlackout black{clip("mc_black")};

  State sceneState = STAT_START;
  Talk lastTalk = kWelcome;
  Input mouseFlg = None;
  rt::Point mousePoint;
  int fishGetNum = 0, tapNum = 0;  ///< fish caught and scoops used, in this game
  int catchFrames = 0;
};
RT_CLIP_CLASS(KAKUDAI_MATURI_1);

}  // namespace
}  // namespace tovra
