// Stage 39, the ward. With the room darkened, three lights throw a shadow play, and with those out as well
// the stickers on the ceiling glow. The stickers open the box of scissors; the play opens the boy's present.
#include "game/puzzle/LockFace.h"
#include "game/puzzle/Stage.h"
#include "game/shell/Main.h"
#include "game/shell/MyClickManager.h"

namespace tovra {
namespace {

// These number her lines: play_loop and the present's view put one in `notifyParentTalkFlg`, and
// the scene's item drop hands one to `sendCloser`.
enum HostTalk { kTooDark = 1, kCapOn = 2, kTiedUp = 3, kComeCloser = 4, kLampSwitches = 5 };
enum Item { kCapped = 1, kBare = 2 };
// The numbers follow the view classes: 1 is KAKUDAI_PEACE_1, 3 is KAKUDAI_PEACE_3 and 4 is
// KAKUDAI_PEACE_4. A change here must be matched in the zooms that phases() lists.
enum View { kScissorsBox = 1, kPresent = 3, kPresentLock = 4, kProgramme = 5 };
enum Aside {
  kHerself = 1,
  kInBed = 2,
  kDrawers = 3,
  kFish = 4,
  kCat = 5,
  kButterfly = 6,
  kChart = 7,
  kDrawing = 8,
  kCallPanels = 9,
  kStickersLit = 10,  ///< the ceiling's stickers, close up, as the light in the room leaves them
  kStickersDim = 11,
  kStickersGlowing = 12,
  kPartition = 13
};

// The state lives in `Pro`, so the scene and the close-ups read the same one. A curtain that is
// drawn only asks for the dark; this answer changes once the scene's play_loop has spent the
// request in changeState.
bool roomIsDark() { return pro().PEACE_STAGE_STAT == Pro::PEACE_STAT_BLACK; }

/// The boxes' locks as their dials were left.
LockFace scissorsFace(const rt::Clip& lock) { return {lock, "BMP_PEACE_1_STR_#", {1, 1, 1, 1}}; }
// The four ones are the same code that remove() puts back in `Pro` for both locks.
LockFace presentFace(const rt::Clip& lock) { return {lock, "BMP_PEACE_2_STR_#", {1, 1, 1, 1}}; }

// The scene is where the close-ups' work comes together. The curtains and the wall switches leave
// requests in `Pro`; play_loop spends them, turns them into clips shown or hidden, and then reads
// those clips to settle the seal, the shadows and the lamps. The boxes' progress and lock codes
// come back through `Pro` too, and are drawn twice, on the boxes of the lit room and on their
// doubles in `darkObj`.
class STAGE_PEACE : public STAGE_BASE {
 public:
  using STAGE_BASE::STAGE_BASE;

  // The fish, the cat and the butterfly are left out of the asides because play_loop turns their
  // areas on and off with the lights. Views 4 and 5 are not among the zooms: they are reached from
  // inside the present's close-up, once its string is cut.
  Phases phases() const override {
    return {
        .story = {.host = 1, .client1 = 1, .props = {"mc_hako", "mc_scissors", "mc_lightSeal"}},
        .puzzle = {.client1 = 2,
                   .client2 = 2,
                   .props = {"mc_hako", "mc_scissors", "mc_lightSeal", "mc_lampHitArea1", "mc_lampHitArea2"},
                   .talks = {Client1, Client2},
                   .zooms = {1, 3, 6, 7, 8},
                   .asides = {kHerself, kInBed, kDrawers, kChart, kDrawing, kCallPanels, kPartition}},
        .epilogue = {.host = 2,
                     .client1 = 3,
                     .client2 = 3,
                     .props = {"mc_lightSeal", "mc_lightsOut", "mc_starlight"},
                     .kakera = true},
    };
  }

  void checkAllSetMC() override {
    STAGE_BASE::checkAllSetMC();
    // The darkness is parked, hidden, on its first frame, so that it does not run until
    // changeState plays it.
    blackStage.hide();
    blackStage.gotoAndStop("ANIM_START");
    // The lamps themselves answer with where they are switched.
    for (const auto* name : {"mc_lampHitArea1", "mc_lampHitArea2"})
      onTap(clip(name), [this] { lampTapped = true; });
  }

