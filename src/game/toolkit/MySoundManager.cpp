/*
 * Keeps the music and the effects in two maps from id to sound, and turns each call by id into
 * calls on the sound it finds. The ticker runs the per-frame work: fades, loops and the delayed
 * save of the volumes. The volumes live both here and in the save data, and reach the sounds only
 * when they are handed over. Registered sounds stay in their maps for the life of the manager,
 * even when cleared, so the plain pointers in cacheSEArray_ stay valid.
 */
#include "game/toolkit/MySoundManager.h"

#include <algorithm>

#include "game/save/MySqlLite.h"
#include "game/shell/Main.h"
#include "game/toolkit/MySound.h"
#include "runtime/core/Numbers.h"

namespace tovra {

namespace {

/// A damaged value must neither silence the game nor deafen the player.
double storedVolume(const SaveValue& value) {
  // Zero is kept, as a volume of silence. A value that is no number reads as 1, and NaN becomes 1
  // too, because it fails both comparisons.
  const double volume = value.asNumber().value_or(1);
  return volume >= 0 && volume <= 1 ? volume : 1;
}

}  // namespace

MySoundManager::MySoundManager(Main& main) : main_(main), soDelayMax_(main.fps) {
  ticker_.start();
  SaveData& data = main_.so->data;
  // Until the flag is stored, both volumes are set to full and written at once, before the reads
  // below.
  if (data.get("masterVolIni").toInt() == 0) {
    data["masterVolIni"] = 1;
    data["bgmVol"] = 1;
    data["seVol"] = 1;
    main_.so->flush();
  }
  bgmVol_ = storedVolume(data.get("bgmVol"));
  seVol_ = storedVolume(data.get("seVol"));
}

// Defined here because deleting the sounds in the maps needs the complete MySound. The ticker is
// the last member declared, so it is destroyed before the maps its callback reads.
MySoundManager::~MySoundManager() = default;

void MySoundManager::addSE(std::string_view seName, std::string_view soundClass, double startTime, int loops,
                           double volume) {
  add(effects_, seName, soundClass, startTime, loops, volume);
}

void MySoundManager::addBGM(std::string_view bgmName, std::string_view soundClass, double startTime,
                            int loops, double volume) {
  add(music_, bgmName, soundClass, startTime, loops, volume);
}

// A repeated id leaves the first sound in place, and the one just built is dropped. The volume is
// capped at 2.5, so 3 becomes 2.5. The player's volume is not passed on here; changeBgmVol and
// changeSeVol do that.
void MySoundManager::add(Registry& registry, std::string_view id, std::string_view soundClass,
                         double startTime, int loops, double volume) {
  if (id.empty()) return;
  registry.emplace(
      id, std::make_unique<MySound>(std::string(soundClass), startTime, loops, std::min(volume, VOLME_250)));
}

// The map keeps ownership of the result. Since add refuses empty ids, an empty currentBGM_ finds
// null, which is how the callers notice that no music is current.
MySound* MySoundManager::find(const Registry& registry, std::string_view id) {
  const auto found = registry.find(id);
  return found == registry.end() ? nullptr : found->second.get();
}

bool MySoundManager::suspended() const { return main_.chudanFlg; }

void MySoundManager::sound_loop() {
  // Counts down before the check for suspension, so a waiting volume is still saved while the app
  // is suspended. The flush comes once, on the step from 1 to 0.
  if (framesUntilSave_ > 0 && --framesUntilSave_ == 0) main_.so->flush();
  if (suspended()) return;
  for (const Registry* registry : {&music_, &effects_}) {
    for (const auto& [id, sound] : *registry) {
      if (sound->isPlay() && (sound->isFade() || sound->isLoop())) sound->sound_loop();
    }
  }
}

// Playing and stopping.

void MySoundManager::playFadeBGM(std::string_view id, int msec) {
  MySound* music = find(music_, id);
  // A music that is fading out is still the current one, so asking for it again does nothing until
  // the fade has ended.
  if (suspended() || !music || id == currentBGM_) return;
  stopBGM();
  music->_play(msec);
  // Must follow stopBGM, which empties currentBGM_.
  currentBGM_ = id;
}

void MySoundManager::stopBGM() {
  // Returning before the id is cleared lets rePlayBGM still find the music after the suspension.
  if (suspended()) return;
  if (MySound* music = find(music_, currentBGM_)) music->_stop();
  currentBGM_.clear();
}

void MySoundManager::stopFadeBGM(int msec) {
  MySound* music = find(music_, currentBGM_);
  // The id is cleared by the callback and not here, so that stopBGM and rePlayBGM can still reach
  // the music during the fade.
  if (music && !suspended()) music->_stop_fade(msec, [this] { currentBGM_.clear(); });
}

void MySoundManager::playSE(std::string_view id) {
  MySound* effect = find(effects_, id);
  if (suspended() || !effect) return;
  effect->_play();
  // The effect enters the list only after room has been made, so it cannot be chosen as the oldest
  // itself.
  cache(*effect);
}

// Lists the effects that were started, each once. One that ends by itself stays listed until it is
// released or the list is emptied. With a limit of 5 and five listed, a sixth releases the one
// with the smallest lastPlayTime.
void MySoundManager::cache(MySound& effect) {
  if (std::ranges::count(cacheSEArray_, &effect) > 0) return;
  // The test for an empty list protects min_element when the limit is 0 or less; one effect is
  // then still listed.
  if (!cacheSEArray_.empty() && std::ssize(cacheSEArray_) >= cacheSEMax) {
    release(**std::ranges::min_element(cacheSEArray_, {}, &MySound::lastPlayTime));
  }
  cacheSEArray_.push_back(&effect);
}

// Also takes music, from no_play_del_all; the erase then finds nothing to remove.
void MySoundManager::release(MySound& effect) {
  effect._stop();
  std::erase(cacheSEArray_, &effect);
}

void MySoundManager::stopSE(std::string_view id) {
  MySound* effect = find(effects_, id);
  if (effect && !suspended()) release(*effect);
}

void MySoundManager::stopSEAll() {
  if (suspended()) return;
  // Walks the map and not cacheSEArray_, because release erases from that list.
  for (const auto& [id, effect] : effects_) release(*effect);
}

void MySoundManager::no_play_del_all() {
  if (suspended()) return;
  for (const Registry* registry : {&music_, &effects_}) {
    for (const auto& [id, sound] : *registry) {
      if (!sound->isPlay()) release(*sound);
    }
  }
}

// Suspension, switches and the mute.

void MySoundManager::pause(Registry& registry) {
  // Does not ask suspended(), so sounds can be paused whether or not the flag is already set.
  // Sounds already paused are skipped, so a second call leaves them as they are.
  for (const auto& [id, sound] : registry) {
    if (sound->isChudan()) continue;
    if (sound->isPlay()) {
      sound->_chudan();
    } else {
      sound->_stop();
    }
  }
}

void MySoundManager::chudanBGM() { pause(music_); }

void MySoundManager::chudanSEAll() {
  pause(effects_);
  // The paused effects no longer count toward cacheSEMax; playSE lists them again.
  cacheSEArray_.clear();
}

void MySoundManager::rePlayBGM() {
  MySound* music = find(music_, currentBGM_);
  // Ignored while chudanFlg is set, so the flag has to be cleared before music or effects are
  // resumed.
  if (music && !suspended()) music->_rePlay();
}

void MySoundManager::rePlaySEAll() {
  if (suspended()) return;
  for (const auto& [id, effect] : effects_) effect->_rePlay();
}

// The manager keeps no record of the switch: it reaches the sounds registered at this moment, and
// later ones need another call.
void MySoundManager::switchSounds(Registry& registry, bool on) {
  if (suspended()) return;
  for (const auto& [id, sound] : registry) on ? sound->volumeEnable() : sound->volumeDisable();
}

// Works during a suspension too, unlike the switches above.
void MySoundManager::setMuted(bool fromSystem, bool muted) {
  (fromSystem ? isMutedFromSystem_ : isMuted_) = muted;
  for (const auto& [id, music] : music_) music->mute(muted);
  for (const auto& [id, effect] : effects_) effect->mute(muted);
}

// Volumes.

double MySoundManager::storeVolume(const char* key, double volume) {
  // 0.567 becomes 56 and then 0.56; 1.7 is held to 1 and -0.2 to 0.
  const double cut = std::clamp(rt::toInt(volume * 100) / 100.0, 0.0, 1.0);
  main_.so->data[key] = cut;
  // One write after the slider has come to rest, and not one for each of its moves.
  framesUntilSave_ = soDelayMax_;
  return cut;
}

void MySoundManager::setBgmVol(double volume) {
  bgmVol_ = storeVolume("bgmVol", volume);
  changeBgmVol();
}

void MySoundManager::setSeVol(double volume) {
  seVol_ = storeVolume("seVol", volume);
  changeSeVol();
}

double MySoundManager::masterVol() {
  // Not a plain read: 0.4 and 0.8 are both set to 0.6, handed to the sounds and marked for saving.
  // Both are then equal, so the next read changes nothing.
  if (bgmVol_ != seVol_) setMasterVol((bgmVol_ + seVol_) / 2);
  return bgmVol_;
}

void MySoundManager::setMasterVol(double volume) {
  setBgmVol(volume);
  setSeVol(volume);
}

void MySoundManager::changeBgmVol() {
  for (const auto& [id, music] : music_) music->changeMasterVol(bgmVol_);
}

void MySoundManager::changeSeVol() {
  for (const auto& [id, effect] : effects_) effect->changeMasterVol(seVol_);
}

void MySoundManager::changeMasterVol() {
  changeBgmVol();
  changeSeVol();
}

void MySoundManager::changeDefaultBgmVol(std::string_view id, double volume) {
  if (MySound* music = find(music_, id)) music->changeDefaultVol(volume);
}

void MySoundManager::changeDefaultSeVol(std::string_view id, double volume) {
  if (MySound* effect = find(effects_, id)) effect->changeDefaultVol(volume);
}

// An unknown id gives 0, the same as a silent sound; this holds for the three getters below as
// well.
double MySoundManager::getBgmDefaultVolPer(std::string_view id) const {
  const MySound* music = find(music_, id);
  return music ? music->defVol() : 0;
}

double MySoundManager::getSeDefaultVolPer(std::string_view id) const {
  const MySound* effect = find(effects_, id);
  return effect ? effect->defVol() : 0;
}

double MySoundManager::getBgmCurrentVolPer(std::string_view id) const {
  const MySound* music = find(music_, id);
  return music ? music->currentVol() : 0;
}

double MySoundManager::getSeCurrentVolPer(std::string_view id) const {
  const MySound* effect = find(effects_, id);
  return effect ? effect->currentVol() : 0;
}

// Envelopes and clearing.

void MySoundManager::setLoopFedeBGM(std::string_view id, int msec) {
  MySound* music = find(music_, id);
  // Ignored during a suspension, while the envelope calls below go through.
  if (music && !suspended()) music->setLoopFade(msec);
}

void MySoundManager::startVolBGM(std::string_view id, double volume) {
  if (MySound* music = find(music_, id)) music->_start_vol(volume);
}

void MySoundManager::endVolBGM(std::string_view id, double volume) {
  if (MySound* music = find(music_, id)) music->_end_vol(volume);
}

void MySoundManager::insertVolBGM(std::string_view id, double millisecond, double volume) {
  if (MySound* music = find(music_, id)) music->_insert_vol(millisecond, volume);
}

void MySoundManager::startVolSE(std::string_view id, double volume) {
  if (MySound* effect = find(effects_, id)) effect->_start_vol(volume);
}

void MySoundManager::endVolSE(std::string_view id, double volume) {
  if (MySound* effect = find(effects_, id)) effect->_end_vol(volume);
}

void MySoundManager::insertVolSE(std::string_view id, double millisecond, double volume) {
  if (MySound* effect = find(effects_, id)) effect->_insert_vol(millisecond, volume);
}

void MySoundManager::resetBGM(std::string_view id) {
  if (MySound* music = find(music_, id)) music->_reset_vol();
}

void MySoundManager::resetSE(std::string_view id) {
  if (MySound* effect = find(effects_, id)) effect->_reset_vol();
}

void MySoundManager::clearBGM(std::string_view id) {
  // Looked up before stopBGM, because `id` may be a view of currentBGM_, which stopBGM empties.
  MySound* music = find(music_, id);
  if (id == currentBGM_) stopBGM();
  if (music) music->soundDelete();
}

void MySoundManager::clearSE(std::string_view id) {
  if (MySound* effect = find(effects_, id)) effect->soundDelete();
}

void MySoundManager::clearBGMAll() {
  // Goes through clearBGM so that the current music is also forgotten. Nothing leaves the map, so
  // the loop stays valid and the ids stay registered.
  for (const auto& [id, music] : music_) clearBGM(id);
}

void MySoundManager::clearSEAll() {
  for (const auto& [id, effect] : effects_) effect->soundDelete();
}

}  // namespace tovra
