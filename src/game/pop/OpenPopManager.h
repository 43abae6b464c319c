// The game scene's list of open pop-ups, by display name, newest last.
#pragma once

#include <string>
#include <vector>

namespace tovra {

class OpenPopManager {
 public:
  /// A name that is listed already moves to the end.
  void addPopList(const std::string& name);
  void deletePopList(const std::string& name);
  /// At least two are listed, and `name` is not the newest.
  bool isAnotherPopOpen(const std::string& name) const;
  int totalPopNum() const { return static_cast<int>(popOpendList.size()); }
  bool itemPopCheck(const std::string& name) const;
  /// The listed names, oldest first.
  const std::vector<std::string>& lowPopCloseFalse() const { return popOpendList; }

 private:
  std::vector<std::string> popOpendList;
};

}  // namespace tovra