  void scenarioNazotokiDeployment() override {
    STAGE_BASE::scenarioNazotokiDeployment();
    pro().PEACE_STAGE_STAT = Pro::PEACE_STAT_LIGHT;
  }

  // The order matters: the room's state and the three lights are settled first, since the lamps,
  // the seal and the shadows' areas below are all read from them in the same pass.
  bool play_loop() override {
    Pro& p = pro();
    // Just the request that would change the room is looked at: ON while it is dark, OFF while it
    // is lit. With the room lit and OFF at 1, the flag goes back to 0 and changeState(true)
    // darkens it.
    if (std::exchange(roomIsDark() ? p.PEACE_STAGE_ON_FLG : p.PEACE_STAGE_OFF_FLG, 0))
      changeState(!roomIsDark());
    // When the room is lit again the darkness plays itself out from HIDE_START, so it can be
    // hidden only here, after its last frame.
    if (blackStage.reached("HIDE_END")) blackStage.hide();
    switchLight(curtainLight, p.PEACE_CURTAIN_LIGHT_OFF_FLG, p.PEACE_CURTAIN_LIGHT_ON_FLG);
    switchLight(stageLight, p.PEACE_STAGE_LIGHT_OFF_FLG, p.PEACE_STAGE_LIGHT_ON_FLG);
    switchLight(deskLight, p.PEACE_DESK_LIGHT_OFF_FLG, p.PEACE_DESK_LIGHT_ON_FLG);
    // The left curtain is the opposite of its light: drawn, it covers the hole that throws the
    // butterfly.
    clip("mc_leftCurtain").setVisible(!curtainLight.visible());
    // The wall switch's own lamps tell, in both rooms, which light is switched on.
    for (rt::Clip* lamp : {&clip("mc_upperLamp"), &darkObj.clip("mc_upperGlow")})
      lamp->setVisible(stageLight.visible());
    for (rt::Clip* lamp : {&clip("mc_lowerLamp"), &darkObj.clip("mc_lowerGlow")})
      lamp->setVisible(deskLight.visible());
    clip("mc_stageGlow").setVisible(stageLight.visible());
    clip("mc_deskGlow").setVisible(deskLight.visible());
    clip("mc_stageOff").setVisible(!stageLight.visible());
    clip("mc_deskOff").setVisible(!deskLight.visible());
    showSeal();
    showBoxes();
    // Each shadow has a word while its light throws it.
    for (const auto& [no, light] :
         {std::pair{kFish, &stageLight}, {kCat, &deskLight}, {kButterfly, &curtainLight}})
      tovra::setVisible(asideHitAreas[no], inPuzzle() && darkObj.visible() && light->visible());
    for (LockFace& face : scissorsFaces) face.show(p.PEACE_SCISSORS_CODE);
    for (LockFace& face : presentFaces) face.show(p.PEACE_PRESENT_CODE);
    if (std::exchange(lampTapped, false)) notifyParentTalkFlg = kLampSwitches;
    // The request to open a box is withdrawn before the base class's loop runs, and she says why
    // instead. If a lamp was tapped in the same pass, this line replaces that one.
    if (roomIsDark() && (kakudaiFlg == kScissorsBox || kakudaiFlg == kPresent)) {
      kakudaiFlg = 0;
      notifyParentTalkFlg = kTooDark;
    }
    return STAGE_BASE::play_loop();
  }

  /// Once the scissors' box is open, the boy no longer points to the stickers that open it, nor the children
  /// to the scissors in it: each starts at his second word.
  int gateTalk(Character client, int talk) override {
    // Both open states count, 1 with the scissors still inside and 2 with them taken. Talk 1 then
    // becomes 2, while any other number passes through unchanged.
    const bool boxOpen = pro().PEACE_SCISSORS_BOX != 0;
    return (client == Client1 || client == Client2) && boxOpen && talk == 1 ? 2 : talk;
  }

