// A lock drawn on its box, where it is seen from further off than its own view: it shows the values that
// the lock's dials were left at.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/puzzle/Numbered.h"
#include "game/puzzle/ShowPicture.h"

namespace tovra {

class LockFace {
 public:
  /// The drums are the holders `mc_digit1`, `mc_digit2`... of `lock`; a value n shows the picture `pattern`
  /// with n for "#". `drawn` is what the art shows before the first change.
  LockFace(const rt::Clip& lock, std::string pattern, std::vector<int> drawn)
      : lock_(lock), pattern_(std::move(pattern)), shown_(std::move(drawn)) {}

  void show(std::span<const int> values) {
    for (std::size_t i = 0; i < shown_.size() && i < values.size(); ++i) {
      if (values[i] == shown_[i]) continue;
      shown_[i] = values[i];
      showPicture(lock_.clip(numbered("mc_digit#", static_cast<int>(i) + 1)), numbered(pattern_, values[i]));
    }
  }

 private:
  const rt::Clip& lock_;
  std::string pattern_;
  std::vector<int> shown_;
};

}  // namespace tovra
