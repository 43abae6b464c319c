// Takes display trees apart. It stops and detaches, and never frees: shared pictures stay whole, references
// to the parts stay good for as long as their owner lives, and disposing twice is harmless.
#pragma once

namespace rt {
class DisplayObject;
}

namespace tovra {

class McInBmpDisposer {
 public:
  /// The most children that one call takes from one container.
  static constexpr int INFINITE_LOOP_BORDER = 500;

  /// With `parentDelete` false a container stays where it is, emptied and stopped. Tap handlers are left
  /// alone: clear them first, while the tree is still whole.
  void deleteDisplayObject(rt::DisplayObject& displayObject, bool parentDelete = true) const;
  /// Ignores null.
  void deleteDisplayObject(rt::DisplayObject* displayObject, bool parentDelete = true) const;
};

}  // namespace tovra