  /// The scissors work only close up; a drop on the present says so.
  bool isHitTestItemObject(int itemNo, const rt::DisplayObject& obj) override {
    if (STAGE_BASE::isHitTestItemObject(itemNo, obj)) return true;
    // Either pair of scissors leads to the present's view. In the dark she gives the same answer
    // that a tap on the box gets in play_loop.
    sendCloser(itemNo, obj, {{kCapped, kPresent}, {kBare, kPresent}}, roomIsDark() ? kTooDark : kComeCloser);
    return false;
  }

  // These values are kept in `Pro` and not in this object, so they would outlast the stage. The
  // requests are cleared with the rest: one left at 1 would be spent by the first passes of the
  // next visit. The seal is not in the list, since showSeal works it out afresh on each pass.
  void remove() override {
    Pro& p = pro();
    p.PEACE_SCISSORS_BOX = p.PEACE_HIMO_CUT_FLG = p.PEACE_PRESENT_OPEN_FLG = 0;
    p.PEACE_SCISSORS_CODE = p.PEACE_PRESENT_CODE = {1, 1, 1, 1};
    p.PEACE_STAGE_STAT = Pro::PEACE_STAT_LIGHT;
    p.PEACE_STAGE_ON_FLG = p.PEACE_STAGE_OFF_FLG = 0;
    p.PEACE_CURTAIN_LIGHT_ON_FLG = p.PEACE_CURTAIN_LIGHT_OFF_FLG = 0;
    p.PEACE_STAGE_LIGHT_ON_FLG = p.PEACE_STAGE_LIGHT_OFF_FLG = 0;
    p.PEACE_DESK_LIGHT_ON_FLG = p.PEACE_DESK_LIGHT_OFF_FLG = 0;
    STAGE_BASE::remove();
  }

 private:
  // `darkObj` is in no phase's props, so it is hidden here by name.
  void mcAllHide() override {
    STAGE_BASE::mcAllHide();
    darkObj.hide();
  }

  // Darkening shows `blackStage` and plays it in; lighting plays it out and leaves the hiding to
  // play_loop. `darkObj` changes at once in both cases. The lit boxes and the two visitors go
  // while it is dark, and `darkObj` shows boxes of its own in their place.
  void changeState(bool dark) {
    pro().PEACE_STAGE_STAT = dark ? Pro::PEACE_STAT_BLACK : Pro::PEACE_STAT_LIGHT;
    if (dark) blackStage.show();
    blackStage.gotoAndPlay(dark ? "ANIM_START" : "HIDE_START");
    darkObj.setVisible(dark);
    for (const auto* name : {"mc_hako", "mc_scissors", "mc_client1_2", "mc_client2_2"})
      clip(name).setVisible(!dark);
  }

  // A request is cleared as it is carried out, and with none the light stays as it is. If both are
  // set, OFF goes first and ON waits for the next pass.
  static void switchLight(rt::Clip& patch, int& offRequest, int& onRequest) {
    if (std::exchange(offRequest, 0)) {
      patch.hide();
    } else if (std::exchange(onRequest, 0)) {
      patch.show();
    }
  }

  // The seal has three states. In the lit room it is NORMAL, whatever the lamps do. In the dark,
  // one light of the three is enough for LIGHT: with just the desk lamp on, the stickers stay dim.
  // DARK, when they glow, needs all three out. The result is also stored in `Pro`, where the
  // ceiling's close-up reads it.
  void showSeal() {
    const bool anyLight = curtainLight.visible() || stageLight.visible() || deskLight.visible();
    const Pro::Seal inTheDark = anyLight ? Pro::PEACE_SEAL_LIGHT : Pro::PEACE_SEAL_DARK;
    const Pro::Seal seal = pro().PEACE_SEAL_STAT = darkObj.visible() ? inTheDark : Pro::PEACE_SEAL_NORMAL;
    darkObj.clip("mc_seal").setVisible(seal == Pro::PEACE_SEAL_DARK);
    darkObj.clip("mc_harfSeal").setVisible(seal == Pro::PEACE_SEAL_LIGHT);
    clip("mc_lightSeal").setVisible(seal == Pro::PEACE_SEAL_NORMAL);
  }

