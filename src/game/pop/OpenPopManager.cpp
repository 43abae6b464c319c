/*
 * Adding erases the name before it appends, so each name is listed at most once, the back is the
 * newest, and one delete is enough to take it out.
 */
#include "game/pop/OpenPopManager.h"

#include <algorithm>

namespace tovra {

void OpenPopManager::addPopList(const std::string& name) {
  deletePopList(name);
  popOpendList.push_back(name);
}

void OpenPopManager::deletePopList(const std::string& name) { std::erase(popOpendList, name); }

bool OpenPopManager::isAnotherPopOpen(const std::string& name) const {
  return popOpendList.size() >= 2 && popOpendList.back() != name;
}

bool OpenPopManager::itemPopCheck(const std::string& name) const {
  return std::ranges::find(popOpendList, name) != popOpendList.end();
}

}  // namespace tovra
