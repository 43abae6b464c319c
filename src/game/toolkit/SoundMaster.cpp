/*
 * Fills a MySoundManager from two fixed tables and offers it to the rest of the game. The
 * constructor registers every row, after which sounds are played by id. The SoundDG functions
 * fetch the running game's SoundMaster anew on each call, so they may be used only once that
 * object is in place. Rows decide the volume, the number of passes and the library sound; the
 * player's own volume is applied separately, through initMasterVolume.
 */
#include "game/toolkit/SoundMaster.h"

#include "game/save/MySqlLite.h"
#include "game/shell/Main.h"

namespace tovra {

namespace {

using M = MySoundManager;
/// So many passes that the sound plays until it is stopped.
constexpr int kEndless = 30000;
// Replaces the manager's default limit of 5.
constexpr int kCachedEffects = 12;
constexpr int TEST_MAX = 10;

// Dereferences without a check, so game().soundMaster must already be set.
SoundMaster& sound() { return *game().soundMaster; }

}  // namespace

// Built on the first call and shared afterwards. A row with only an id plays the library sound of
// that name once at full volume. Ids must be unique within the table, since the manager keeps the
// first, and volumes above 2.5 are capped there. Id and library sound can differ: "SE_NOISE_"
// plays SE_NOISE_MIS, while the id "SE_NOISE_MIS" plays SE_NOISE_KIN.
const std::vector<SoundMaster::Row>& SoundMaster::effectTable() {
  static const std::vector<Row> rows = {
      {"SE_BUTTON"},
      {"SE_KAIWA_TAP"},
      {"SE_ITEM_GET", M::VOLME_80},
      {"SE_ITEM_WAKU"},
      {"SE_FOOTER_OPEN"},
      {"SE_FOOTER_CLOSE"},
      {"SE_STAGEOPEN_LIGHT", M::VOLME_230, 1, "SE_STAGEOPENLIGHT"},
      {"SE_OPEN_DOOR_HOSPITAL", M::VOLME_220},
      {"SE_KEY_OPEN"},
      {"SE_KATI_OSU"},
      {"SE_KATI_MODOSU"},
      {"SE_KAKERA_GET", M::VOLME_80},
      {"SE_PAGE_OPEN"},
      {"SE_PAGE_CLOSE", M::VOLME_250},
      {"SE_GIMMIC_FAIL"},
      {"SE_SWITCH_ON"},
      {"SE_BALLOON"},
      {"SE_HANDLE", M::VOLME_130},
      {"SE_PHOTO_RETURN"},
      {"SE_CAT", M::VOLME_30},
      {"SE_GAME_BUTTON"},
      {"SE_POINT"},
      {"SE_GAME_CLEAR"},
      {"SE_HIKIDASI_O"},
      {"SE_HIKIDASI_C"},
      {"SE_BALL_PUSH"},
      {"SE_OMIKUJI"},
      {"SE_DIAL"},
      {"SE_COIN_IN"},
      {"SE_WATER_IN"},
      {"SE_CAN_OUT"},
      {"SE_LOW_LIGHT", M::VOLME_140},
      {"SE_PON"},
      {"SE_BUTTON_STONE"},
      {"SE_CORRECT"},
      {"SE_MISS_LOW"},
      {"SE_MISS_HIGHT"},
      {"SE_MISS_2"},
      {"SE_CORRECT_2"},
      {"SE_GAMA_OPEN"},
      {"SE_DRAG_SHAKE"},
      {"SE_RUN"},
      {"SE_OMIKUJI_OPEN"},
      {"SE_NOISE_", M::VOLME_130, 1, "SE_NOISE_MIS"},
      {"SE_CRACKER"},
      {"SE_CAP"},
      {"SE_MONITOR_ON"},
      {"SE_KNIFE_CUT"},
      {"SE_DISH"},
      {"SE_KINGYO"},
      {"SE_POINT_UP"},
      {"SE_KINGYO_TURI"},
      {"SE_SHOT"},
      {"SE_BOX_DROP"},
      {"SE_SUZUME"},
      {"SE_KNOCK"},
      {"SE_BELL"},
      {"SE_CAMERA"},
      {"SE_AIR_BUTTON"},
      {"SE_BUTTON_HEART"},
      {"SE_BITAL"},
      {"SE_HASAMI"},
      {"SE_SHELF", M::VOLME_150},
      {"SE_MOBILE_ON"},
      {"SE_DANBALL", M::VOLME_160},
      {"SE_HIJOU_CLOSE"},
      {"SE_HIJOU_OPEN"},
      {"SE_KATI_PEACE"},
      {"SE_PIN_PUSH"},
      {"SE_NOISE_MIS", M::VOLME_150, 1, "SE_NOISE_KIN"},
      {"SE_LAST_3", M::VOLME_150},
      {"SE_GASAGASA"},
      {"SE_CURTAIN"},
      {"SE_CURTAIN_2"},
      {"SE_CURTAIN_SHORT"},
      {"SE_SWITCH_KEY", M::VOLME_140},
      {"SE_OPEN_METAL_BOX"},
      {"SE_OPEN_WOOD_BOX"},
      {"SE_OPEN_ZIPPER"},
      {"SE_OPEN_STONE"},
      {"SE_OPEN_HIMO"},
      {"SE_AUTODOOR", M::VOLME_200},
      {"SE_FUMIKIRI", M::VOLME_30, kEndless},
      {"SE_FOUNTAIN", M::VOLME_40, kEndless},
      {"SE_MATURI", M::VOLME_40, kEndless},
  };
  return rows;
}

// Each music repeats until it is stopped. "BGM_ED" is the id to play, although its library sound
// is BGM_ED2.
const std::vector<SoundMaster::Row>& SoundMaster::musicTable() {
  static const std::vector<Row> rows = {
      {"BGM_MAIN", M::VOLME_100, kEndless},       {"BGM_ED", M::VOLME_130, kEndless, "BGM_ED2"},
      {"BGM_HOSPITAL", M::VOLME_220, kEndless},   {"BGM_AFTER", M::VOLME_130, kEndless},
      {"BGM_NEKO_AFTER", M::VOLME_220, kEndless},
  };
  return rows;
}

SoundMaster::SoundMaster(Main& main) : sm(main) {
  sm.cacheSEMax = kCachedEffects;
  // The 0 is the start time. Effects and music go into separate maps, so an id in one table cannot
  // clash with the other.
  for (const Row& row : effectTable()) sm.addSE(row.id, row.asset(), 0, row.passes, row.volume);
  for (const Row& row : musicTable()) sm.addBGM(row.id, row.asset(), 0, row.passes, row.volume);
}

void SoundMaster::nextTestBGM() {
  // Runs from 1 to TEST_MAX and round again: 1 leads to 2, and 10 % 10 + 1 leads back to 1. As the
  // counter begins at 1, the first call asks for number 2. It moves on even when that music is not
  // registered.
  testBGMNo_ = testBGMNo_ % TEST_MAX + 1;
  playBGM("BGM_MAIN_" + std::to_string(testBGMNo_));
}

namespace SoundDG {

// Only a stored 1 turns the sound off; with another value it is turned on. The switch reaches just
// the sounds registered so far and is ignored during a suspension, so call this after the sounds
// have been added and while the app is active.
void regist() {
  if (game().so->data.get("soundNg").toInt() == 1) {
    sound().volOffBGM();
    sound().volOffSE();
  } else {
    sound().volOnBGM();
    sound().volOnSE();
  }
}

// Adds a sound beyond the tables. An id that a table already holds keeps its row, so "BGM_MAIN"
// cannot be redefined this way.
void addBGM(std::string_view name, std::string_view soundClass, double startTime, int loops, double volume) {
  sound().sm.addBGM(name, soundClass, startTime, loops, volume);
}

void addSE(std::string_view name, std::string_view soundClass, double startTime, int loops, double volume) {
  sound().sm.addSE(name, soundClass, startTime, loops, volume);
}

void setLoopFade(std::string_view name, int msec) { sound().sm.setLoopFedeBGM(name, msec); }
void playBGM(std::string_view name) { sound().playBGM(name); }
// The fade takes SoundMaster's default of 1000 milliseconds, as does the one in stopFadeBGM.
void playFadeBGM(std::string_view name) { sound().playFadeBGM(name); }
void stopBGM() { sound().stopBGM(); }
void stopFadeBGM() { sound().stopFadeBGM(); }
void playSE(std::string_view name) { sound().playSE(name); }
void stopSE(std::string_view name) { sound().stopSE(name); }

}  // namespace SoundDG

}  // namespace tovra