  /// Both boxes, lit and in the dark, as their views left them.
  void showBoxes() {
    const Pro& p = pro();
    for (const rt::Clip* box : {&clip("mc_scissors"), &darkObj.clip("mc_darkScissors")}) {
      showOpen(*box, p.PEACE_SCISSORS_BOX != 0);
      // The box's value is 0 while shut, 1 when open with the scissors in it, and 2 once they are
      // taken, so the inside is drawn for 1 alone.
      box->clip("mc_opened").clip("mc_inside").setVisible(p.PEACE_SCISSORS_BOX == 1);
    }
    for (const rt::Clip* box : {&clip("mc_hako"), &darkObj.clip("mc_darkBox")}) {
      showOpen(*box, p.PEACE_PRESENT_OPEN_FLG);
      // The string is part of the shut box, so it goes from the scene when it is cut, before the
      // lid is opened.
      box->clip("mc_shut").clip("mc_string").setVisible(!p.PEACE_HIMO_CUT_FLG);
    }
  }

  static void showOpen(const rt::Clip& box, bool open) {
    box.clip("mc_shut").setVisible(!open);
    box.clip("mc_opened").setVisible(open);
  }

  bool lampTapped = false;
  rt::Clip& blackStage = clip("mc_blackStage");
  // This must stay declared above the lights and the lock faces: members are initialised in the
  // order of their declaration, and those look up their clips through it.
  rt::Clip& darkObj = clip("mc_darkObj");
  // The visibility of these three patches is the scene's record of which lights are on. It is read
  // in the lit room as well, for the wall switch's lamps and the glows.
  rt::Clip& curtainLight = darkObj.clip("mc_curtainLight");
  rt::Clip& stageLight = darkObj.clip("mc_stageLight");
  rt::Clip& deskLight = darkObj.clip("mc_deskLight");
  std::array<LockFace, 2> scissorsFaces{scissorsFace(clip("mc_scissors").clip("mc_shut")),
                                        scissorsFace(darkObj.clip("mc_darkScissors").clip("mc_shut"))};
  std::array<LockFace, 2> presentFaces{presentFace(clip("mc_hako").clip("mc_shut")),
                                       presentFace(darkObj.clip("mc_darkBox").clip("mc_shut"))};
};
RT_CLIP_CLASS(STAGE_PEACE);

TOVRA_DIAL(GIMMIC_PEACE_1, "PEACE_1_", 1, 9);
TOVRA_DIAL(GIMMIC_PEACE_2, "PEACE_2_", 1, 6);
// Both locks take their buttons from here, so a change of sound or name reaches the two of them.
constexpr LockButtons kDialButtons{"mc_button#", kButtonShrink, "SE_SWITCH_ON"};

/// The lock of the scissors' box: the points of each glowing sticker.
class KAKUDAI_PEACE_2 : public DialLock {
 public:
  // The dials are tied to the code in `Pro` that the scene and the box's close-up also draw, which
  // is how all of them show the same numbers. The answer lists the dials in order: 5, 2, 7, 4.
  explicit KAKUDAI_PEACE_2(const rt::Layout& layout)
      : DialLock(layout, {.dials = "mc_number#",
                          .answer = {5, 2, 7, 4},
                          .buttons = kDialButtons,
                          .opens = Opens::InnerBox,
                          .shows = pro().PEACE_SCISSORS_CODE}) {}
};
RT_CLIP_CLASS(KAKUDAI_PEACE_2);

/// The lock of the present: butterfly, cat, fish, cat.
class KAKUDAI_PEACE_4 : public DialLock {
 public:
  // The numbers are this lock's own pictures: 4 is the butterfly, 2 the cat and 3 the fish. They
  // are not the `Aside` numbers, where 4 is the fish.
  explicit KAKUDAI_PEACE_4(const rt::Layout& layout)
      : DialLock(layout, {.dials = "mc_number#",
                          .answer = {4, 2, 3, 2},
                          .buttons = kDialButtons,
                          .shows = pro().PEACE_PRESENT_CODE}) {}
};
RT_CLIP_CLASS(KAKUDAI_PEACE_4);

/// The box of the scissors, behind the stickers' lock.
class KAKUDAI_PEACE_1 : public InnerBox {
 public:
  using InnerBox::InnerBox;

