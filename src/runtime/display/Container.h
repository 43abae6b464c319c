// A display object that holds others, bottom first.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

class Container : public DisplayObject {
 public:
  Container();
  ~Container() override;

  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
  int numChildren() const { return static_cast<int>(children_.size()); }
  /// -1 for an object that is not a child.
  int childIndex(const DisplayObject& child) const;
  /// True for the container itself and everything below it.
  bool contains(const DisplayObject& object) const;

  /// Puts the child on top, taking it from wherever it was.
  template <class T>
  T& addChild(std::shared_ptr<T> child) {
    addChildAt(child, numChildren());
    return *child;
  }
  void addChildAt(std::shared_ptr<DisplayObject> child, int index);
  void setChildIndex(DisplayObject& child, int index);
  void bringToFront(DisplayObject& child) { setChildIndex(child, numChildren()); }
  /// A removed object lives at least until the end of the current tick, so it may remove itself.
  void removeChild(DisplayObject& child);
  void removeChildren();

  /// When off, a tap on any child counts as a tap on the container.
  bool childInputEnabled() const { return childInputEnabled_; }
  void setChildInputEnabled(bool enabled) { childInputEnabled_ = enabled; }
  /// Takes taps over the bounds of `area`, shown or hidden, in place of its own content. Within them its
  /// children still take their own.
  void setHitArea(DisplayObject* area) { hitArea_ = area; }

  Rect boundsThrough(const Matrix& transform) const override;
  using DisplayObject::asContainer;
  Container* asContainer() override { return this; }

 protected:
  Pick pickContent(Point local) override;

  /// Lets go of the objects that were removed since the last call.
  static void releaseRemoved();

 private:
  std::vector<std::shared_ptr<DisplayObject>> children_;
  Watch<DisplayObject> hitArea_;
  bool childInputEnabled_ = true;
};

}  // namespace rt
