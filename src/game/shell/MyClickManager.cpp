/*
 * Keeps a list with one `MyClick` per clip and passes each call on to the right entry. Registering
 * a handler or setting a key goes through `entryOf`, which creates a missing entry; the other
 * calls use `find` and do nothing, or give 0, false or null, when there is none. Settings such as
 * the click flag therefore take effect only after a handler or key was registered.
 */
#include "game/shell/MyClickManager.h"

#include "game/shell/MyClick.h"
#include "runtime/display/Container.h"

namespace tovra {

MyClickManager::MyClickManager(double commonDownMeido) : commonDownMeido_(commonDownMeido) {}
MyClickManager::~MyClickManager() = default;

MyClick* MyClickManager::find(const rt::DisplayObject* obj) const {
  if (!obj) return nullptr;
  for (const auto& entry : myClickArr_) {
    // An entry whose clip is gone holds null and can never match, because a null `obj` was turned
    // away above.
    if (entry->obj() == obj) return entry.get();
  }
  return nullptr;
}

MyClick& MyClickManager::entryOf(rt::DisplayObject& obj) {
  if (MyClick* entry = find(&obj)) return *entry;
  // Entries of vanished clips are swept out only when a new one is added. The list holds pointers,
  // so growing it does not move a `MyClick`, whose callbacks have captured its address.
  std::erase_if(myClickArr_, [](const auto& entry) { return !entry->obj(); });
  return *myClickArr_.emplace_back(std::make_unique<MyClick>(obj));
}

void MyClickManager::addEventListener(rt::DisplayObject& obj, TapHandler onClick) {
  addEventListenerDownUp(obj, {}, std::move(onClick));
}

void MyClickManager::addEventListener2(rt::DisplayObject& obj, TapHandler onClick) {
  // The pressed brightness is not touched here: a new entry has 0, so the frame alone shows the
  // press.
  entryOf(obj).setTwoFrameClick(std::move(onClick));
}

void MyClickManager::addEventListenerDown(rt::DisplayObject& obj, TapHandler onDown) {
  addEventListenerDownUp(obj, std::move(onDown), {});
}

void MyClickManager::addEventListenerDownUp(rt::DisplayObject& obj, TapHandler onDown, TapHandler onUp) {
  MyClick& entry = entryOf(obj);
  entry.setPressHandlers(std::move(onDown), std::move(onUp));
  // This happens even if the handlers were refused, so a brightness from `setDownMeido` must be
  // set after the last such registration.
  entry.meido = commonDownMeido_;
}

void MyClickManager::addEventListenerUP(rt::DisplayObject& obj, TapHandler onUp) {
  entryOf(obj).setAnyReleaseHandler(std::move(onUp));
}

void MyClickManager::addEventListenerMove(rt::DisplayObject& obj, TapHandler onMove) {
  entryOf(obj).setMoveHandler(std::move(onMove));
}

void MyClickManager::addEventListenerOut(rt::DisplayObject& obj, TapHandler onOut) {
  entryOf(obj).setOutHandler(std::move(onOut));
}

void MyClickManager::addEventListenerOver(rt::DisplayObject& obj, TapHandler onOver) {
  entryOf(obj).setOverHandler(std::move(onOver));
}

void MyClickManager::setKey(rt::DisplayObject& obj, int key) { entryOf(obj).key = key; }
void MyClickManager::setKeySUB(rt::DisplayObject& obj, int key) { entryOf(obj).key_sub = key; }

int MyClickManager::getKey(const rt::PointerEvent& event) const {
  const MyClick* entry = find(event.target.get());
  return entry ? entry->key : 0;
}

int MyClickManager::getKeySUB(const rt::PointerEvent& event) const {
  const MyClick* entry = find(event.target.get());
  return entry ? entry->key_sub : 0;
}

void MyClickManager::removeEventListener(const rt::DisplayObject& obj) {
  std::erase_if(myClickArr_, [&](const auto& entry) { return entry->obj() == &obj; });
}

void MyClickManager::removeEventListenerAll(const rt::DisplayObject& target) {
  // The root is only detached, not erased, so its keys, brightness and click flag survive for a
  // later registration. The test `obj != tree` below keeps it out of the erasure, whether or not
  // `contains` counts the tree itself.
  if (MyClick* root = find(&target)) root->detach();
  const rt::Container* tree = target.asContainer();
  if (!tree) return;
  std::erase_if(myClickArr_, [&](const auto& entry) {
    const rt::DisplayObject* obj = entry->obj();
    // Membership is read from the live tree, so parts that were already detached keep their
    // entries.
    return obj && obj != tree && tree->contains(*obj);
  });
}

void MyClickManager::moveTimerStopAll() {
  for (const auto& entry : myClickArr_) entry->moveTimerStop();
}

void MyClickManager::setDownMeido(const rt::DisplayObject& obj, double meido) {
  if (MyClick* entry = find(&obj)) entry->meido = meido;
}

void MyClickManager::setDefaultMeido(const rt::DisplayObject& obj, double meido) {
  if (MyClick* entry = find(&obj)) entry->setDefaultMeido(meido);
}

void MyClickManager::setClickFlg(const rt::DisplayObject& obj, bool clickFlg) {
  if (MyClick* entry = find(&obj)) entry->clickFlg = clickFlg;
}

bool MyClickManager::getClickFlg(const rt::DisplayObject& obj) const {
  const MyClick* entry = find(&obj);
  // Without an entry the answer is false, although a new entry starts with its flag on.
  return entry && entry->clickFlg;
}

bool MyClickManager::downCancel(const rt::DisplayObject& obj) {
  MyClick* entry = find(&obj);
  return entry && entry->downCancel();
}

bool MyClickManager::is_down(const rt::DisplayObject& obj) const {
  const MyClick* entry = find(&obj);
  return entry && entry->pressed() && entry->pointerOver();
}

rt::DisplayObject* MyClickManager::searchUpErrorMC() const {
  for (const auto& entry : myClickArr_) {
    // Entries are tried in the order in which they were created, and the first match wins.
    if (entry->obj() && entry->pressed() && !entry->pointerOver()) return entry->obj();
  }
  return nullptr;
}

}  // namespace tovra