  void checkPrearrangedItems() override {
    InnerBox::checkPrearrangedItems();
    scissors.hide();
  }

  // The scissors stay hidden until the box is mended open. The 1 set here makes the scene draw its
  // box open with something inside, and lets gateTalk skip the visitors' first words.
  void hakoRepair() override {
    InnerBox::hakoRepair();
    scissors.show();
    pro().PEACE_SCISSORS_BOX = 1;
  }

  bool play_loop() override {
    lockFace.show(pro().PEACE_SCISSORS_CODE);
    return InnerBox::play_loop();
  }

 private:
  // With 2 the box stays open in the scene but is drawn empty.
  void onItemGet(int itemNo) override {
    InnerBox::onItemGet(itemNo);
    scissors.hide();
    pro().PEACE_SCISSORS_BOX = 2;
  }

  // The scissors' picture lies inside the area that is tapped to take them, so it is looked up
  // through the base class's table, which is built before this member.
  rt::Clip& scissors = itemGetAreas[kCapped]->clip("mc_scissors");
  LockFace lockFace = scissorsFace(clip("mc_close").clip("mc_lockUnset"));
};
RT_CLIP_CLASS(KAKUDAI_PEACE_1);

/// The present. Its lock and the play's programme are out of reach until the string is cut.
class KAKUDAI_PEACE_3 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  // The view starts with the string whole. The hit areas of the lock and the programme are hidden
  // here and come back in himoChangeState, when the string has finished falling open.
  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onTap(himo, [this] { himoTapped = true; });
    himo.gotoAndStop("ANIM_START");
    himoNaka.clip("mc_open").hide();
    kakudaiHitAreaHide(kPresentLock);
    kakudaiHitAreaHide(kProgramme);
  }

  // An accepted drop only raises a flag and plays the sound; play_loop starts the cutting on its
  // next pass. The capped scissors are tested against the area meant for the bare ones, and still
  // come back as false, so that they are not taken as used.
  bool isHitTestItem(int itemNo, const rt::DisplayObject& obj) override {
    if (!KAKUDAI_BASE::isHitTestItem(itemNo, obj)) {
      // The capped scissors are refused, and she says why.
      if (itemNo == kCapped && himoState == HIMO_CLOSE && dropsAllowed() &&
          droppedOn(itemSwipeHitAreas[kBare], obj))
        notifyParentTalkFlg = kCapOn;
      return false;
    }
    himoDelayFlg = true;
    playSE("SE_HASAMI");
    return true;
  }

  void hakoOpen() override {
    KAKUDAI_BASE::hakoOpen();
    // The scene reads this flag to show its own two boxes open.
    pro().PEACE_PRESENT_OPEN_FLG = 1;
  }

  // The string moves one state at a time: CLOSE, DELAY, ANIM, OPEN, with at most one step in a
  // pass. The tap is taken out on every pass, so one made during the cutting is dropped. A cut is
  // tested before a tap, so if both come together the string is cut and she does not complain.
  bool play_loop() override {
    lockFace.show(pro().PEACE_PRESENT_CODE);
    const bool tapped = std::exchange(himoTapped, false);
    if (himoState == HIMO_CLOSE && himoDelayFlg) {
      himoChangeState(HIMO_DELAY);
    } else if (himoState == HIMO_CLOSE && tapped) {
      notifyParentTalkFlg = kTiedUp;
    } else if (himoState == HIMO_DELAY && ++himoDelayCnt > HIMO_DELAY_MAX) {
      himoChangeState(HIMO_ANIM);
    } else if (himoState == HIMO_ANIM && himo.reached("ANIM_END")) {
      himoChangeState(HIMO_OPEN);
    }
    return KAKUDAI_BASE::play_loop();
  }

