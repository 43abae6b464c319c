// Families of children that a layout numbers from 1: "mc_host1", "mc_host2" and so on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Clip.h"

namespace tovra {

/// "mc_kakudai#HitArea" and 3 give "mc_kakudai3HitArea".
std::string numbered(std::string_view pattern, int number);

/// Children 1 to `count`, which the layout must have, at indexes 0 to `count` - 1.
template <class T = rt::Clip>
std::vector<T*> numberedChildren(const rt::Clip& holder, std::string_view pattern, int count) {
  std::vector<T*> children;
  for (int number = 1; number <= count; ++number)
    children.push_back(&holder.child<T>(numbered(pattern, number)));
  return children;
}

/// Children 1 to 10, or to `count`, of which a layout has any or none. Whatever is asked of a missing one is
/// ignored.
class OptionalClips {
 public:
  static constexpr int kMax = 10;

  OptionalClips(const rt::Clip* holder, std::string_view pattern, int count = kMax);

  /// Null for a missing child and for a number out of range.
  rt::Clip* operator[](int number) const {
    return number >= 1 && number <= std::ssize(clips_) ? clips_[number - 1] : nullptr;
  }

  /// Calls `visit(number, clip)` on each that exists.
  template <class Visit>
  void each(Visit visit) const {
    for (int number = 1; number <= std::ssize(clips_); ++number) {
      if (rt::Clip* clip = (*this)[number]) visit(number, *clip);
    }
  }

  void setVisible(int number, bool visible) const;
  void setAllVisible(bool visible) const;
  void setInput(int number, bool enabled) const;
  /// Shown and taking taps, or neither.
  void setActive(int number, bool active) const;

 private:
  std::vector<rt::Clip*> clips_;
};

/// Ignores a part that the layout lacks.
void setVisible(rt::DisplayObject* part, bool visible);

}  // namespace tovra