 private:
  enum class Himo { HIMO_OPEN = 1, HIMO_CLOSE = 2, HIMO_DELAY = 3, HIMO_ANIM = 4 };
  using enum Himo;
  // Counted in passes of play_loop. The pass that enters DELAY does not count; the next 24 bring
  // the counter to 24, and the one after makes it 25, which is over the limit and starts the
  // animation.
  static constexpr int HIMO_DELAY_MAX = 24;

  // Called for DELAY, ANIM and OPEN in turn, so the last branch stands for OPEN.
  // `notifyParentGimmicAnim` is set to 1 on entering DELAY and to -1 at OPEN: the two are a pair,
  // and a new way out of the sequence must send the -1 as well.
  void himoChangeState(Himo state) {
    himoState = state;
    if (state == HIMO_DELAY) {
      notifyParentGimmicAnim = 1;
    } else if (state == HIMO_ANIM) {
      himoNaka.clip("mc_open").show();
      himoNaka.clip("mc_close").hide();
      himo.gotoAndPlay("ANIM_START");
      // Set as the animation starts, so the string is already gone from the scene's boxes while it
      // still falls here.
      pro().PEACE_HIMO_CUT_FLG = 1;
    } else {
      kakudaiHitAreaView(kPresentLock);
      kakudaiHitAreaView(kProgramme);
      himoNaka.hide();
      notifyParentGimmicAnim = -1;
    }
  }

  rt::Clip& himo = clip("mc_himo");
  rt::Clip& himoNaka = himo.clip("mc_himoNaka");
  LockFace lockFace = presentFace(clip("mc_close").clip("mc_lockUnset"));
  Himo himoState = HIMO_CLOSE;
  bool himoTapped = false, himoDelayFlg = false;
  int himoDelayCnt = 0;
};
RT_CLIP_CLASS(KAKUDAI_PEACE_3);

/// The curtains. The left pane is papered over but for a hole, so only the right one lights the room.
class KAKUDAI_PEACE_6 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  // The window areas draw a curtain, and a tap on the drawn curtain opens it. The handlers only
  // note the tap; a second one before the next pass replaces the first.
  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    onTap(clip("mc_leftHitArea"), [this] { tap = TAP_LEFT; });
    onTap(clip("mc_rightHitArea"), [this] { tap = TAP_RIGHT; });
    onTap(left, [this] { tap = TAP_LEFT_CURTAIN; });
    onTap(right, [this] { tap = TAP_RIGHT_CURTAIN; });
  }

  bool play_loop() override {
    if (const Tap taken = std::exchange(tap, TAP_NONE); taken != TAP_NONE) {
      const bool drawn = taken == TAP_LEFT || taken == TAP_RIGHT;
      playSE(drawn ? "SE_CURTAIN_2" : "SE_CURTAIN_SHORT");
      taken == TAP_LEFT || taken == TAP_LEFT_CURTAIN ? setLeft(drawn) : setRight(drawn);
    }
    // With the room dark, the hole in the left pane's paper shines as it does in the room.
    holeLight.setVisible(right.visible() && !left.visible());
    return KAKUDAI_BASE::play_loop();
  }

 private:
  enum class Tap { TAP_NONE = 0, TAP_LEFT = 1, TAP_RIGHT = 2, TAP_LEFT_CURTAIN = 3, TAP_RIGHT_CURTAIN = 4 };
  using enum Tap;

  // Both flags are written, one the opposite of the other, so a new tap also cancels an earlier
  // request that the scene has not spent yet.
  void setLeft(bool drawn) {
    left.setVisible(drawn);
    pro().PEACE_CURTAIN_LIGHT_OFF_FLG = drawn;
    pro().PEACE_CURTAIN_LIGHT_ON_FLG = !drawn;
  }

  void setRight(bool drawn) {
    // A repeated request must not be sent. The scene ignores OFF while the room is dark, so a
    // second one would stay at 1 and darken the room again as soon as it was lit.
    if (right.visible() == drawn) return;
    right.setVisible(drawn);
    clip("mc_shade").setVisible(drawn);
    (drawn ? pro().PEACE_STAGE_OFF_FLG : pro().PEACE_STAGE_ON_FLG) = 1;
  }

  rt::Clip& left = clip("mc_curtain").clip("mc_left");
  rt::Clip& right = clip("mc_curtain").clip("mc_right");
  rt::Clip& holeLight = clip("mc_holeLight");
  Tap tap = TAP_NONE;
};
RT_CLIP_CLASS(KAKUDAI_PEACE_6);

/// A wall switch. Its look depends on how much light falls on it, which only its view knows.
class GIMMIC_PEACE_3 : public GIMMIC_BASE {
 public:
  using GIMMIC_BASE::GIMMIC_BASE;
  enum class State { STAT_ON = 1, STAT_OFF = 2 };
  enum class Dir { DIR_UE = 1, DIR_SITA = 2 };
  using enum State;
  using enum Dir;

  // This must run before any look is shown: it sets `face`, which is null until then and which
  // showLook goes through.
  void startDirSet(Dir dir) {
    clip("mc_buttonUE").setVisible(dir == DIR_UE);
    clip("mc_buttonSITA").setVisible(dir == DIR_SITA);
    face = &clip(dir == DIR_UE ? "mc_buttonUE" : "mc_buttonSITA");
  }
  void startInit() override { showLook(""); }
  void buttonOn() { showLook("mc_on"); }
  void buttonOff() { showLook("mc_off"); }
  void buttonBOff() { showLook("mc_bOff"); }
  void buttonHon() { showLook("mc_hOn"); }
  void buttonHoff() { showLook("mc_hOff"); }
  bool isOn() const { return nowState == STAT_ON; }

  // The switch starts as on, so its first tap asks for the light to go out.
  State nowState = STAT_ON;

 private:
  void showLook(std::string_view look) {
    for (const auto* name : {"mc_on", "mc_off", "mc_bOff", "mc_hOn", "mc_hOff"})
      face->clip(name).setVisible(look == name);
  }

  rt::Clip* face = nullptr;
};
RT_CLIP_CLASS(GIMMIC_PEACE_3);

/// The switches: the upper for the ceiling lamp, the lower for the bedside lamp.
class KAKUDAI_PEACE_7 : public KAKUDAI_BASE {
 public:
  using KAKUDAI_BASE::KAKUDAI_BASE;

  // The direction is set before startInit, which already needs the face that it chooses.
  void checkPrearrangedItems() override {
    KAKUDAI_BASE::checkPrearrangedItems();
    upper.startDirSet(GIMMIC_PEACE_3::DIR_UE);
    lower.startDirSet(GIMMIC_PEACE_3::DIR_SITA);
    for (GIMMIC_PEACE_3* piece : {&upper, &lower}) {
      piece->startInit();
      onTap(*piece, [this, piece] { tapped = piece; });
    }
  }

  bool play_loop() override {
    Pro& p = pro();
    const GIMMIC_PEACE_3* piece = std::exchange(tapped, nullptr);
    if (piece == &upper) toggle(upper, p.PEACE_STAGE_LIGHT_OFF_FLG, p.PEACE_STAGE_LIGHT_ON_FLG);
    if (piece == &lower) toggle(lower, p.PEACE_DESK_LIGHT_OFF_FLG, p.PEACE_DESK_LIGHT_ON_FLG);
    showSwitch(upper, lower);
    showSwitch(lower, upper);
    // One of the three backgrounds is shown at a time. The lit room has `mc_on` whatever the
    // switches say; in the dark, one switch on is enough for `mc_harf`, and `mc_off` needs both
    // off.
    const bool anyOn = upper.isOn() || lower.isOn();
    clip("mc_on").setVisible(!roomIsDark());
    clip("mc_harf").setVisible(roomIsDark() && anyOn);
    clip("mc_off").setVisible(roomIsDark() && !anyOn);
    return KAKUDAI_BASE::play_loop();
  }

 private:
  static void toggle(GIMMIC_PEACE_3& piece, int& offRequest, int& onRequest) {
    playSE("SE_KATI_MODOSU");
    (piece.isOn() ? offRequest : onRequest) = 1;
    // The flip comes after the request is chosen, because the choice reads the old state: a switch
    // that is on asks for OFF and then becomes off.
    piece.nowState = piece.isOn() ? GIMMIC_PEACE_3::STAT_OFF : GIMMIC_PEACE_3::STAT_ON;
  }

  // In the lit room the other switch makes no difference: the look is on or bOff. In the dark
  // there are four cases: both on gives on, this one alone gives hOn, the other alone gives hOff,
  // and neither gives off.
  static void showSwitch(GIMMIC_PEACE_3& piece, const GIMMIC_PEACE_3& other) {
    if (!roomIsDark()) return piece.isOn() ? piece.buttonOn() : piece.buttonBOff();
    if (piece.isOn()) return other.isOn() ? piece.buttonOn() : piece.buttonHon();
    other.isOn() ? piece.buttonHoff() : piece.buttonOff();
  }

  GIMMIC_PEACE_3& upper = child<GIMMIC_PEACE_3>("mc_button1");
  GIMMIC_PEACE_3& lower = child<GIMMIC_PEACE_3>("mc_button2");
  const GIMMIC_PEACE_3* tapped = nullptr;
};
RT_CLIP_CLASS(KAKUDAI_PEACE_7);

/// The stickers on the ceiling.
class KAKUDAI_PEACE_8 : public KAKUDAI_BASE {
 public:
  explicit KAKUDAI_PEACE_8(const rt::Layout& layout) : KAKUDAI_BASE(layout) {
    onTap(clip("mc_stickersHitArea"), [this] {
      // The seal is read at the tap and not when the handler is made, so the words fit the light
      // of that moment.
      const auto seal = pro().PEACE_SEAL_STAT;
      notifyParentAsideFlg = seal == Pro::PEACE_SEAL_DARK    ? kStickersGlowing
                             : seal == Pro::PEACE_SEAL_LIGHT ? kStickersDim
                                                             : kStickersLit;
    });
  }

  // The picture is chosen when the view is reset for showing, not on each pass. It follows the
  // seal that the scene last stored, and the three tests exclude one another, so one picture is
  // seen.
  void dispReset() override {
    KAKUDAI_BASE::dispReset();
    closeMC->setVisible(pro().PEACE_SEAL_STAT == Pro::PEACE_SEAL_NORMAL);
    openMC->setVisible(pro().PEACE_SEAL_STAT == Pro::PEACE_SEAL_DARK);
    clip("mc_harf").setVisible(pro().PEACE_SEAL_STAT == Pro::PEACE_SEAL_LIGHT);
  }
};
RT_CLIP_CLASS(KAKUDAI_PEACE_8);

/// The scissors in their cap. Pulling it off makes them the next item.
class ITEM_PEACE_1 : public ITEM_BASE {
 public:
  using ITEM_BASE::ITEM_BASE;

  void checkAllSetMC() override {
    ITEM_BASE::checkAllSetMC();
    // It comes off as soon as it is touched, so that a finger that takes hold of it to pull it off does so.
    game().myClickManager->addEventListenerDown(itemMC->clip("mc_cap"), [this] { capTapped = true; });
  }

  void play_loop() override {
    // The tap is cleared first, even when the cap is already off. `capOff` then lets the exchange
    // of items happen once, however often the cap is touched.
    if (!std::exchange(capTapped, false) || capOff) return;
    capOff = true;
    // The capped scissors are given up and the bare ones received in the same pass, so the one
    // replaces the other.
    notifyParentItemUseFlg = kCapped;
    notifyParentItemGetFlg = kBare;
  }

 private:
  bool capTapped = false, capOff = false;
};
RT_CLIP_CLASS(ITEM_PEACE_1);

}  // namespace
}  // namespace tovra
